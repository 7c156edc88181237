/*
 * The constructor turns the source file into records in TempFile, and all later work reads those
 * records only. Draw fetches the rows from Delta.y on; SearchAgain leaves its hit in FoundLine,
 * FoundColumn and FoundLength, from which Draw paints the highlight. Find text and options live in
 * the editor's static members, so a search here and one in an editor share them. CopyGoesOn and
 * CopySpace are asked during construction, so a replacement must be set before a viewer is made.
 */
#include "reference/file_viewer.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/signals.h"
#include "reference/record_search.h"
#include "reference/text_lines.h"
#include "reference/wait_box.h"
#include "tv/desktop.h"
#include "tv/editor.h"
#include "tv/editor_search.h"
#include "tv/event_queue.h"
#include "tv/program.h"
#include "tv/screen.h"

int TFileViewer::WaitBoxDelay = 300;
std::function<bool()> TFileViewer::CopyGoesOn = [] {
  TEventQueue::TakeJobControl();
  return !platform::QuitPending();
};

std::function<std::optional<platform::DiskSpace>()> TFileViewer::CopySpace = [] {
  return platform::DiskSpaceOf(".");
};

namespace {

// 256 MB; this cap takes over from the tenth on disks larger than 2560 MB.
constexpr std::uint64_t kMaxReserve = std::uint64_t{256} << 20;

// A copy of lines records leaves the reserve free on the disk of space.
bool RoomForCopy(std::int64_t lines, const std::optional<platform::DiskSpace>& space) {
  if (!space) return true;  // a disk that cannot be asked is tried
  // On a disk of 1000 MB the reserve is 100 MB, so with 150 MB free a copy may take 50 MB, which
  // is 204800 lines.
  std::uint64_t reserve = std::min(space->Total / 10, kMaxReserve);
  std::uint64_t need = static_cast<std::uint64_t>(lines) * kLineRecordSize;
  // The first test keeps the unsigned subtraction from wrapping to a huge number when less than
  // the reserve is free.
  return space->Free >= reserve && space->Free - reserve >= need;
}

// 255, a record without its length byte.
constexpr int kColumns = static_cast<int>(kLineRecordSize) - 1;

// A letter key: the letter itself, shifted or with Ctrl.
bool IsLetterKey(const KeyDownEvent& key, char letter) {
  std::uint8_t c = key.charCode();
  // For 'F' this accepts 70, 102 and 6 (Ctrl+F); letter must be a capital for the sums to hold.
  return c == letter || c == letter - 'A' + 'a' || c == letter - 'A' + 1;
}

// Between the chunks of a long search: after the delay the wait box shows,
// and Esc (or a request to quit) stops the search. Other input is dropped
// while the box is up.
class TSearchWatch {
 public:
  explicit TSearchWatch(int delay) : clock_(TEventQueue::Clock()), delay_(delay) {
    start_ = clock_ != nullptr ? clock_->Millis() : 0;
  }
  bool KeepGoing() {
    if (box_ == nullptr) {
      // Until the delay is over no event is taken, so keys typed during a short search stay
      // queued. Without a clock the box comes up at the first call.
      if (clock_ != nullptr && clock_->Millis() - start_ < delay_) return true;
      box_ = std::make_unique<TWaitBox>(" Searching...  Esc stops");
      // box_ keeps ownership while the desktop shows the box, so it lives until the watch in
      // SearchAgain goes out of scope.
      if (TProgram::DeskTop != nullptr) TProgram::DeskTop->Insert(box_.get());
      // The search holds up the normal event loop, so the box is sent to the screen here.
      TScreen::Flush();
    }
    TEvent e;
    for (TEventQueue::GetEvent(e); e.what != evNothing; TEventQueue::GetEvent(e))
      if (e.what == evKeyDown && e.keyDown.keyCode == kbEsc) return false;
    return !TEventQueue::QuitPending();
  }

 private:
  platform::Clock* clock_;
  std::int64_t start_;
  int delay_;
  std::unique_ptr<TWaitBox> box_;
};

}  // namespace

// Each early return leaves Ok false. Status starts as NotFound, so the paths for an unopened file
// and for one without lines need not set it.
TFileViewer::TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         const std::string& fileName, std::uint8_t shift)
    : TScroller(bounds, hScrollBar, vScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  TTextLines source(fileName);
  if (!source.IsOpen()) return;
  // Counted before copying because the room needed depends on the number of lines, not on the size
  // of the file.
  std::optional<std::int64_t> lines = source.CountLines(CopyGoesOn);
  if (!lines) {
    Status = TViewerStatus::Stopped;
    return;
  }
  if (!RoomForCopy(*lines, CopySpace())) {
    Status = TViewerStatus::NoRoom;
    return;
  }
  TLineRecords::TResult copied = TempFile.Create(NextViewerTempName(), source, shift, CopyGoesOn);
  if (copied != TLineRecords::TResult::Done) {
    Status = copied == TLineRecords::TResult::Stopped ? TViewerStatus::Stopped
                                                      : TViewerStatus::CopyFailed;
    return;
  }
  // Taken from the copy, not from the earlier count, as a read error may have ended the copy
  // sooner.
  LineCount = TempFile.LineCount;
  if (LineCount == 0) {
    TempFile.Delete();
    return;
  }
  Ok = true;
  Status = TViewerStatus::Ok;
  // The scroller's limits are int, so a larger line count is cut to INT_MAX.
  SetLimit(kColumns, static_cast<int>(std::min<std::int64_t>(LineCount, INT_MAX)));
  SetCursor(0, 0);
  HideCursor();
}

void TFileViewer::Draw() {
  auto normal = static_cast<std::uint8_t>(GetColor(1));
  auto found = static_cast<std::uint8_t>(GetColor(2));
  int rows = std::max(Size.y, 0);
  std::vector<unsigned char> recs(static_cast<std::size_t>(rows) * kLineRecordSize);
  // Read returns 0 when there is no copy and fewer records near its end; the rows left over are
  // drawn blank.
  std::int64_t got = TempFile.Read(Delta.y, rows, recs.data());
  for (int y = 0; y < rows; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', normal, Size.x);
    if (y < got) {
      const unsigned char* rec = recs.data() + static_cast<std::size_t>(y) * kLineRecordSize;
      int len = rec[0];
      // A line that ends left of the view stays blank; without the test the length passed on would
      // be negative.
      if (Delta.x < len)
        b.MoveStr(0,
                  std::string_view(reinterpret_cast<const char*>(rec + 1 + Delta.x),
                                   static_cast<std::size_t>(len - Delta.x)),
                  normal);
      if (Delta.y + y == FoundLine) {
        // The hit is clipped to the view: column 20, length 5 and Delta.x 22 give from 0 and to 3.
        int from = std::max(FoundColumn - Delta.x, 0);
        int to = std::min(FoundColumn + FoundLength - Delta.x, Size.x);
        // Character 0 leaves the text in the buffer as it is and changes only the colour.
        if (to > from) b.MoveChar(from, 0, found, to - from);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TFileViewer::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    // The prefix holds for one key: whatever key follows Ctrl+Q uses it up, and if that is not F
    // it goes on to the scroller.
    bool prefix = std::exchange(QuickPrefix_, false);
    if (prefix && IsLetterKey(event.keyDown, 'F')) {
      ClearEvent(event);
      Find();
      return;
    }
    if (!prefix && event.keyDown.keyCode == kbCtrlQ) {
      QuickPrefix_ = true;
      ClearEvent(event);
      return;
    }
    if (!prefix && event.keyDown.keyCode == kbCtrlL) {
      ClearEvent(event);
      SearchAgain();
      return;
    }
  }
  TScroller::HandleEvent(event);
}

void TFileViewer::Find() {
  TFindDialogRec rec{
      TEditor::FindStr,
      static_cast<std::uint16_t>(TEditor::EditorFlags & (efCaseSensitive | efWholeWordsOnly))};
  if (TEditor::EditorDialog(edFind, &rec) == cmCancel) return;
  TEditor::FindStr = rec.Find;
  // SearchAgain reads the text and options from these members, so Ctrl+L can repeat the search
  // without the dialog.
  TEditor::EditorFlags = static_cast<std::uint16_t>(rec.Options & ~efDoReplace);
  SearchAgain();
}

void TFileViewer::SearchAgain() {
  const std::string& what = TEditor::FindStr;
  if (what.empty() || !Ok) return;
  bool foundInView = FoundLine >= Delta.y && FoundLine < Delta.y + Size.y;
  std::int64_t from = foundInView ? FoundLine + 1 : Delta.y;
  TSearchWatch watch(WaitBoxDelay);
  TRecordMatch match;
  TSearchOutcome outcome = SearchRecords(
      TempFile, from, what, TEditor::EditorFlags,
      [&watch](std::int64_t) { return watch.KeepGoing(); }, match);
  // The previous hit and the scroll position are left as they were.
  if (outcome == TSearchOutcome::Stopped) return;
  if (outcome == TSearchOutcome::NotFound) {
    TEditor::EditorDialog(edSearchFailed);
    return;
  }
  FoundLine = match.Line;
  FoundColumn = match.Column;
  FoundLength = static_cast<int>(what.size());
  ShowFound();
}

// Scrolls the found line to the top (as far as the end allows) and the found
// text into view, then redraws.
void TFileViewer::ShowFound() {
  int x = Delta.x;
  // With 80 columns, Delta.x 0 and a hit of length 10 at column 100, x becomes 30 and the hit ends
  // at the right edge.
  if (FoundColumn < x || FoundColumn + FoundLength > x + Size.x)
    x = std::max(0, FoundColumn + FoundLength - Size.x);
  // When the hit is wider than the view, its start is shown rather than its end.
  if (FoundColumn < x) x = FoundColumn;
  ScrollTo(x, static_cast<int>(std::min<std::int64_t>(FoundLine, INT_MAX)));
  // Needed even if ScrollTo changes nothing, because the highlight may have moved within the same
  // view.
  DrawView();
}
