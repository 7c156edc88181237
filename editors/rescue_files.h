// Rescue files: when a hang-up or a request to end stops the console without
// the questions of a normal exit, the text of every modified editor window
// (the clipboard's aside) is written to a file of its own before the
// shut-down, so that nothing typed is lost.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class TGroup;

// The rescue name for an editor's file name: ".SAV" behind the whole name,
// beside the file ("/logs/NIGHT.MCS" gives "/logs/NIGHT.MCS.SAV"); an
// untitled text ("") gives "UNTITLED.SAV" in the working directory. A number
// above 0 goes before ".SAV": "/logs/NIGHT.MCS.2.SAV", "UNTITLED.2.SAV".
std::string RescueFileName(const std::string& fileName, int number);

// Writes text (line breaks as CR LF, as a save would) to the first rescue
// name of fileName that is not taken, readable by the owner only; where the
// file's directory takes no new file, the same under the bare name in the
// working directory. Never replaces a file. The name written, or "".
std::string WriteRescueFile(const std::string& fileName, std::string_view text);

// One rescue file for each modified editor window of desktop except the
// clipboard's, front window first; the names written.
std::vector<std::string> RescueModifiedEditors(const TGroup& desktop);
