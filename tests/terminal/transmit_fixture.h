// A fixture for the transmit path: a terminal window whose port is a
// pseudo-terminal (the test is the exchange on the master side), inside an
// owner that keeps what the window's views post, and a fake clock that
// notes every sleep, so the pacing of each byte and the pauses between them
// can be read back in order without waiting.
#pragma once
#include <stdlib.h>

#include <string>
#include <vector>

#include "core/batch_state.h"
#include "core/commands.h"
#include "core/program_state.h"
#include "core/send_line.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/pty.h"
#include "platform/fake/test_waiter.h"
#include "terminal/command_end.h"
#include "terminal/term_reply.h"
#include "terminal/term_window.h"
#include "tests/serial/tx_drain.h"
#include "tests/terminal/term_fixture.h"
#include "tests/tv/tv_fixture.h"
#include "tv/history_list.h"

// A fake clock that records the length of every sleep.
class SleepLogClock : public platform::FakeClock {
 public:
  void Sleep(int milliseconds) override {
    Sleeps.push_back(milliseconds);
    FakeClock::Sleep(milliseconds);
  }
  // The sleeps as text: "." for each pause before a byte (CharDelay 1 ms),
  // "<n>" for any other sleep of n ms. "..<100>" : two bytes, then 100 ms.
  std::string Transcript() const {
    std::string text;
    for (int ms : Sleeps) text += ms == 1 ? std::string(".") : "<" + std::to_string(ms) + ">";
    return text;
  }
  std::vector<int> Sleeps;
};

class TransmitTest : public TvTest {
 protected:
  static constexpr std::uint16_t kCom1Fast8N1 = 0xFF12;  // COM1, 9600, 8N1
  static constexpr char kSentinel = '\xFF';

  TransmitTest() {
    ResetProgramState();
    ResetBatchState();
    ClearHistory();
    SendLine.clear();
    OwedReplies.Clear();
    // Each byte sleeps 1 ms on the fake clock: free, and it marks in the
    // sleep log where every byte went out.
    CharDelay = 1;
    setenv("KORVELT_COM1", pty.Path.c_str(), 1);
    setenv("KORVELT_COM2", pty.Path.c_str(), 1);
    window = new TTermWindow(kCom1Fast8N1, pacing, portWaiter);
    owner.Insert(window);
    pacing.Sleeps.clear();
  }
  ~TransmitTest() override {
    unsetenv("KORVELT_COM1");
    unsetenv("KORVELT_COM2");
  }

  // Everything the window sent since the last call: what it queued is
  // written as the idle cycle would (each pause a sleep of the clock), then
  // a sentinel byte is sent behind it and the peer reads up to the
  // sentinel. The sleep log is read before the sentinel goes.
  std::string Sent() {
    serial::DrainTx(window->Device->Port, pacing);
    transcript = pacing.Transcript();
    pacing.Sleeps.clear();
    window->SendSequence(std::string(1, kSentinel));
    serial::DrainTx(window->Device->Port, pacing);
    pacing.Sleeps.clear();
    std::string got;
    for (;;) {
      std::string byte = pty.Receive(1);
      if (byte.empty() || byte[0] == kSentinel) return got;
      got += byte;
    }
  }

  void Key(std::uint16_t what, std::uint16_t keyCode) {
    TEvent event = MakeKeyEvent(keyCode);
    event.what = what;
    window->HandleEvent(event);
  }
  // Types keys on the window's command line and delivers what it posts to
  // the window, as the event loop would.
  void Type(const std::string& keys) {
    for (char c : keys) {
      std::uint16_t code =
          c == '\r' ? static_cast<std::uint16_t>(kbEnter) : static_cast<std::uint8_t>(c);
      Key(evKeyDown, code);
      DeliverPosted();
    }
  }
  void DeliverPosted() {
    std::vector<TEvent> posted;
    posted.swap(owner.Events);
    for (TEvent& event : posted) window->HandleEvent(event);
  }
  // Returns the event after the window handled it.
  TEvent Command(std::uint16_t what, std::uint16_t command) {
    TEvent event = MakeCommandEvent(what, command);
    window->HandleEvent(event);
    return event;
  }

  platform::Pty pty;
  SleepLogClock pacing;
  platform::TestWaiter portWaiter;
  TEventLog owner;
  TTermWindow* window = nullptr;
  // The sleep log of the bytes that the last Sent() returned.
  std::string transcript;
};
