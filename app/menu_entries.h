// The menu entries and choices both builds show alike; each build's menu
// tables put them in its own order beside the entries of its own.
#pragma once
#include "core/commands.h"
#include "platform/key_codes.h"
#include "tv/menu_chain.h"

inline constexpr TMenuEntry kAboutEntry{"~A~bout...", "", 0, cmAbout};
inline constexpr TMenuEntry kLogfileEntry{"~L~ogfile...", "F3", platform::kbF3, cmLogfile};
inline constexpr TMenuEntry kBatchfileEntry{"~B~atchfile...", "F4", platform::kbF4, cmBatchfile};
inline constexpr TMenuEntry kCloseEntry{"~C~lose", "ESC", platform::kbEsc, cmClose};
inline constexpr TMenuEntry kSaveAsEntry{"S~a~ve as...", "", 0, cmSaveAs};
inline constexpr TMenuEntry kSaveAllEntry{"Save a~l~l", "", 0, cmSaveAll};
inline constexpr TMenuEntry kPrinterEntry{"~P~rinter ON/OFF", "", 0, cmPrinter};
inline constexpr TMenuEntry kTileEntry{"~T~ile", "", 0, cmTile};
inline constexpr TMenuEntry kCascadeEntry{"C~a~scade", "", 0, cmCascade};
inline constexpr TMenuEntry kZoomEntry{"~Z~oom", "F5", platform::kbF5, cmZoom};
inline constexpr TMenuEntry kNextEntry{"~N~ext", "F6", platform::kbF6, cmNext};
inline constexpr TMenuEntry kHistoryEntry{"~H~istory", "", platform::kbF8, cmHistory};

inline constexpr TCheckEntry kNoSaverChoice{"~N~o Saver", cmNoSaver};
inline constexpr TCheckEntry kBlankSaverChoice{"~B~lank   Screen", cmBlankSaver};
inline constexpr TCheckEntry kChaoticSaverChoice{"~C~haotic Screen", cmChaoticSaver};
