#include "platform/key_sequences.h"

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/us_layout.h"

namespace platform {

namespace {

// A key's code alone and with each modifier; 0 where the modifier leaves the
// plain code (the shift state still tells it).
struct KeyVariants {
  std::uint16_t Plain = 0, Shift = 0, Ctrl = 0, Alt = 0;
};

// xterm sends 1 + these bits as the modifier parameter.
enum Modifier : std::uint8_t { kModShift = 1, kModAlt = 2, kModCtrl = 4 };

// A sequence told apart by its final byte; Modifiers are those it implies.
struct FinalKey {
  char Final;
  KeyVariants Key;
  std::uint8_t Modifiers = 0;
};

// A "CSI number ~" sequence.
struct NumberKey {
  int Number;
  KeyVariants Key;
};

constexpr KeyVariants FunctionKey(int n) {
  auto at = [n](std::uint16_t first) {
    return static_cast<std::uint16_t>(first + (n - 1) * 0x100);
  };
  return {at(kbF1), at(kbShiftF1), at(kbCtrlF1), at(kbAltF1)};
}

constexpr KeyVariants kUp{kbUp}, kDown{kbDown}, kLeft{kbLeft, 0, kbCtrlLeft},
    kRight{kbRight, 0, kbCtrlRight}, kHome{kbHome, 0, kbCtrlHome}, kEnd{kbEnd, 0, kbCtrlEnd},
    kPgUp{kbPgUp, 0, kbCtrlPgUp}, kPgDn{kbPgDn, 0, kbCtrlPgDn}, kIns{kbIns, kbShiftIns, kbCtrlIns},
    kDel{kbDel, kbShiftDel, kbCtrlDel}, kCenter{0x4C00};

// clang-format off
constexpr FinalKey kCsiFinals[] = {
    {'A', kUp}, {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome}, {'F', kEnd},
    {'E', kCenter}, {'P', FunctionKey(1)}, {'Q', FunctionKey(2)}, {'R', FunctionKey(3)},
    {'S', FunctionKey(4)}, {'Z', {kbShiftTab}, kModShift},
    // rxvt's Shift+arrows
    {'a', kUp, kModShift}, {'b', kDown, kModShift}, {'c', kRight, kModShift},
    {'d', kLeft, kModShift},
};
// clang-format on

// clang-format off
constexpr FinalKey kSs3Finals[] = {
    {'A', kUp}, {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome}, {'F', kEnd},
    {'E', kCenter}, {'P', FunctionKey(1)}, {'Q', FunctionKey(2)}, {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    // rxvt's Ctrl+arrows
    {'a', kUp, kModCtrl}, {'b', kDown, kModCtrl}, {'c', kRight, kModCtrl}, {'d', kLeft, kModCtrl},
    // The keypad in application mode, with the PC keypad's scan codes.
    {'M', {kbEnter}}, {'j', {0x372A}}, {'k', {0x4E2B}}, {'m', {0x4A2D}}, {'n', {0x532E}},
    {'o', {0x352F}}, {'p', {0x5230}}, {'q', {0x4F31}}, {'r', {0x5032}}, {'s', {0x5133}},
    {'t', {0x4B34}}, {'u', {0x4C35}}, {'v', {0x4D36}}, {'w', {0x4737}}, {'x', {0x4838}},
    {'y', {0x4939}},
};
// clang-format on

// clang-format off
constexpr FinalKey kLinuxFinals[] = {
    {'A', FunctionKey(1)}, {'B', FunctionKey(2)}, {'C', FunctionKey(3)},
    {'D', FunctionKey(4)}, {'E', FunctionKey(5)},
};
// clang-format on

// "CSI n ~" of xterm; 1 and 4 are VT220 Find and Select, 7 and 8 rxvt's Home and End.
// clang-format off
constexpr NumberKey kNumberKeys[] = {
    {1, kHome}, {2, kIns}, {3, kDel}, {4, kEnd}, {5, kPgUp}, {6, kPgDn}, {7, kHome}, {8, kEnd},
    {11, FunctionKey(1)}, {12, FunctionKey(2)}, {13, FunctionKey(3)}, {14, FunctionKey(4)},
    {15, FunctionKey(5)}, {17, FunctionKey(6)}, {18, FunctionKey(7)}, {19, FunctionKey(8)},
    {20, FunctionKey(9)}, {21, FunctionKey(10)},
};
// clang-format on

// The final bytes of "CSI n ~" keys: rxvt tells the modifiers by them.
struct NumberFinal {
  char Final;
  std::uint8_t Modifiers;
};
constexpr NumberFinal kNumberFinals[] = {
    {'~', 0},
    {'$', kModShift},
    {'^', kModCtrl},
    {'@', kModCtrl | kModShift},
};

// Control bytes that are keys of their own rather than Ctrl+letter.
struct ControlKey {
  char32_t Byte;
  DecodedKey Key;
};
// clang-format off
constexpr ControlKey kControlKeys[] = {
    {0x08, {kbBack}}, {0x09, {kbTab}}, {0x0A, {kbEnter}}, {0x0D, {kbEnter}}, {0x7F, {kbBack}},
    {0x1C, {0x2B1C, kbCtrlShift}}, {0x1D, {0x1B1D, kbCtrlShift}},
    {0x1E, {0x071E, kbCtrlShift}}, {0x1F, {0x0C1F, kbCtrlShift}},
};
// clang-format on

// BIOS numbers the Alt codes of the top row's keys 1 .. = on from 78h.
constexpr int kAltTopRowOffset = 0x78 - 0x02;

template <typename Entry, std::size_t N>
const Entry* Find(const Entry (&table)[N], char final) {
  for (const Entry& k : table) {
    if (k.Final == final) return &k;
  }
  return nullptr;
}

std::uint8_t ShiftStateOf(std::uint8_t modifiers) {
  std::uint8_t state = 0;
  if (modifiers & kModShift) state |= kbLeftShift;
  if (modifiers & kModCtrl) state |= kbCtrlShift;
  if (modifiers & kModAlt) state |= kbAltShift;
  return state;
}

// The modifier bits of xterm's modifier parameter (1 or none: no modifier).
std::uint8_t ModifiersOfParameter(int parameter) {
  return parameter > 1 ? static_cast<std::uint8_t>((parameter - 1) & 7) : 0;
}

// Alt wins over Ctrl over Shift, as with the BIOS.
DecodedKey Resolve(const KeyVariants& key, std::uint8_t modifiers) {
  std::uint16_t code = key.Plain;
  if ((modifiers & kModAlt) && key.Alt) {
    code = key.Alt;
  } else if ((modifiers & kModCtrl) && key.Ctrl) {
    code = key.Ctrl;
  } else if ((modifiers & kModShift) && key.Shift) {
    code = key.Shift;
  }
  return {code, ShiftStateOf(modifiers)};
}

std::optional<DecodedKey> Resolve(const FinalKey* key, std::uint8_t modifiers) {
  if (key == nullptr) return std::nullopt;
  return Resolve(key->Key, static_cast<std::uint8_t>(key->Modifiers | modifiers));
}

std::optional<DecodedKey> NumberedKey(const SequenceNumbers& numbers, const NumberFinal& final) {
  if (numbers.Count < 1 || numbers.Count > 2) return std::nullopt;
  std::uint8_t modifiers = final.Modifiers;
  if (numbers.Count == 2) modifiers |= ModifiersOfParameter(numbers.Values[1]);
  for (const NumberKey& k : kNumberKeys) {
    if (k.Number == numbers.Values[0]) return Resolve(k.Key, modifiers);
  }
  return std::nullopt;
}

}  // namespace

std::optional<SequenceNumbers> ParseNumbers(std::string_view params) {
  constexpr int kLargest = 99999;  // larger numbers mean nothing here; stop them growing
  SequenceNumbers numbers;
  if (params.empty()) return numbers;
  numbers.Count = 1;
  for (char c : params) {
    int& value = numbers.Values[static_cast<std::size_t>(numbers.Count - 1)];
    if (c >= '0' && c <= '9') {
      if (value <= kLargest) value = value * 10 + (c - '0');
    } else if (c == ';' && numbers.Count < static_cast<int>(numbers.Values.size())) {
      ++numbers.Count;
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

std::optional<DecodedKey> KeyOfChar(char32_t ch) {
  for (const ControlKey& k : kControlKeys) {
    if (k.Byte == ch) return k.Key;
  }
  if (ch >= 0x01 && ch <= 0x1A) {  // Ctrl+letter: the letter's key with its control code
    char letter = static_cast<char>('A' + ch - 1);
    return DecodedKey{static_cast<std::uint16_t>(AltLetterCode(letter) | ch), kbCtrlShift};
  }
  if (ch < 0x20) return std::nullopt;
  if (ch < 0x7F) return DecodedKey{static_cast<std::uint16_t>(UsScanCode(ch) << 8 | ch)};
  int byte = UnicodeToCp437(ch);
  if (byte < 0) return std::nullopt;
  return DecodedKey{static_cast<std::uint16_t>(byte)};
}

std::optional<DecodedKey> KeyOfAltChar(char32_t ch) {
  if (ch == ' ') return DecodedKey{kbAltSpace, kbAltShift};
  if (ch > 0x7F) return std::nullopt;
  std::uint16_t letter = AltLetterCode(static_cast<char>(ch));
  if (letter) return DecodedKey{letter, kbAltShift};
  if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '=') {
    return DecodedKey{static_cast<std::uint16_t>((UsScanCode(ch) + kAltTopRowOffset) << 8),
                      kbAltShift};
  }
  return std::nullopt;
}

std::optional<DecodedKey> KeyOfCsi(std::string_view params, char final) {
  std::optional<SequenceNumbers> numbers = ParseNumbers(params);
  if (!numbers) return std::nullopt;
  if (const NumberFinal* number = Find(kNumberFinals, final)) return NumberedKey(*numbers, *number);
  if (numbers->Count > 2) return std::nullopt;
  std::uint8_t modifiers = numbers->Count == 2 ? ModifiersOfParameter(numbers->Values[1]) : 0;
  return Resolve(Find(kCsiFinals, final), modifiers);
}

std::optional<DecodedKey> KeyOfSs3(std::string_view params, char final) {
  std::optional<SequenceNumbers> numbers = ParseNumbers(params);
  if (!numbers || numbers->Count > 2) return std::nullopt;
  std::uint8_t modifiers =
      numbers->Count > 0 ? ModifiersOfParameter(numbers->Values[numbers->Count - 1]) : 0;
  return Resolve(Find(kSs3Finals, final), modifiers);
}

std::optional<DecodedKey> KeyOfLinuxConsole(char final) {
  return Resolve(Find(kLinuxFinals, final), 0);
}

}  // namespace platform
