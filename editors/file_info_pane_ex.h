// TFileInfoPaneEx: the program's one-line info pane on the focused entry:
//   " day.LOG       1234       05/03/1996  02:05pm"
// with "<Dir>" in place of the size for a directory.
#pragma once
#include <string>

#include "tv/file_info_pane.h"

class TFileInfoPaneEx : public TFileInfoPane {
 public:
  using TFileInfoPane::TFileInfoPane;

  void Draw() override;
};

// The pane's text for a record (without the leading column).
std::string InfoLineEx(const TSearchRec& rec);
