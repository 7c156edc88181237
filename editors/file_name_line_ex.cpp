#include "editors/file_name_line_ex.h"

#include "tv/file_dialog.h"
#include "tv/file_path.h"
#include "tv/search_rec.h"

std::string TFileNameLineEx::FocusedText(const TSearchRec* rec) {
  auto* dialog = dynamic_cast<TFileDialog*>(Owner);
  if ((rec != nullptr && rec->IsDirectory()) || dialog == nullptr)
    return TFileInputLine::FocusedText(rec);
  std::string name = rec != nullptr ? rec->Name : dialog->WildCard;
  std::string full = WithSlash(FExpand(dialog->Directory)) + name;
  // Cut to the field's length the full name would name another file; the
  // bare name is completed on accepting and refused there as too long.
  return static_cast<int>(full.size()) <= MaxLen ? full : name;
}
