/*
 * Adds type-ahead search to a list viewer. Each key builds a candidate text, FindItem focuses the
 * first match, and SearchFocus remembers that item so that a focus moved by other means is noticed
 * at the next event.
 */
#include "tv/sorted_list_box.h"

#include "tv/editor_search.h"

namespace {

// Names sort by their bytes, so "zeta" and "Zeta" stand apart: the search
// looks at every item rather than where the text would sort.
bool StartsWith(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (UpCase437(text[i]) != UpCase437(prefix[i])) return false;
  return true;
}

}  // namespace

TSortedListBox::TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {}

bool TSortedListBox::FindItem(const std::string& text) {
  // Starts from the top each time, so a shortened text can move the focus back to an earlier item.
  int index = 0;
  while (index < Range && !StartsWith(GetText(index, 255), text)) ++index;
  if (index >= Range) return false;
  FocusItem(index);
  DrawView();
  SearchFocus = index;
  return true;
}

void TSortedListBox::HandleEvent(TEvent& event) {
  // The focus has moved since the last search, so the old text no longer applies.
  if (Focused != SearchFocus) SearchText.clear();
  if (event.what == evKeyDown && (State & sfSelected)) {
    std::uint8_t ch = event.keyDown.charCode();
    if (event.keyDown.keyCode == kbBack) {
      if (!SearchText.empty()) {
        SearchText.pop_back();
        if (SearchText.empty())
          SearchFocus = Focused;
        else
          FindItem(SearchText);
      }
      ClearEvent(event);
      return;
    }
    // A blank is not taken as search text and goes on to TListViewer.
    if (ch > ' ' && ch != 0x7F) {
      std::string text = SearchText + static_cast<char>(ch);
      if (FindItem(text)) SearchText = text;
      ClearEvent(event);
      return;
    }
  }
  TListViewer::HandleEvent(event);
}
