/*
 * Fills in the texts for the help and version options of the basic build. One format string serves
 * both editions: the running edition selects a program name and number, which are printed into a
 * buffer sized from that string.
 */
#include "basic/basic_program_info.h"

#include <cstdio>
#include <vector>

#include "core/edition.h"
#include "core/version_text.h"

namespace {

// A printf format that takes the program name first and the edition number second; a literal
// percent sign added here must be doubled.
constexpr char kBasicHelpText[] =
    "Usage: %s [--help | --version]\n"
    "\n"
    "The basic build of the operator console for S12 exchanges (edition %s): MMC and\n"
    "MPTMON links over one serial line, the scroll-back, a session log, plain batch\n"
    "files paced by the exchange's ETX, and editors. It takes no start-up options.\n"
    "Each received line goes to the session log before it is shown (both editions).\n"
    "\n"
    "Environment:\n"
    "  KORVELT_COM1, KORVELT_COM2  the lines of COM1 and COM2 (see korvelt(1))\n"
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

}  // namespace

TProgramInfo BasicProgramInfo() {
  bool edition109 = Edition == TEdition::Basic109;
  std::string name = edition109 ? "korvelt-basic-109" : "korvelt-basic";
  // Name and number add at most 21 characters ("korvelt-basic-109" and "1.09"), well within the 64
  // spare bytes; snprintf would cut a longer text.
  std::vector<char> help(sizeof kBasicHelpText + 64);
  std::snprintf(help.data(), help.size(), kBasicHelpText, name.c_str(),
                edition109 ? "1.09" : "1.010");
  return {name, EditionVersionText(), help.data()};
}
