#include "app/program_arguments.h"

#include <cstdio>
#include <vector>

#include "app/console_app.h"
#include "core/edition.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace {

constexpr char kHelpText[] =
    "Usage: korvelt [B:batchfile] [C:colour] [D:delay] [X+]\n"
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
    "  --help    show this text and exit\n"
    "  --version show the version and exit\n"
    "\n"
    "Environment:\n"
    "  KORVELT_COM1, KORVELT_COM2  the devices of COM1 and COM2\n"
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

constexpr char kBasicHelpText[] =
    "Usage: %s [--help | --version]\n"
    "\n"
    "The basic build of the operator console for S12 exchanges (edition %s): MMC and\n"
    "MPTMON links over one serial line, the scroll-back, a session log, plain batch\n"
    "files paced by the exchange's ETX, and editors. It takes no start-up options.\n"
    "\n"
    "Environment:\n"
    "  KORVELT_COM1, KORVELT_COM2  the devices of COM1 and COM2\n"
    "                              (default /dev/ttyS0, /dev/ttyS1)\n"
    "  KORVELT_PRN                 the printer: a device or file, or \"|command\"\n"
    "  KORVELT_MMC_PASSWORD        the MMC password that PSW sends\n"
    "  KORVELT_ANSWERBACK          the answer to the exchange's identification\n"
    "                              request\n"
    "  COMSPEC, SHELL              the command interpreter for the DOS shell\n"
    "\n"
    "Files in the working directory:\n"
    "  KORVELT.CFG  the settings, a record of its own (written at exit)\n"
    "  KORVELT.HIS  the input histories\n"
    "  *.LOG        session logs; *.SBT batch files\n"
    "\n"
    "See korvelt(1).\n";

// The program's name as the operator starts it.
std::string ProgramName() {
  switch (Edition) {
    case TEdition::Basic1010: return "korvelt-basic";
    case TEdition::Basic109: return "korvelt-basic-109";
    default: return "korvelt";
  }
}

void WriteHelp(std::ostream& out) {
  if (!IsBasicEdition()) {
    out << kHelpText;
    return;
  }
  std::string edition = Edition == TEdition::Basic109 ? "1.09" : "1.010";
  std::vector<char> text(sizeof kBasicHelpText + 64);
  std::snprintf(text.data(), text.size(), kBasicHelpText, ProgramName().c_str(), edition.c_str());
  out << text.data();
}

// The version as the terminal shows it (the program's texts are CP437).
std::string VersionForTerminal() {
  std::string text;
  for (const char byte : EditionVersionText()) platform::AppendUtf8(text, platform::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return text;
}

}  // namespace

std::optional<int> HandleProgramArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help") {
      WriteHelp(out);
      return 0;
    }
    if (arg == "--version") {
      out << ProgramName() << ' ' << VersionForTerminal() << '\n';
      return 0;
    }
    if (arg.starts_with("--")) {
      err << ProgramName() << ": unknown option " << arg << "\nTry '" << ProgramName()
          << " --help' for more information.\n";
      return 2;
    }
  }
  return std::nullopt;
}
