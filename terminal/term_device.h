// TTermDevice: the scroll-back view of the terminal window. It owns the serial
// driver and the log; on every idle pass it takes the received bytes, runs
// the watchers on them, cuts them into lines of at most TermColumns, logs each
// completed line and appends the text to its 65000-byte circular buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "logging/log_file.h"
#include "platform/clock.h"
#include "platform/waiter.h"
#include "serial/com_port.h"
#include "terminal/receive_watchers.h"
#include "terminal/seq_parser.h"
#include "terminal/term_rules.h"
#include "tv/text_device.h"

class TTermDevice : public TTerminal {
 public:
  static constexpr int kBufSize = 65000;
  // Wide enough for the widest line TermColumns allows.
  static constexpr int kColumns = 161;
  static constexpr std::size_t kMaxLine = 255;

  // rules: the filter and watchers of the receive step, and the log's.
  TTermDevice(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              platform::Clock& clock, platform::Waiter& waiter, const TTermRules& rules = {});
  // Closes the port before the log.
  ~TTermDevice() override;

  // Opens the driver from a COM mode with CharDelay, Config.MouseIrq and
  // XonXoffOption.
  virtual serial::TComOpenResult OpenPort(std::uint16_t mode);
  // Takes the newly received bytes from Port (the run up to the end of the
  // ring and, when they wrap, the one from its start) and handles them as
  // ReceiveBytes does, with one redraw. True when there were bytes.
  virtual bool Receive();
  // Receive without drawing, for while a child program has the terminal:
  // the watchers, the log and the buffer see every byte. True when it took
  // any.
  bool ReceiveQuietly();
  // Appends s (its first 255 bytes) and a line feed without drawing; drops
  // the oldest lines to make room.
  virtual void AddLine(std::string_view s);
  // Scrolls to the end, puts the cursor after the last character, redraws.
  virtual void ShowEnd();
  // A line of the console's own (a line mark) into the scroll-back and the
  // log, on a line of its own: a line begun by the exchange is ended first.
  // The watchers do not see it. Shown at once, also under DeferShow.
  void AddOwnLine(const std::string& text);

  // One pass over received bytes: watchers, line breaks, filter, the
  // completed lines to the log in one write, then the buffer, the scroll
  // range, the cursor and one redraw. With DeferShow
  // the last three are left for ShowPending (the received bytes are handled
  // all the same: only the showing is paced).
  void ReceiveBytes(const std::uint8_t* bytes, std::size_t count);
  // Shows what a receive pass left to show under DeferShow: the scroll
  // range, the end in view, the cursor and one redraw; true when it did.
  bool ShowPending();
  bool DeferShow = false;

  std::uint8_t LastTwo[2]{};
  std::uint8_t PromptPos[5];
  TPasswordRequestWatch PasswordRequest;
  std::string CurLine;
  // The line completed before CurLine.
  std::string LastLine;
  // The exchange has asked for a password: its request is the last thing
  // received (PasswordRequest), or the last line received (CurLine, or
  // LastLine while CurLine holds only blanks) ends in a password prompt.
  bool PasswordAsked() const;
  serial::TComPort Port;
  std::unique_ptr<TLogFile> Log;
  TStep FilterStep;
  std::unique_ptr<TSeqParser> Parser;
  // The coordinates of a direct cursor address the filter still removes.
  std::uint8_t AddressBytes = 0;
  const TTermRules Rules;

 private:
  // At most this many received bytes are cut into lines before they are
  // stored, so that what they become always fits into the buffer.
  static constexpr std::size_t kPieceBytes = serial::RxRing::kSize;

  // Takes both runs of newly received bytes; true when there were any.
  bool TakeAndStore(int& lines);
  // Cuts bytes into lines and stores them in the buffer, without drawing;
  // lines counts the lines held.
  void StoreReceived(const std::uint8_t* bytes, std::size_t count, int& lines);
  // Runs the watchers and the filter over bytes, logs each completed line
  // and returns what goes to the buffer; lines counts the line feeds.
  std::string CutLines(const std::uint8_t* bytes, std::size_t count, int& lines);
  // How many of the count bytes from bytes on go on as they are and are
  // kept in the line as they are: bytes 20h..FFh but CSI, while the filter
  // is not within a sequence or a cursor address. 0 when none.
  std::size_t PlainRun(const std::uint8_t* bytes, std::size_t count) const;
  // KeepInLine for each of the count bytes of a plain run.
  void KeepPlain(const std::uint8_t* bytes, std::size_t count);
  // The received byte as it goes on, or -1 when the filter removes it.
  int Filtered(std::uint8_t c);
  // A line feed logs CurLine and makes it LastLine; any other byte is added to it.
  void KeepInLine(std::uint8_t c, int& lines);
  // Drops the oldest lines until amount bytes fit; lines counts the drops.
  void MakeRoom(std::size_t amount, int& lines);
  // Stores out at QueFront; a backspace steps back within the last line.
  void StoreOut(const std::string& out);
  // SetLimit with lines, the end in view, the cursor after the last
  // character; one redraw when draw is set.
  void ShowLines(int lines, bool draw);

  // The lines held, when a pass under DeferShow has not shown them yet.
  std::optional<int> pendingLines_;
  // Ends a pass that received bytes: shows the lines, or leaves them to ShowPending.
  void EndPass(int lines);
  platform::Clock& clock_;
};
