#include "editors/file_name_line_ex.h"

#include "tv/file_dialog.h"
#include "tv/file_path.h"
#include "tv/search_rec.h"

std::string TFileNameLineEx::FocusedText(const TSearchRec& rec) {
  auto* dialog = dynamic_cast<TFileDialog*>(Owner);
  if (rec.IsDirectory() || dialog == nullptr) return TFileInputLine::FocusedText(rec);
  return WithSlash(FExpand(dialog->Directory)) + rec.Name;
}
