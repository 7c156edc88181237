// TDirListBox: the directory tree of a change-directory dialog: the path
// from the root down to a directory, one line per level, then that
// directory's subdirectories (none beginning with "."), drawn with tree
// lines:
//   /
//   └─┬home
//     └─┬op
//       ├──logs
//       └──keys
#pragma once
#include <string>
#include <vector>

#include "tv/list_viewer.h"

// One line of the tree: its text and the full directory it stands for.
struct TDirEntry {
  std::string DisplayText;
  std::string Directory;  // with a trailing "/"
};

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* scrollBar);

  std::string GetText(int item, int maxLen) override;
  // The line of the directory shown (Cur) is the selected one.
  bool IsSelected(int item) override;
  // Choosing a line sends cmChangeDir to the owner with infoPtr its TDirEntry.
  void SelectItem(int item) override;
  // Rebuilds the tree for dir (expanded to a full path) and focuses its line.
  void NewDirectory(const std::string& dir);
  const std::vector<TDirEntry>& Entries() const { return Entries_; }

  std::string Dir;  // the directory shown, with a trailing "/"
  int Cur = 0;      // the index of its line

 private:
  std::vector<TDirEntry> Entries_;
};
