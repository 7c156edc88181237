// What the terminal's key sequences mean: control bytes, printable characters,
// ESC-prefixed (Alt) characters and the CSI, SS3 and Linux console sequences of
// cursor, editing, keypad and function keys, as BIOS key codes.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct DecodedKey {
  std::uint16_t Code = 0;
  std::uint8_t Shift = 0;  // ShiftState bits the sequence tells
};

// A character typed on its own: a control byte, printable ASCII (with its US
// scan code) or another character CP437 has (scan code 0).
std::optional<DecodedKey> KeyOfChar(char32_t ch);
// A character that followed ESC, which is how terminals send Alt+key.
std::optional<DecodedKey> KeyOfAltChar(char32_t ch);
// "ESC [ params final"; params is everything between "[" and the final byte.
std::optional<DecodedKey> KeyOfCsi(std::string_view params, char final);
// "ESC O params final"; params is an optional modifier.
std::optional<DecodedKey> KeyOfSs3(std::string_view params, char final);
// The Linux console's "ESC [ [ final" for F1-F5.
std::optional<DecodedKey> KeyOfLinuxConsole(char final);

// The numbers of a parameter text such as "1;5" (an empty field is 0).
struct SequenceNumbers {
  int Count = 0;
  std::array<int, 4> Values{};
};
// nullopt for anything but digits and ';' or for more than four numbers.
std::optional<SequenceNumbers> ParseNumbers(std::string_view params);

}  // namespace platform
