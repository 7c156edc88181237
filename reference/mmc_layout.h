// The layout of one MMC command as text: six header lines, then one line per
// parameter with its argument number and its values in columns of 17
// characters, three to a line:
//   Command Reference Number: 123
//   Command Mnemonic        : DISPSUBS
//   Routing number          : 0042
//   ═══…  (80 × CDh)
//   Parameter   Argnbr. Argument Values
//   ───…  (80 × C4h)
//   01 DN        001    001 ACTIVE       002 BLOCKED      003 FREE
//                       004 SPARE
#pragma once
#include <string>
#include <vector>

struct TMmcIndexRec;

// The text file the layout is written to for the viewer, in the current directory.
inline constexpr char kLookupResultFile[] = "KORVELT.$$$";

// Writes the pending parameter line with its values to out: nothing when
// line is empty; else line, two blanks, argNumber, one blank, then each
// value after three blanks, a new line of 17 blanks starting whenever the
// line has reached 65 characters.
void FlushParameterLine(const std::string& line, const std::string& argNumber,
                        const std::vector<std::string>& values, std::vector<std::string>& out);

// The layout lines of command rec from its records in the MMC.DAT at
// datPath; false (and no lines) when the file cannot be opened. A negative
// or too large DataRecord gives no lines.
bool MmcLayoutLines(const TMmcIndexRec& rec, const std::string& datPath,
                    std::vector<std::string>& lines);

// Writes the layout of rec (MMC.DAT in dir) into KORVELT.$$$, shows it in a
// viewer titled "MMC-Info for" / the mnemonic and deletes the file again.
void ShowMmcData(const TMmcIndexRec& rec, const std::string& dir);

// Writes lines to path, each ended by a line feed; false when it fails.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
