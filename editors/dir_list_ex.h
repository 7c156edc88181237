// TDirListEx: the program's directory list: the subdirectories of the
// dialog's directory with the parent entry first. Paths have no drive
// letters here, so no drive entries are listed.
#pragma once
#include "editors/file_list_ex.h"

class TDirListEx : public TFileListEx {
 public:
  using TFileListEx::TFileListEx;

  // The subdirectories of wildCard's directory (none beginning with ".")
  // and, below the root, ".." first; "Too many directories." when not all
  // fitted. Reading announces no entry.
  void ReadDirectory(const std::string& wildCard) override;
};
