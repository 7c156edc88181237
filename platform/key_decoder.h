// Turns the bytes an xterm-compatible terminal sends (UTF-8 text, escape
// sequences, mouse reports) into input events with BIOS key codes. No I/O:
// the input reader feeds it what it read.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/key_sequences.h"
#include "platform/mouse_decoder.h"
#include "platform/utf8.h"

namespace platform {

class KeyDecoder {
 public:
  void Feed(std::string_view bytes);
  // The next decoded event; false when none is ready.
  bool Next(InputEvent& out);
  // True when Next has an event.
  bool Ready() const { return !events_.empty(); }
  // True while bytes wait for the rest of their sequence; a lone ESC too.
  bool Pending() const { return state_ != State::Ground || utf8_.Pending(); }
  // Called when no further byte came in time: a lone ESC is the Esc key, and
  // ESC O alone is Alt+Shift+O; any other unfinished sequence is dropped.
  void Flush();

 private:
  enum class State : std::uint8_t { Ground, Escape, AltChar, Csi, Ss3, LinuxConsole, X10Mouse };

  void Byte(std::uint8_t b);
  void GroundByte(std::uint8_t b);
  void EscapeByte(std::uint8_t b);
  void AltCharByte(std::uint8_t b);
  void CsiByte(std::uint8_t b);
  void Ss3Byte(std::uint8_t b);
  void LinuxConsoleByte(std::uint8_t b);
  void X10MouseByte(std::uint8_t b);

  void Enter(State state);
  void Collect(std::uint8_t b);
  // Drops the sequence under way and takes b as the start of new input.
  void Abandon(std::uint8_t b);
  void FinishCsi(char final);
  void SgrMouse(char final);
  void Emit(const std::optional<DecodedKey>& key);
  void Emit(const std::optional<InputEvent>& event);

  State state_ = State::Ground;
  std::string params_;        // parameter and intermediate bytes of the sequence
  bool overlong_ = false;     // the sequence outgrew params_; it is dropped
  std::uint8_t x10_[3] = {};  // button, column and row bytes of an X10 report
  int x10Count_ = 0;
  Utf8Decoder utf8_;
  MouseDecoder mouse_;
  std::deque<InputEvent> events_;
};

}  // namespace platform
