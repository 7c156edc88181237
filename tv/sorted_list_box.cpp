#include "tv/sorted_list_box.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWith(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

}  // namespace

TSortedListBox::TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {}

bool TSortedListBox::FindItem(const std::string& text) {
  int index = SearchIndex(text);
  if (index < 0 || index >= Range) return false;
  if (!StartsWith(GetText(index, 255), text)) return false;
  FocusItem(index);
  DrawView();
  SearchFocus = index;
  return true;
}

void TSortedListBox::HandleEvent(TEvent& event) {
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
    if (ch > ' ' && ch != 0x7F) {
      std::string text = SearchText + static_cast<char>(ch);
      if (FindItem(text)) SearchText = text;
      ClearEvent(event);
      return;
    }
  }
  TListViewer::HandleEvent(event);
}
