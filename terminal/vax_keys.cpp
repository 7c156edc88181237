/*
 * Finds the escape sequence for a key by its scan code in two constant tables. In VAX mode
 * TranslateVax uses VaxKeySequence for keys without a character, and KeypadSequence for the others
 * while the keypad is in application mode. The views returned point to string literals, so they
 * stay valid.
 */
#include "terminal/vax_keys.h"

#include <algorithm>
#include <iterator>

namespace {

struct TVaxKey {
  std::uint8_t Scan;
  std::string_view Normal;
  std::string_view Application;  // empty: the same as Normal
};

// The numbers skip 22, 27 and 30, so an entry cannot be worked out by counting on. Scan code 0x58
// has no entry and sends nothing.
constexpr TVaxKey kVaxKeys[] = {
    {0x54, "\x1BOP", {}},        // Shift+F1
    {0x55, "\x1BOQ", {}},        // Shift+F2
    {0x56, "\x1BOR", {}},        // Shift+F3
    {0x57, "\x1BOS", {}},        // Shift+F4
    {0x59, "\x1B[17~", {}},      // Shift+F6
    {0x5A, "\x1B[18~", {}},      // Shift+F7
    {0x5B, "\x1B[19~", {}},      // Shift+F8
    {0x5C, "\x1B[20~", {}},      // Shift+F9
    {0x5D, "\x1B[21~", {}},      // Shift+F10
    {0x5E, "\x1B[23~", {}},      // Ctrl+F1
    {0x5F, "\x1B[24~", {}},      // Ctrl+F2
    {0x60, "\x1B[25~", {}},      // Ctrl+F3
    {0x61, "\x1B[26~", {}},      // Ctrl+F4
    {0x62, "\x1B[28~", {}},      // Ctrl+F5
    {0x63, "\x1B[29~", {}},      // Ctrl+F6
    {0x64, "\x1B[31~", {}},      // Ctrl+F7
    {0x65, "\x1B[32~", {}},      // Ctrl+F8
    {0x66, "\x1B[33~", {}},      // Ctrl+F9
    {0x67, "\x1B[34~", {}},      // Ctrl+F10
    {0x48, "\x1B[A", "\x1BOA"},  // Up
    {0x50, "\x1B[B", "\x1BOB"},  // Down
    {0x4D, "\x1B[C", "\x1BOC"},  // Right
    {0x4B, "\x1B[D", "\x1BOD"},  // Left
    {0x47, "\x1B[1~", {}},       // Home
    {0x52, "\x1B[2~", {}},       // Ins
    {0x53, "\x1B[3~", {}},       // Del
    {0x4F, "\x1B[4~", {}},       // End
    {0x49, "\x1B[5~", {}},       // PgUp
    {0x51, "\x1B[6~", {}},       // PgDn
};

struct TKeypadKey {
  std::uint8_t Scan;
  std::string_view Sequence;
};

// Codes such as 0x48 are in both tables: Up when the key has no character, keypad 8 when it has
// one. Text from SendText carries scan code 0, which matches no entry, so its digits stay digits.
constexpr TKeypadKey kKeypadKeys[] = {
    {0x52, "\x1BOp"},  // 0
    {0x4F, "\x1BOq"},  // 1
    {0x50, "\x1BOr"},  // 2
    {0x51, "\x1BOs"},  // 3
    {0x4B, "\x1BOt"},  // 4
    {0x4C, "\x1BOu"},  // 5
    {0x4D, "\x1BOv"},  // 6
    {0x47, "\x1BOw"},  // 7
    {0x48, "\x1BOx"},  // 8
    {0x49, "\x1BOy"},  // 9
    {0x4A, "\x1BOm"},  // minus
    {0x37, "\x1BOl"},  // star
    {0x53, "\x1BOn"},  // period
    {0x4E, "\x1BOM"},  // plus
};

template <class Table>
auto FindScan(const Table& table, std::uint8_t scan) {
  // Gives the table's end when nothing matches, so callers must compare before they dereference.
  return std::find_if(std::begin(table), std::end(table),
                      [scan](const auto& key) { return key.Scan == scan; });
}

}  // namespace

std::string_view VaxKeySequence(std::uint8_t scan, bool cursorKeyAppMode) {
  auto key = FindScan(kVaxKeys, scan);
  if (key == std::end(kVaxKeys)) return {};
  // Up gives ESC O A in application mode, but Home, with no second form, gives ESC [1~ in both.
  return cursorKeyAppMode && !key->Application.empty() ? key->Application : key->Normal;
}

std::string_view KeypadSequence(std::uint8_t scan) {
  auto key = FindScan(kKeypadKeys, scan);
  // An empty result makes TranslateVax go on to the plain character.
  return key == std::end(kKeypadKeys) ? std::string_view{} : key->Sequence;
}
