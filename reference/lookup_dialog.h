// The dialogs the look-ups share: TLookupDialog asks for a part of a name
// and an ID; TMatchListDialog offers the matches of a name search, and
// ChooseFromMatches runs it (or takes a single match at once).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "tv/dialog.h"
#include "tv/list_box.h"
#include "tv/string_collection.h"

// What the operator typed into a look-up dialog: Name of at most the
// dialog's name length, Id of at most five digits. One per look-up for the
// whole run; the Name is offered again next time.
struct TLookupInput {
  std::string Name;
  std::string Id;
};

class TLookupDialog : public TDialog {
 public:
  // The name field takes nameLength characters (letters made capitals),
  // with history list historyId; the ID field five digits, with history
  // historyId + 1. Both fields overwrite; the focus starts on the name.
  TLookupDialog(std::uint8_t historyId, std::uint8_t nameLength, const std::string& title);
};

// The dialog's data record as bytes: Name as a string[nameLength], then Id
// as a string[5]; and back (lengths clamped to the fields).
std::string LookupRecord(const TLookupInput& input, std::uint8_t nameLength);
TLookupInput LookupFromRecord(const std::string& record, std::uint8_t nameLength);

// Runs the look-up dialog for input: input is shown, and on OK read back with
// Name and Id trimmed of blanks. False for anything but OK.
bool RunLookupDialog(std::uint8_t historyId, std::uint8_t nameLength, const std::string& title,
                     TLookupInput& input);

class TMatchListBox : public TListBox {
 public:
  using TListBox::TListBox;
  // A double click ends the dialog with OK (cmOK is put into the queue).
  void HandleEvent(TEvent& event) override;
};

class TMatchListDialog : public TDialog {
 public:
  TMatchListDialog(std::uint8_t width, const std::string& title);
  TMatchListBox* List = nullptr;
};

// The choice from matches: with one entry that entry at once; otherwise the
// match-list dialog of width and title over matches, from the first entry;
// nullopt when it ends with anything but OK (or matches is empty).
std::optional<std::string> ChooseFromMatches(TStringCollection& matches, std::uint8_t width,
                                             const std::string& title);
