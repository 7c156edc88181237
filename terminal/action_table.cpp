/*
 * Turns an action code into a handler call through two 256-entry tables, built at compile time
 * from the short lists below. ApplyAction indexes both with screen.Step.Action: one tells whether
 * a pending wrap is dropped first, the other which function runs. A new code needs an entry in
 * kActionEntries, and one in kCursorActions too if it has to cancel the wrap.
 */
#include <array>
#include <cstdint>

#include "terminal/action_handlers.h"
#include "terminal/actions.h"
#include "terminal/print_char.h"
#include "terminal/vt52_address.h"

namespace {

using THandler = void (*)(TTermScreen&);

struct TActionEntry {
  std::uint8_t Code;
  THandler Handler;
};

// The order of the entries is free, but a code listed twice would get the handler of its later
// entry.
constexpr TActionEntry kActionEntries[] = {
    {0, PrintChar},
    {160, RegionIndex},
    {161, RegionReverseIndex},
    {162, RegionNextLine},
    {163, RegionCursorDown},
    {164, RegionCursorUp},
    {165, EraseInDisplay},
    {166, OriginCursorPosition},
    {167, DesignateG0<3>},
    {168, DesignateG1<3>},
    {169, DesignateG0<4>},
    {170, DesignateG1<4>},
    {176, SaveCursorState},
    {177, RestoreCursorState},
    {178, OriginStatusReport},
    {179, TerminalParameters},
    {180, IndexOrLeft},
    {kActDirectAddress, DirectCursorAddress},
    {182, Identify},
    {183, ConfidenceTest},
    {172, StatusAnswer},
    {173, PrinterControl},
    {174, ResetPrivateMode},
    {175, SetPrivateMode},
    {187, AlignmentTest},
    {192, RegionInsertLines},
    {193, RegionDeleteLines},
    {194, InsertChars},
    {195, DeleteChars},
    {196, ResetModes},
    {197, SetModes},
    {188, DoubleWidth},
    {189, SingleWidth},
    {190, DoubleWidth},
    {191, DoubleWidth},
    {205, DesignateG1<2>},
    {206, DesignateG1<0>},
    {207, DesignateG1<1>},
    {221, DesignateG0<2>},
    {222, DesignateG0<0>},
    {223, DesignateG0<1>},
    {224, InsertLine},
    {225, DeleteLine},
    {226, SetMargins},
    {229, ResetMode},
    {230, SetMode},
    {231, StatusReport},
    {232, CursorLeft},
    {233, CursorRight},
    {234, CursorDown},
    {235, CursorUp},
    {237, ClearTabStops},
    {238, EraseDisplay},
    {239, EraseLine},
    {240, SelectRendition},
    {241, CursorPosition},
    {242, LeaveVt52},
    {243, Reset},
    {244, DeviceAttributes},
    {245, HomeOrTabStop},
    {248, KeypadNumeric},
    {249, KeypadApplication},
    {250, RestoreCursor},
    {251, SaveCursor},
    {252, NextLine},
    {253, ScrollDown},
    {254, ScrollUp},
};

// The actions that place the cursor or edit the row at it; they cancel a
// pending wrap, also when the cursor ends where it was.
constexpr std::uint8_t kCursorActions[] = {160, 161, 162, 163, 164, 166, 180, 192,
                                           193, 194, 195, 226, 232, 233, 234, 235,
                                           241, 245, 250, 252, 253, 254, 177};

constexpr std::array<bool, 256> kPlacesCursor = [] {
  std::array<bool, 256> table{};
  for (std::uint8_t code : kCursorActions) table[code] = true;
  return table;
}();

void NoEffect(TTermScreen&) {}

constexpr std::array<THandler, 256> kHandlers = [] {
  std::array<THandler, 256> table{};
  // Filled first, so that a code without an entry, such as 1 or 255, calls an empty function and
  // not a null pointer.
  table.fill(NoEffect);
  for (const TActionEntry& e : kActionEntries) table[e.Code] = e.Handler;
  return table;
}();

}  // namespace

void ApplyAction(TTermScreen& screen) {
  // Has to come before the handler: 177 puts back the saved WrapPending, which clearing afterwards
  // would lose. Codes 0 and 176 are not in the list, so printing and saving the cursor state still
  // find the flag as it was.
  if (kPlacesCursor[screen.Step.Action]) screen.WrapPending = false;
  kHandlers[screen.Step.Action](screen);
}
