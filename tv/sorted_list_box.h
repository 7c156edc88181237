// TSortedListBox: a list viewer over a sorted list that finds its items as
// the operator types: each character typed extends the search text, and the
// first item whose text begins with it, in capitals or small letters alike,
// becomes the focused one.
#pragma once
#include <string>

#include "tv/list_viewer.h"

class TSortedListBox : public TListViewer {
 public:
  TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  // Printable characters extend the search text and Backspace shortens it;
  // a character that matches no item is dropped (the focus stays). Moving
  // the focus in any other way starts a new search.
  void HandleEvent(TEvent& event) override;
  // Starts a new search (after the list changed).
  void ResetSearch() { SearchText.clear(); }

  std::string SearchText;

 private:
  // Focuses the first item whose text begins with text, case ignored; false
  // when none does.
  bool FindItem(const std::string& text);
  int SearchFocus = -1;  // the item the search last focused
};
