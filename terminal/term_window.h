// TTermWindow: the console's main window: the scroll-back device with its
// scroll bars and the command line, and the transmit path through which
// everything sent to the exchange goes (typed keys, command and batch lines,
// the password, control codes, the answer-back and terminal replies).
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/waiter.h"
#include "serial/com_port.h"
#include "terminal/term_rules.h"
#include "tv/window.h"

class TTermDevice;
class TCommandLine;
class TCommandHistory;
class TScrollBar;

// What an Enter sent by SendKey does to TypedLine.
enum : std::uint8_t {
  kLineClear = 0,   // clears it
  kLineRecord = 1,  // records it in the command history (when longer than 3) and clears it
  kLineKeep = 2,    // leaves it
};

constexpr std::size_t kTypedLineMax = 255;
// Length of the pieces SendText cuts a longer line into, and the pause after each.
constexpr std::size_t kSendPiece = 80;
constexpr int kPieceDelayMs = 500;

class TTermWindow : public TWindow {
 public:
  // Over the desktop's extent (the screen's when there is no desktop):
  // "KORVELT", number 1, movable, growable and zoomable but without close
  // box, tileable, no shadow, palette cyan; scroll bars, the device (which
  // opens the port with comMode; the outcome stays in PortResult), the
  // command line with its history button on the first interior row, which
  // has the focus. The clock paces the port's sending and the replies. The device and the
  // command line follow rules too.
  TTermWindow(std::uint16_t comMode, platform::Clock& clock, platform::Waiter& waiter,
              const TTermRules& rules = {});
  // Closes the port, then the log, then the window with its views.
  ~TTermWindow() override;

  const TPalette& GetPalette() const override;
  // Keys (evKeyDown, and evTermKey from the screen window) that nothing
  // inside consumed are sent; Esc first cancels a batch. The transmit and
  // scroll commands come as evCommand or evTermCommand.
  void HandleEvent(TEvent& event) override;
  // At least 16 x 6.
  void SizeLimits(TPoint& min, TPoint& max) override;

  // Sends what one key stands for in the current link mode; lineMode says
  // what an Enter (ch 0Dh) does to TypedLine.
  void SendKey(std::uint8_t ch, std::uint8_t scan, std::uint8_t lineMode, bool upper);
  // Sends s followed by Enter, in pieces of 80 characters each ended by Enter
  // and followed by a 500 ms pause (Rules.PieceDelay). While a batch runs, a
  // "{" pauses the batch (Rules.BatchPauseChar) and ends the sending there:
  // the rest and the Enter are not sent.
  // Everything is queued: the port writes it paced from the idle cycle
  // (PumpSending).
  void SendText(std::string_view s, std::uint8_t lineMode, bool upper);
  // Sends the bytes of s as they are, as one line of its own.
  void SendSequence(std::string_view s);
  // Called on every idle pass: an ESC ENQ received (EnquirySeen) owes the
  // answer-back, and the reply owed to the exchange that is due now, if
  // any, is sent (terminal/owed_replies.h). Never waits for a reply's time.
  void AnswerRequests();
  // Milliseconds until AnswerRequests has a reply to send, -1 for none.
  int MillisToReply() const;
  // For the idle cycle: writes what is due on the line. When the line has
  // taken nothing for the port's stall limit (a stalled transmitter, an XOFF
  // without XON), what was queued is dropped, a typed command that had not
  // gone out goes back to its command line, and the operator is told once.
  void PumpSending();
  // The box of a stalled line (shown from the idle cycle, so no key typed
  // before it is taken by it).
  virtual void TellStalled();
  // True when the exchange's password request is the last thing received,
  // else when the operator, asked, still wants the stored password sent.
  bool PasswordWanted();
  // Asks "The exchange has not asked for a password. Send it anyway?", No
  // the default; true for Yes.
  virtual bool AskSendPassword();

  // What the operator typed directly into the window since the last Enter.
  std::string TypedLine;
  TTermDevice* Device = nullptr;
  TCommandLine* CmdLine = nullptr;
  TCommandHistory* CmdHistory = nullptr;
  // The outcome of opening the port, for the application to show and store.
  serial::TComOpenResult PortResult;
  const TTermRules Rules;

 private:
  void HandleKey(std::uint8_t ch, std::uint8_t scan);
  // Performs a command of the window (info: the event's; the batch's
  // BatchSender, or the command line of cmSendTypedLine); false when it is
  // not one of them.
  bool PerformCommand(std::uint16_t command, void* info);
  // SendLine as a typed command from source (nullptr: unknown), its text kept
  // until it has gone out.
  void SendTyped(TCommandLine* source);
  void ScrollBy(int delta);
  void SendByte(std::uint8_t c);
  // The bytes of s within the current line.
  void SendBytes(std::string_view s);
  void KeepTypedLine(std::uint8_t ch);
  void SendEnter(std::uint8_t lineMode);
  // The byte or sequence of a key other than Enter in VAX mode; true when a
  // sequence went out and nothing more is to be sent.
  bool TranslateVax(std::uint8_t& ch, std::uint8_t scan, bool upper);

  // The last typed commands queued, with their text as typed, so that one
  // the line did not take goes back to its command line.
  struct TypedSend {
    std::uint32_t Line;
    TCommandLine* Source;
    std::string Text;
  };
  static constexpr std::size_t kTypedKept = 16;
  std::deque<TypedSend> typed_;
  std::uint32_t lastTyped_ = 0;
  platform::Clock& clock_;
  TScrollBar* vScrollBar_ = nullptr;
};
