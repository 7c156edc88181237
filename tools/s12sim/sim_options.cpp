/*
 * Turns the command line into a SimOptions value and holds the help text. ParseOptions walks the
 * arguments once, looks each name up in kOptions and stores the value through the member pointer
 * found there, so a new option of an existing kind needs a member, a table row and its lines in
 * the help. Parsing stops at the first error, which comes back as a message without options.
 */
#include "sim_options.h"

#include <charconv>

namespace s12sim {
namespace {

// Text and Number options take the next argument as their value; the two flag kinds take none and
// differ only in the value they store.
enum class Kind { Text, Number, SetFlag, ClearFlag };

// One row of the option table. Type says which of the three member pointers is set, and the other
// two are null. ParseOptions follows the pointer without testing it, so a row whose Type and
// pointer disagree would write through a null member pointer.
struct OptionEntry {
  const char* Name;
  Kind Type;
  std::string SimOptions::*Text;
  long SimOptions::*Number;
  bool SimOptions::*Flag;
};

// Two rows may share a member: --echo and --no-echo both write Echo, so the later one on the
// command line wins, and -h is a second name for --help.
constexpr OptionEntry kOptions[] = {
    {"--device", Kind::Text, &SimOptions::Device, nullptr, nullptr},
    {"--link", Kind::Text, &SimOptions::LinkPath, nullptr, nullptr},
    {"--log", Kind::Text, &SimOptions::LogPath, nullptr, nullptr},
    {"--sent-log", Kind::Text, &SimOptions::SentLogPath, nullptr, nullptr},
    {"--password", Kind::Text, &SimOptions::Password, nullptr, nullptr},
    {"--exchange-name", Kind::Text, &SimOptions::ExchangeName, nullptr, nullptr},
    {"--prompt", Kind::Text, &SimOptions::Prompt, nullptr, nullptr},
    {"--stream", Kind::Text, &SimOptions::StreamPath, nullptr, nullptr},
    {"--rate", Kind::Number, nullptr, &SimOptions::Rate, nullptr},
    {"--stream-delay", Kind::Number, nullptr, &SimOptions::StreamDelayMs, nullptr},
    {"--echo", Kind::SetFlag, nullptr, nullptr, &SimOptions::Echo},
    {"--no-echo", Kind::ClearFlag, nullptr, nullptr, &SimOptions::Echo},
    {"--xonxoff", Kind::SetFlag, nullptr, nullptr, &SimOptions::XonXoff},
    {"--quiet", Kind::SetFlag, nullptr, nullptr, &SimOptions::Quiet},
    {"--stdin-quit", Kind::SetFlag, nullptr, nullptr, &SimOptions::StdinQuit},
    {"--help", Kind::SetFlag, nullptr, nullptr, &SimOptions::Help},
    {"-h", Kind::SetFlag, nullptr, nullptr, &SimOptions::Help},
    {"--version", Kind::SetFlag, nullptr, nullptr, &SimOptions::Version},
};

const OptionEntry* FindOption(const std::string& name) {
  // The whole name must match: --rate=100 and --ra are unknown, as the value has to be a separate
  // argument.
  for (const OptionEntry& entry : kOptions) {
    if (name == entry.Name) return &entry;
  }
  return nullptr;
}

// A decimal number from 0 to a billion; nothing else is a count or a rate.
std::optional<long> ParseCount(const std::string& text) {
  long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail with ec set. "12x"
  // parses as 12 but leaves ptr at the x, and "-5" parses but fails the range test. The upper
  // limit fits a 32-bit long and keeps the delay arithmetic in range: 1000000000 ms times 1000000
  // is 10^15 ns, well inside 64 bits.
  if (ec != std::errc() || ptr != end || text.empty() || value < 0 || value > 1000000000L) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// args must not hold the program name, since the first element is looked up as an option too. An
// option given twice keeps its last value, and --help does not end the parsing: an unknown option
// after it is still an error.
OptionsResult ParseOptions(const std::vector<std::string>& args) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionEntry* entry = FindOption(args[i]);
    if (entry == nullptr) return {std::nullopt, "unknown option " + args[i]};
    if (entry->Type == Kind::SetFlag || entry->Type == Kind::ClearFlag) {
      options.*(entry->Flag) = entry->Type == Kind::SetFlag;
      continue;
    }
    if (i + 1 >= args.size()) return {std::nullopt, args[i] + " needs a value"};
    // The value is taken whatever it looks like, so --log --quiet sets the log path to "--quiet"
    // and leaves Quiet alone. i now stands on the value, and the loop goes on behind it.
    const std::string& value = args[++i];
    if (entry->Type == Kind::Text) {
      options.*(entry->Text) = value;
      continue;
    }
    std::optional<long> number = ParseCount(value);
    // i has already moved to the value, so the option's name is one place back.
    if (!number) return {std::nullopt, args[i - 1] + " needs a number from 0 to 1000000000"};
    options.*(entry->Number) = *number;
  }
  return {options, ""};
}

// The text is one raw string literal, so line breaks and quotes appear just as typed, and a
// closing parenthesis directly followed by a double quote would end it early. It repeats limits
// that the code sets elsewhere and must change with them: 160 characters is kLineLength and 3 s is
// kAnswerBackTimeoutNs. The returned pointer stays valid for the whole run, and the caller must
// not free it.
const char* HelpText() {
  return R"(s12sim - plays the operator port of an S12 exchange on a pseudo-terminal.

Usage: s12sim [options]

Without --device the simulator opens a pseudo-terminal pair and prints the
path of its slave side on stdout (one line). Point the console at that path
(for example KORVELT_COM2=/dev/pts/7). The simulator keeps running while the
console closes and reopens the line.

Options:
  --device PATH        serve this existing device (a real serial port) instead
                       of a new pseudo-terminal; the line is set raw with
                       break marking, so a break on it is seen.
  --link PATH          also make the symbolic link PATH -> the slave side; an
                       old symbolic link there is replaced (any other kind of
                       file is left alone and the simulator refuses to start);
                       the link is removed at exit.
  --log FILE           append every byte received from the console to FILE,
                       written after every read (binary). The characters of a
                       password line are written as "<password>".
  --sent-log FILE      append every byte the simulator sends to FILE.
  --password TEXT      the password asked for after MM or a break (default
                       S12PASS). It is never echoed and never logged.
  --exchange-name TEXT the exchange name in answer headers (default S12-SIM).
  --prompt TEXT        the text that ends the answer after PROMPT; (default S12>).
  --rate N             bytes per second for streamed output (STREAM:LINES=n;
                       and --stream); 0, the default, sends as fast as the
                       line takes it. Answers and echo are not paced.
  --stream FILE        send the bytes of FILE once, at --rate, when the
                       console connects: on the first byte received, or
  --stream-delay MS    MS milliseconds after the console opened the line
                       (for --device: after start).
  --echo, --no-echo    echo what is received, as an exchange's port does
                       (default on). XON, XOFF and password characters are
                       never echoed.
  --xonxoff            stop sending on XOFF (13h) received, resume on XON (11h).
                       Without it both bytes are ignored like other
                       control characters.
  --quiet              no status messages on stderr.
  --stdin-quit         exit when stdin reaches its end (otherwise stdin is
                       not read at all).
  --help, -h           this text.
  --version            the simulator's version.

The simulator exits on SIGTERM, SIGINT or SIGHUP, removing the link.

Input: a command is a line ending with ";" followed by LF (MMC mode) or CR
(MPT and VAX mode); a line without ";" is taken as it is (MM, a password).
CR LF counts as one line end. A line of ";" alone gets just ETX. Backspace
and DEL remove the last character, CAN (18h) discards the line. Lines longer
than 160 characters get "COMMAND TOO LONG". Commands are not case-sensitive.
Every answer is framed by a header line (exchange name, date, time), a body
and "END OF OUTPUT", and ends with ETX (03h); errors end with ETX too.

Exchange commands (MMCs):
  DISPLAY-SUBSCR:DN=nnnn;   data of one subscriber (DN of 3 to 8 digits)
  DISPLAY-ALARM;            the list of active alarms
  DISPLAY-DATE-TIME;        the exchange's date and time
  DISPLAY-EXCH-DATA;        exchange identification and load
  DISPLAY-TRUNK-LIST;       a listing of 300 trunk circuits (for paging)
  HELP;                     the list of commands
  Anything else gets "COMMAND UNKNOWN", bad parameters "PARAMETER ERROR".

Log-on:
  MM                        (with or without ";") asks "PASSWORD:" and ETX;
                            the next line (a trailing ";" is removed) is
                            checked against --password: "PASSWORD ACCEPTED"
                            and ETX, or "PASSWORD REJECTED" and ETX (also for
                            an empty line or one longer than 160 characters).
  Break                     a break seen on a --device line asks for the
                            password like MM. A break on a pseudo-terminal
                            cannot be seen (the kernel does not pass it to
                            the master side), so there use one of:
  BREAK;                    the same as a break on the line;
  kill -USR1 <pid>          (SIGUSR1) the same, from outside (say, a test that just
                            made the console send a break).

Test commands:
  ENQ;      sends ESC ENQ (1Bh 05h) and checks the answer-back that follows:
            STX, nine characters (20h..7Eh), CR, EOT within 3 s. Answers
            "ANSWERBACK OK <nine chars>" or "ANSWERBACK BAD", then ETX.
  VT100;    sends a screen of VT100 output: clear screen, cursor addressing,
            bold, reverse, colours, a box in the DEC line-drawing set
            (ESC ( 0 ... ESC ( B) and text, then ETX.
  STREAM:LINES=n;  sends n exchange-like lines (1 to 100000) at --rate,
            ended by ETX.
  CAN;      sends CAN (18h), which withdraws readiness; no ETX.
  PROMPT;   acknowledged with ETX; the next answer then ends with the
            --prompt text instead of ETX.
)";
}

}  // namespace s12sim
