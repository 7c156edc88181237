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

// The directories a rescue goes to, in order, when its own place takes no
// file (a full disk, a directory gone or read-only): the working directory
// (""), $HOME when it is set, and /tmp.
std::vector<std::string> RescueFallbackDirs();

// Writes text (line breaks as CR LF, as a save would) to the first rescue
// name of fileName that is not taken, readable by the owner only; where that
// place takes no new file, the same under the bare name in each of
// fallbackDirs in turn. Never replaces a file and never writes through a
// link. The name written, in the disk's form, or "" when no place took the
// text.
std::string WriteRescueFile(const std::string& fileName, std::string_view text,
                            const std::vector<std::string>& fallbackDirs);

// One rescue of a modified editor text.
struct TRescue {
  std::string FileName;  // the editor's file name, "" for an untitled text
  std::string Written;   // the rescue file, "" when none could be written
};

// One rescue for each modified editor window of desktop except the
// clipboard's, front window first, written or failed.
std::vector<TRescue> RescueModifiedEditors(const TGroup& desktop,
                                           const std::vector<std::string>& fallbackDirs);

// The line that tells the operator where a rescue went, or that it failed:
// "unsaved text of /logs/NIGHT.MCS rescued in NIGHT.MCS.SAV",
// "unsaved untitled text rescued in UNTITLED.SAV",
// "unsaved text of /logs/NIGHT.MCS lost: no rescue file could be written".
// The names are in the disk's form, control characters in them shown as '?'.
std::string RescueNote(const TRescue& rescue);
