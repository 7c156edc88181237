// THistory: the small icon beside an input line that opens the line's
// history list, and records the line's text in it. THistoryWindow and
// THistoryViewer make up the list it opens.
#pragma once
#include <cstdint>
#include <string>

#include "tv/list_viewer.h"
#include "tv/window.h"

class TInputLine;

// Lists the texts of one history list, newest first.
class THistoryViewer : public TListViewer {
 public:
  // Focuses the second entry when there are two or more (the first is
  // usually the text already in the input line).
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 std::uint8_t historyId);

  // Palette: 1 active, 2 inactive, 3 focused, 4 selected, 5 divider.
  const TPalette& GetPalette() const override;
  std::string GetText(int item, int maxLen) override;
  // Enter or a double click ends the modal list with cmOK; Esc or cmCancel
  // with cmCancel.
  void HandleEvent(TEvent& event) override;
  // The length of the longest text of the list.
  int HistoryWidth() const;

  std::uint8_t HistoryId;
};

// The framed window around a history viewer with its two scroll bars; the
// viewer fills the interior and has the focus.
class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, std::uint8_t historyId);

  const TPalette& GetPalette() const override;
  // The text of the focused entry.
  virtual std::string GetSelection();

  THistoryViewer* Viewer = nullptr;
};

class THistory : public TView {
 public:
  // link: the input line, inserted into the same owner before this view.
  THistory(const TRect& bounds, TInputLine* link, std::uint8_t historyId);

  void Draw() override;
  // Palette: 1 arrow, 2 sides.
  const TPalette& GetPalette() const override;
  // A click, or Down while the link has the focus, records the link's text
  // and opens the list modally over the link; an entry chosen replaces the
  // link's text, all selected. The broadcasts cmReleasedFocus from the link
  // and cmRecordHistory record the link's text.
  void HandleEvent(TEvent& event) override;
  virtual THistoryWindow* InitHistoryWindow(const TRect& bounds);
  virtual void RecordHistory(const std::string& text);

  TInputLine* Link;
  std::uint8_t HistoryId;

 private:
  void OpenList();
};
