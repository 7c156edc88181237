/*
 * Feeds a list viewer from a borrowed collection. NewList copies the count into Range, so a
 * collection that grows or shrinks while shown must be passed to NewList again.
 */
#include "tv/list_box.h"

#include <algorithm>
#include <cstring>

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
  SetRange(0);
}

std::size_t TListBox::DataSize() { return sizeof(TListBoxRec); }

void TListBox::GetData(void* rec) {
  TListBoxRec r{List_, Focused};
  std::memcpy(rec, &r, sizeof r);
}

void TListBox::SetData(const void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  NewList(r.items);
  // Must follow NewList, which sets the Range this clamps to and moves the focus to entry 0.
  FocusItemNum(r.selection);
  DrawView();
}

std::string TListBox::GetText(int item, int maxLen) {
  if (List_ == nullptr || item < 0 || item >= List_->Count()) return {};
  return List_->At(item).substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

void TListBox::NewList(TCollection<std::string>* list) {
  List_ = list;
  SetRange(list != nullptr ? list->Count() : 0);
  if (Range > 0) FocusItem(0);
  DrawView();
}
