// TFileDialogEx: the program's file dialog (Logfile, Batchfile, user key
// file): the name field with its history and the current directory, a list
// of the matching files beside a list of the subdirectories, a column of
// buttons chosen by the option word, and a one-line info pane.
#pragma once
#include <cstdint>
#include <string>

#include "editors/file_dialog_captions.h"
#include "tv/file_dialog.h"

class TDirListEx;

class TFileDialogEx : public TFileDialog {
 public:
  // A 49 x 18 dialog centred on the desktop. options: the fdx* bits; unless
  // fdxNoLoadDir is set, the lists are read for wildCard at once. It is run
  // with a 79-character name record: the start pattern in, the chosen full
  // name out.
  TFileDialogEx(const std::string& wildCard, std::string title, const std::string& inputName,
                std::uint16_t options, std::uint8_t historyId);

  TDirListEx* DirList = nullptr;
};
