// TFileEditor: an editor on a disk file: loading (refused when the file does
// not fit), saving with CR LF line ends, save as, and the question before
// changes are thrown away.
#pragma once
#include <string>
#include <string_view>

#include "tv/editor.h"

// What a save to a name may do: write the file, ask for another name, or
// not save at all.
enum class TSaveCheck { Write, AskName, Cancel };

class TFileEditor : public TEditor {
 public:
  // Asked before the text is written to a name (by Save, and by SaveAs for
  // the name chosen); a program that keeps some of its files from being
  // replaced puts its own in. Null: every name is written.
  static TSaveCheck (*SaveCheck)(const std::string& name);

  // Loads fileName unless it is empty. A name of no existing file starts an
  // empty text under that name. A file that cannot be read or is no plain
  // file (edReadError), or is longer than the buffer (edFileTooLarge), is
  // reported and leaves the editor not valid (Valid(cmValid) false).
  TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TIndicator* indicator, std::string fileName);

  // cmSave and cmSaveAs.
  void HandleEvent(TEvent& event) override;
  bool LoadFile();
  // Saves under FileName, or asks for a name first when there is none or
  // SaveCheck wants another one.
  bool Save();
  // Asks for a name (edSaveAs), again while SaveCheck wants another one,
  // takes it and saves; the clipboard forgets the name again afterwards.
  bool SaveAs();
  // Writes the text to FileName, every line break as CR LF, keeping the
  // file's owner, permissions and links (platform::ReplaceFile; through a
  // symbolic link the file it names gets the text). edCreateError where the
  // file may not or cannot be written (a read-only file is never rewritten),
  // edWriteError where writing failed; clears Modified on success.
  bool SaveFile();
  void UpdateCommands() override;
  // cmValid: the file was loaded. Any other command except cmReleasedFocus
  // (closing, quitting): a modified text asks whether to save it first
  // (edSaveModify, or edSaveUntitled without a name): Yes saves, No drops
  // the changes, Cancel keeps the editor.
  bool Valid(std::uint16_t command) override;

  std::string FileName;
};

// The text as it is written to disk: a LF without a CR before it becomes CR LF.
std::string DiskText(std::string_view text);
