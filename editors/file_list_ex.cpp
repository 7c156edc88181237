/*
 * Fills the file list for a wildcard and has the dialog's directory list read first, so that both
 * show the same directory.
 */
#include "editors/file_list_ex.h"

#include "editors/dir_list_ex.h"
#include "editors/file_collection_ex.h"
#include "editors/file_dialog_ex.h"
#include "tv/file_path.h"
#include "tv/group.h"
#include "tv/message_box.h"

TFileListEx::TFileListEx(const TRect& bounds, TScrollBar* scrollBar)
    : TFileList(bounds, scrollBar, 1) {}

void TFileListEx::FocusItem(int item) {
  // An empty list has no item to focus.
  if (Range > 0) TFileList::FocusItem(item);
}

void TFileListEx::HandleEvent(TEvent& event) {
  // Sent before the base class acts on the double click, so the name is recorded before the dialog
  // can close.
  if (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick))
    Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  TFileList::HandleEvent(event);
}

void TFileListEx::ReadDirectory(const std::string& wildCard) {
  if (auto* dialog = dynamic_cast<TFileDialogEx*>(Owner); dialog != nullptr && dialog->DirList)
    dialog->DirList->ReadDirectory(wildCard);
  TPathParts parts = SplitPath(FExpand(wildCard));
  auto list = std::make_unique<TFileCollectionEx>(5, 5);
  // After the warning, the files that did fit are still listed.
  if (!CollectFiles(parts.Dir, parts.Name + parts.Ext, *list, MaxEntries))
    MessageBox("Too many files.", mfOKButton | mfWarning);
  NewList(std::move(list));
}
