// TFileDialog: the framework's dialog for choosing a file: a name field with
// its history, the file list and the info pane. It checks the name before it
// ends: a wildcard or a directory changes the directory shown instead, and
// the result is completed to a full path.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tv/dialog.h"
#include "tv/file_dialog_commands.h"

class TFileInputLine;
class TFileList;

// Option bits of the framework's dialog.
enum : std::uint16_t {
  fdOKButton = 0x0001,       // "O~K~", ends with cmOK
  fdOpenButton = 0x0002,     // "~O~pen", ends with cmFileOpen
  fdReplaceButton = 0x0004,  // "~R~eplace", ends with cmFileReplace
  fdClearButton = 0x0008,    // "~C~lear", ends with cmFileClear
  fdHelpButton = 0x0010,     // "Help", sends cmHelp
  fdNoLoadDir = 0x0100,      // the constructor does not read the directory
};

// The data record of the dialog: a length byte and at most 79 characters.
constexpr int kFileNameMax = 79;

class TFileDialog : public TDialog {
 public:
  // wildCard: a pattern such as "*.LOG", or one with a directory
  // ("/home/op/*.LOG"; a relative one is taken from the current directory).
  TFileDialog(const std::string& wildCard, std::string title, const std::string& inputName,
              std::uint16_t options, std::uint8_t historyId);

  std::size_t DataSize() override { return kFileNameMax + 1; }
  // Writes the chosen name completed to a full path (GetFileName).
  void GetData(void* rec) override;
  // Sets the name field; a start pattern with a wildcard is validated at once
  // (cmFileInit), which shows its directory, and the field gets the focus.
  void SetData(const void* rec) override;
  // The buttons' commands end the dialog; a chosen list entry acts as OK.
  void HandleEvent(TEvent& event) override;
  // cmCancel ends at once, cmFileClear too unless the full name is longer
  // than the record holds. Otherwise a name with wildcards or naming a
  // directory changes to it and re-reads ("Invalid drive or directory" when
  // it does not exist); a name too long, whose directory does not exist or
  // that holds control characters shows "Invalid file name.". An accepted
  // name is recorded in the name field's history.
  bool Valid(std::uint16_t command) override;

  // The name field's text, blanks trimmed, taken relative to Directory,
  // expanded to a full path; a name without an extension gets the
  // wildcard's extension when that has no wildcard characters.
  std::string GetFileName() const;
  // Reads the file list for Directory + WildCard.
  void ReadDirectory();

  TFileInputLine* FileName = nullptr;
  TFileList* FileList = nullptr;
  std::string WildCard;   // the pattern without a directory, "*.LOG"
  std::string Directory;  // the directory shown, full, with a trailing "/"

 protected:
  struct TButtonDef {
    std::uint16_t Bit;  // the option bit that asks for it; 0: always there
    std::string Title;
    std::uint16_t Command;
  };
  // Inserts the buttons that options asks for, 11 x 2 in one column from at,
  // step rows apart; the first of them is the default button unless it is
  // Cancel.
  void InsertButtons(TPoint at, int step, std::uint16_t options,
                     const std::vector<TButtonDef>& buttons);
  // An empty dialog of the given bounds for subclasses with a layout of their
  // own; Directory and WildCard are taken from wildCard.
  TFileDialog(const TRect& bounds, std::string title, const std::string& wildCard);

 private:
  // Shows "Invalid file name." and gives the name field the focus; false.
  bool RefuseName();
  // Changes to dir and re-reads; false (after a message) when dir does not exist.
  bool ChangeDirectory(const std::string& dir, std::uint16_t command);
};

// The name part of a path is acceptable for a new or existing file: its
// directory exists, the name is neither empty nor "." or "..", and it holds
// no control characters.
bool ValidFileName(const std::string& path);
