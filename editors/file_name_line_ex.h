// TFileNameLineEx: the program's file name field: a focused file shows with
// its full path ("/home/op/logs/day.LOG"), a directory as its name, "/" and
// the dialog's wildcard, an empty list as the directory's full path and the
// wildcard. A full path longer than the field shows as the bare name.
#pragma once
#include "tv/file_input_line.h"

class TFileNameLineEx : public TFileInputLine {
 public:
  using TFileInputLine::TFileInputLine;

 protected:
  std::string FocusedText(const TSearchRec* rec) override;
};
