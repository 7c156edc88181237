#include "editors/dir_list_ex.h"

#include "editors/file_collection_ex.h"
#include "tv/file_path.h"
#include "tv/message_box.h"

void TDirListEx::ReadDirectory(const std::string& wildCard) {
  std::string dir = SplitPath(FExpand(wildCard)).Dir;
  auto list = std::make_unique<TFileCollectionEx>(5, 5);
  // The parent entry goes in first, so that it is there even when the
  // directories do not all fit.
  if (!CollectParent(dir, *list, MaxEntries) || !CollectDirectories(dir, *list, MaxEntries))
    MessageBox("Too many directories.", mfOKButton | mfWarning);
  NewList(std::move(list), false);
}
