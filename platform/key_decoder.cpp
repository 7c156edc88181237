/*
 * Runs a state machine, one byte at a time, that sorts terminal input into text, escape sequences
 * and mouse reports. Feed passes each byte to the current state's handler; finished sequences go
 * to the KeyOf functions or the mouse decoder, and Emit queues the results for Next. The state
 * outlives a Feed call, so a sequence may arrive split over several reads. Flush settles what is
 * still open when no more bytes come.
 */
#include "platform/key_decoder.h"

#include "platform/key_codes.h"

namespace platform {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::size_t kMaxParams = 32;  // far more than any sequence we know
constexpr int kX10Offset = 32;          // X10 reports add 32 to the button code
constexpr int kX10CellOffset = 33;      // and 32 to the one-based cell

bool IsParameterOrIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool IsParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
// rxvt ends Shift+key sequences with '$', which is otherwise an intermediate byte.
bool IsCsiFinal(std::uint8_t b) { return IsFinal(b) || b == '$'; }

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) Byte(static_cast<std::uint8_t>(c));
}

bool KeyDecoder::Next(InputEvent& out) {
  if (events_.empty()) return false;
  out = events_.front();
  events_.pop_front();
  return true;
}

void KeyDecoder::Flush() {
  if (state_ == State::Escape) Emit(DecodedKey{kbEsc});
  // Once parameters have been collected, as in ESC O 5, this is a cut-off sequence and yields no
  // key.
  if (state_ == State::Ss3 && params_.empty()) Emit(KeyOfAltChar('O'));
  state_ = State::Ground;
  utf8_.Reset();
}

void KeyDecoder::Byte(std::uint8_t b) {
  switch (state_) {
    case State::Ground:
      return GroundByte(b);
    case State::Escape:
      return EscapeByte(b);
    case State::AltChar:
      return AltCharByte(b);
    case State::Csi:
      return CsiByte(b);
    case State::Ss3:
      return Ss3Byte(b);
    case State::LinuxConsole:
      return LinuxConsoleByte(b);
    case State::X10Mouse:
      return X10MouseByte(b);
  }
}

void KeyDecoder::GroundByte(std::uint8_t b) {
  if (b == kEsc) {
    // An ESC cuts off an unfinished UTF-8 character, whose bytes must not mix with later text.
    utf8_.Reset();
    state_ = State::Escape;
    return;
  }
  char32_t ch = 0;
  if (utf8_.Feed(b, ch)) Emit(KeyOfChar(ch));
}

void KeyDecoder::EscapeByte(std::uint8_t b) {
  if (b == '[') return Enter(State::Csi);
  if (b == 'O') return Enter(State::Ss3);
  // The state stays Escape, so ESC ESC [ A gives Esc and then Up.
  if (b == kEsc) return Emit(DecodedKey{kbEsc});  // the first ESC was the key; wait on the second
  if (b >= 0x80) {
    // Alt with a non-ASCII character has no BIOS code: its bytes are skipped.
    state_ = State::AltChar;
    char32_t ch = 0;
    utf8_.Feed(b, ch);
    return;
  }
  state_ = State::Ground;
  Emit(KeyOfAltChar(b));
}

void KeyDecoder::AltCharByte(std::uint8_t b) {
  if ((b & 0xC0) != 0x80) return Abandon(b);
  char32_t ch = 0;
  utf8_.Feed(b, ch);
  if (!utf8_.Pending()) state_ = State::Ground;
}

void KeyDecoder::CsiByte(std::uint8_t b) {
  // These bytes open another form only straight after CSI; the test for empty params_ keeps the M
  // that ends CSI < 0 ; 5 ; 3 M out of X10 mode.
  if (params_.empty() && b == '[') return Enter(State::LinuxConsole);
  if (params_.empty() && b == 'M') return Enter(State::X10Mouse);
  if (IsCsiFinal(b)) {
    state_ = State::Ground;
    // An overlong sequence is still read up to its final byte, so that its tail does not turn into
    // typed characters.
    if (!overlong_) FinishCsi(static_cast<char>(b));
    return;
  }
  if (IsParameterOrIntermediate(b)) return Collect(b);
  Abandon(b);
}

void KeyDecoder::Ss3Byte(std::uint8_t b) {
  if (IsParameter(b)) return Collect(b);
  if (!IsFinal(b)) return Abandon(b);
  state_ = State::Ground;
  if (!overlong_) Emit(KeyOfSs3(params_, static_cast<char>(b)));
}

void KeyDecoder::LinuxConsoleByte(std::uint8_t b) {
  if (!IsFinal(b)) return Abandon(b);
  state_ = State::Ground;
  Emit(KeyOfLinuxConsole(static_cast<char>(b)));
}

void KeyDecoder::X10MouseByte(std::uint8_t b) {
  // The three bytes are data whatever their value, so even an ESC is stored here and starts no
  // sequence.
  x10_[x10Count_++] = b;
  if (x10Count_ < 3) return;
  state_ = State::Ground;
  // Bytes 20h, 25h, 23h give button code 0, column 4, row 2.
  Emit(mouse_.Report(x10_[0] - kX10Offset, x10_[1] - kX10CellOffset, x10_[2] - kX10CellOffset,
                     false));
}

void KeyDecoder::Enter(State state) {
  state_ = state;
  params_.clear();
  overlong_ = false;
  x10Count_ = 0;
}

void KeyDecoder::Collect(std::uint8_t b) {
  if (params_.size() < kMaxParams) {
    params_.push_back(static_cast<char>(b));
  } else {
    overlong_ = true;
  }
}

void KeyDecoder::Abandon(std::uint8_t b) {
  // Ground must be set first, or Byte would call the same handler with b again without end.
  state_ = State::Ground;
  Byte(b);
}

void KeyDecoder::FinishCsi(char final) {
  if (!params_.empty() && params_[0] == '<' && (final == 'M' || final == 'm')) {
    return SgrMouse(final);
  }
  Emit(KeyOfCsi(params_, final));
}

// "CSI < code ; column ; row M" for a press or motion, "m" for a release.
void KeyDecoder::SgrMouse(char final) {
  // The leading < is cut off because ParseNumbers accepts only digits and semicolons.
  std::optional<SequenceNumbers> numbers = ParseNumbers(std::string_view(params_).substr(1));
  if (!numbers || numbers->Count != 3) return;
  const auto& v = numbers->Values;
  Emit(mouse_.Report(v[0], v[1] - 1, v[2] - 1, final == 'm'));
}

void KeyDecoder::Emit(const std::optional<DecodedKey>& key) {
  if (!key) return;
  InputEvent e;
  e.Kind = InputKind::Key;
  e.KeyCode = key->Code;
  e.ShiftState = key->Shift;
  events_.push_back(e);
}

void KeyDecoder::Emit(const std::optional<InputEvent>& event) {
  if (event) events_.push_back(*event);
}

}  // namespace platform
