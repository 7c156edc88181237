#include "terminal/term_device.h"

#include <algorithm>

#include "core/program_state.h"
#include "core/saver_state.h"
#include "terminal/password_prompt.h"
#include "terminal/receive_watchers.h"
#include "terminal/vt52_address.h"

namespace {

constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kDefaultColumns = 80;

// The width at which received lines are broken. A width of 0 (a damaged
// configuration) would break forever before taking a byte, so it counts as
// the default.
std::size_t LineColumns() { return Config.TermColumns != 0 ? Config.TermColumns : kDefaultColumns; }

// Received data is activity: a waiting saver starts its quiet period again,
// a running one is told to stop.
void NoteActivity() {
  if (SaverState == 1 || SaverState == 2)
    SaverState = 0;
  else if (SaverState == 3)
    SaverState = 4;
}

}  // namespace

TTermDevice::TTermDevice(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         platform::Clock& clock, platform::Waiter& waiter, const TTermRules& rules)
    : TTerminal(bounds, hScrollBar, vScrollBar, kBufSize),
      Port(clock, waiter),
      Log(std::make_unique<TLogFile>(&clock, rules.KeepFailedLogName)),
      Parser(std::make_unique<TSeqParser>()),
      Rules(rules),
      clock_(clock) {
  std::fill(std::begin(PromptPos), std::end(PromptPos), std::uint8_t{1});
}

TTermDevice::~TTermDevice() { Port.Close(); }

serial::TComOpenResult TTermDevice::OpenPort(std::uint16_t mode) {
  Port.SetCharDelay(CharDelay);
  return Port.OpenPort(mode, Config.MouseIrq, XonXoffOption);
}

bool TTermDevice::Receive() {
  int lines = pendingLines_.value_or(Limit.y);
  if (!TakeAndStore(lines)) return false;
  EndPass(lines);
  return true;
}

bool TTermDevice::ReceiveQuietly() {
  int lines = pendingLines_.value_or(Limit.y);
  if (!TakeAndStore(lines)) return false;
  ShowLines(lines, false);
  NoteActivity();
  return true;
}

bool TTermDevice::TakeAndStore(int& lines) {
  std::uint16_t start = 0, count = 0;
  Port.TakeReceived(start, count);
  if (count == 0) return false;
  StoreReceived(Port.Ring().RxBuffer.data() + start, count, lines);
  // A run that ends at the end of the ring may go on at its start: those
  // bytes were waiting at this pass too, so they are handled in it and the
  // view is drawn once for both. Taking them gives the first run's room back,
  // which is done with by now.
  if (start + count == serial::RxRing::kSize) {
    Port.TakeReceived(start, count);
    StoreReceived(Port.Ring().RxBuffer.data() + start, count, lines);
  }
  Log->WriteHeld();
  return true;
}

void TTermDevice::ReceiveBytes(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  int lines = pendingLines_.value_or(Limit.y);
  StoreReceived(bytes, count, lines);
  Log->WriteHeld();
  EndPass(lines);
}

void TTermDevice::EndPass(int lines) {
  if (DeferShow)
    pendingLines_ = lines;
  else
    ShowLines(lines, true);
  NoteActivity();
}

void TTermDevice::AddOwnLine(const std::string& text) {
  int lines = pendingLines_.value_or(Limit.y);
  std::string out;
  if (!CurLine.empty()) {
    KeepInLine(kLineFeed, lines);
    out.push_back('\n');
  }
  Log->LogLine(text);
  out.append(text, 0, kMaxLine);
  out.push_back('\n');
  ++lines;
  MakeRoom(out.size(), lines);
  StoreOut(out);
  ShowLines(lines, true);  // at once: a mark is rare, and nothing may come after it
}

bool TTermDevice::ShowPending() {
  if (!pendingLines_) return false;
  ShowLines(*pendingLines_, true);
  return true;
}

void TTermDevice::StoreReceived(const std::uint8_t* bytes, std::size_t count, int& lines) {
  // The log file may have been replaced since the last pass (an editor saved
  // over it); this pass's lines go to the file under the log's name.
  if (count > 0) Log->FollowLogName();
  Log->HoldLines();
  while (count > 0) {
    std::size_t piece = std::min(count, kPieceBytes);
    std::string out = CutLines(bytes, piece, lines);
    MakeRoom(out.size(), lines);
    StoreOut(out);
    bytes += piece;
    count -= piece;
  }
}

std::string TTermDevice::CutLines(const std::uint8_t* bytes, std::size_t count, int& lines) {
  const std::size_t columns = LineColumns();
  std::string out;
  out.reserve(count + count / columns + 1);
  // Every byte is taken once below, and the watchers only note what came:
  // they see the piece as a whole first.
  WatchEnquiryRun(LastTwo, bytes, count);
  if (Rules.PromptWatchers)
    WatchBatchRun(PromptPos, bytes, count, clock_);
  else
    WatchEtxAndCanRun(bytes, count);
  PasswordRequest.TakeRun(bytes, count);
  std::size_t i = 0;
  while (i < count) {
    if (CurLine.size() < columns) {
      const std::size_t run = PlainRun(bytes + i, std::min(count - i, columns - CurLine.size()));
      if (run != 0) {
        KeepPlain(bytes + i, run);
        out.append(reinterpret_cast<const char*>(bytes + i), run);
        i += run;
        continue;
      }
    }
    int c = kLineFeed;
    // A full line is broken before the next byte, which is taken again; so
    // is one made longer under a wider setting. The break is not received
    // data, so the filter never sees (or removes) it.
    if (CurLine.size() < columns) {
      c = Filtered(bytes[i++]);
      if (c < 0) continue;
    }
    KeepInLine(static_cast<std::uint8_t>(c), lines);
    out.push_back(static_cast<char>(c));
  }
  return out;
}

std::size_t TTermDevice::PlainRun(const std::uint8_t* bytes, std::size_t count) const {
  if (Rules.SequenceFilter && FilterOn && (Parser->InSequence || AddressBytes != 0)) return 0;
  std::size_t taken = 0;
  while (taken < count && bytes[taken] >= 0x20 && bytes[taken] != kCsi) ++taken;
  return taken;
}

// The coordinates of a VT52 direct cursor address belong to its sequence.
int TTermDevice::Filtered(std::uint8_t c) {
  // Without the sequence filter the drop table always applies.
  if (!Rules.SequenceFilter) return DropTable[c] ? -1 : c;
  if (!FilterOn) return c;
  if (CountCoordinate(AddressBytes, c)) return -1;
  FilterStep.CurChar = c;
  ParseByte(FilterStep, *Parser);
  if (FilterStep.Action == kActDirectAddress) AddressBytes = 2;
  if (FilterStep.Action != kActPrint) c = 0;
  return DropTable[c] ? -1 : c;
}

void TTermDevice::KeepInLine(std::uint8_t c, int& lines) {
  if (c == kLineFeed) {
    Log->LogLine(CurLine);
    LastLine.swap(CurLine);
    CurLine.clear();
    ++lines;
  } else if (CurLine.size() < kMaxLine) {
    CurLine.push_back(static_cast<char>(c));
  }
}

void TTermDevice::KeepPlain(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t room = kMaxLine - std::min(CurLine.size(), kMaxLine);
  CurLine.append(reinterpret_cast<const char*>(bytes), std::min(count, room));
}

bool TTermDevice::PasswordAsked() const {
  if (PasswordRequest.Asked()) return true;
  bool blank = CurLine.find_first_not_of(' ') == std::string::npos;
  return EndsInPasswordPrompt(blank ? LastLine : CurLine);
}

void TTermDevice::MakeRoom(std::size_t amount, int& lines) {
  // An empty buffer takes any piece (it is far smaller than the buffer), and
  // dropping stops there in any case.
  while (!CanInsert(static_cast<int>(amount)) && !QueEmpty())
    if (DropOldestLine()) --lines;
}

void TTermDevice::StoreOut(const std::string& out) {
  std::string_view rest(out);
  while (!rest.empty()) {
    const std::size_t plain = std::min(rest.find(static_cast<char>(kBackspace)), rest.size());
    PutBytes(rest.substr(0, plain));
    if (plain == rest.size()) return;
    rest.remove_prefix(plain + 1);
    // Nothing to take back in an empty buffer or right after a line feed.
    if (QueEmpty()) continue;
    int before = QueFront;
    BufDec(before);
    if (Buffer[static_cast<std::size_t>(before)] != '\n') QueFront = before;
  }
}

void TTermDevice::AddLine(std::string_view s) {
  std::string line(s.substr(0, kMaxLine));
  line.push_back('\n');
  int lines = pendingLines_.value_or(Limit.y) + 1;
  MakeRoom(line.size(), lines);
  PutBytes(line);
  ShowLines(lines, false);
}

void TTermDevice::ShowEnd() { ShowLines(Limit.y, true); }

void TTermDevice::ShowLines(int lines, bool draw) {
  pendingLines_.reset();
  // The scroll bars would each redraw; the view is drawn once at the end.
  ++DrawLock;
  SetLimit(kColumns, lines);
  if (draw) {
    ScrollTo(0, lines + 1);
    int column = (QueFront - PrevLines(QueFront, 1) + BufSize) % BufSize;
    SetCursor(column, lines - Delta.y - 1);
  }
  --DrawLock;
  DrawFlag = false;
  if (draw) DrawView();
}
