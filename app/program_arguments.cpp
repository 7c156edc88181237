#include "app/program_arguments.h"

#include "app/startup_options.h"
#include "core/version_text.h"
#include "platform/cp437.h"
#include "platform/line_name.h"
#include "platform/utf8.h"

namespace {

constexpr char kHelpText[] =
    "Usage: korvelt [--line NAME] [B:batchfile] [C:colour] [D:delay] [X+]\n"
    "       korvelt --help | --version\n"
    "\n"
    "The operator console for S12 exchanges: man-machine commands over one serial\n"
    "line, the exchange's output as a screen and a scroll-back, session logs, batch\n"
    "files, reference look-ups, user keys and editors in a text window interface.\n"
    "\n"
    "Start-up options (first letter in any case; the second character, \":\" or\n"
    "\"=\", is ignored):\n"
    "  B:name    run the batch file name once the console is up\n"
    "  C:number  terminal window colour, kept in KORVELT.CFG (decimal or $hex)\n"
    "  D:number  character delay on the line for this run (0 counts as 1)\n"
    "  X+        XON/XOFF flow control on the line\n"
    "  --line NAME  the line of the port the console starts on, for this run: a\n"
    "            device path, tcp:HOST:PORT, telnet:HOST:PORT (with COM-port\n"
    "            control) or exec:COMMAND (on a pseudo-terminal of its own)\n"
    "  --help    show this text and exit\n"
    "  --version show the version and exit\n"
    "\n"
    "Environment:\n"
    "  KORVELT_COM1, KORVELT_COM2  the lines of COM1 and COM2, as --line names them\n"
    "                              (default /dev/ttyS0, /dev/ttyS1)\n"
    "  KORVELT_PRN                 the printer: a device or file, or \"|command\"\n"
    "                              (default \"|lp\")\n"
    "  KORVELT_ANSWERBACK          the answer to the exchange's identification\n"
    "                              request\n"
    "  COMSPEC, SHELL              the command interpreter for the shell and tools\n"
    "                              (else /bin/sh)\n"
    "\n"
    "Files in the working directory:\n"
    "  KORVELT.CFG  the settings (written at exit)\n"
    "  KORVELT.HIS  the input histories\n"
    "  KORVELT.ANS  the escape-sequence table (else the installed copy)\n"
    "  README.TXT   shown by File, Readme.txt (else the installed copy)\n"
    "  KORVELT.TMP  the batch a user key runs\n"
    "  *.LOG        session logs; *.M* batch files; *.KEY user key files\n"
    "  *.SAV        editor text rescued at a hang-up or a signal\n"
    "\n"
    "See korvelt(1).\n";

// The version as the terminal shows it (the program's texts are CP437).
std::string VersionForTerminal(std::string_view version) {
  std::string text;
  for (const char byte : version)
    platform::AppendUtf8(text, platform::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return text;
}

// A line option's name that the console cannot open is an error at once.
std::optional<int> CheckLineOption(const std::string& name, const TProgramInfo& program,
                                   std::ostream& err) {
  std::string reason = "needs a line name";
  if (!name.empty() && platform::ParseLineName(name, reason)) return std::nullopt;
  err << program.Name << ": --line " << name << (name.empty() ? "" : ": ") << reason << '\n';
  return 2;
}

}  // namespace

TProgramInfo ConsoleProgramInfo() { return {"korvelt", VersionText, kHelpText, true}; }

std::optional<int> HandleProgramArguments(const std::vector<std::string>& args,
                                          const TProgramInfo& program, std::ostream& out,
                                          std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string line;
    if (program.TakesLine && TakeLineOption(args, i, line)) {
      if (std::optional<int> status = CheckLineOption(line, program, err)) return status;
      continue;
    }
    const std::string& arg = args[i];
    if (arg == "--help") {
      out << program.Help;
      return 0;
    }
    if (arg == "--version") {
      out << program.Name << ' ' << VersionForTerminal(program.Version) << '\n';
      return 0;
    }
    if (arg.starts_with("--")) {
      err << program.Name << ": unknown option " << arg << "\nTry '" << program.Name
          << " --help' for more information.\n";
      return 2;
    }
  }
  return std::nullopt;
}
