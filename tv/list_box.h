// TListBox: a list viewer showing the texts of a string collection, with a
// data record naming the collection and the selected entry.
#pragma once
#include <string>

#include "tv/collection.h"
#include "tv/list_viewer.h"

// The data record of a list box, exchanged by GetData and SetData:
//   struct TListBoxRec { TCollection<std::string>* items; int selection; };
// items: the collection shown (a TStringCollection or any other string
// collection), owned by the caller; selection: the focused entry.
struct TListBoxRec {
  TCollection<std::string>* items = nullptr;
  int selection = 0;
};

class TListBox : public TListViewer {
 public:
  // One vertical bar (may be null), owned by the list box's owner.
  TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  std::size_t DataSize() override;
  // Writes a TListBoxRec (the collection shown and the focused entry) to rec;
  // rec need not be aligned.
  void GetData(void* rec) override;
  // Reads a TListBoxRec from rec: shows its collection, focuses its entry.
  void SetData(const void* rec) override;
  // The entry's text, cut to maxLen characters.
  std::string GetText(int item, int maxLen) override;
  // Shows list (null: nothing) from its first entry. The list box does not
  // own the collection: the caller keeps it alive while it is shown.
  virtual void NewList(TCollection<std::string>* list);
  TCollection<std::string>* List() const { return List_; }

 private:
  TCollection<std::string>* List_ = nullptr;
};
