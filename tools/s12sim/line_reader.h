// Cuts the data bytes from the console into lines, the way an exchange's
// operator port reads a command, and says what the port echoes for each byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace s12sim {

struct InputLine {
  std::string Text;      // the characters of the line, without its end
  bool TooLong = false;  // more than the line length was typed; Text holds the first part
};

struct ReadStep {
  std::string Echo;               // what the port echoes for this byte
  std::optional<InputLine> Done;  // set when this byte ended a line
};

// A line ends at CR or LF; an LF right after the CR that ended a line is
// part of that line end. Backspace (08h) and DEL (7Fh) remove the last
// character, CAN (18h) discards the line; other control characters are
// dropped. The echo of a line end is CR LF.
class LineReader {
 public:
  explicit LineReader(std::size_t maxLength) : maxLength_(maxLength) {}
  ReadStep Feed(std::uint8_t byte);
  void Clear();

 private:
  std::size_t maxLength_;
  std::string text_;
  bool tooLong_ = false;
  bool afterCr_ = false;
};

}  // namespace s12sim
