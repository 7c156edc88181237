/*
 * Feeds raw terminal input to KeyDecoder and compares the key and mouse events that come out with
 * the expected ones. Most tests are tables of cases that go through CheckAll to Check, which feeds
 * the bytes, flushes if the case asks for it, drains the events with Take and compares both lists
 * as text. The last tests drive the decoder by hand, because there the order of Feed, Flush and
 * Next is the point. Flush stands for the moment when the caller gives up waiting for more bytes.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/key_codes.h"

namespace platform {
namespace {

constexpr std::uint8_t kShift = kbLeftShift, kCtrl = kbCtrlShift, kAlt = kbAltShift;

// Sets no Kind, so the result is a key event only as long as that is the default of InputEvent.
InputEvent Key(std::uint16_t code, std::uint8_t shift = 0) {
  InputEvent e;
  e.KeyCode = code;
  e.ShiftState = shift;
  return e;
}

// Cells count from 0, while the terminal's reports count from 1. Buttons is the set still held
// after the event: 1 left, 2 right, 3 both.
InputEvent Mouse(InputKind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift = 0) {
  InputEvent e;
  e.Kind = kind;
  e.X = x;
  e.Y = y;
  e.Buttons = buttons;
  e.ShiftState = shift;
  return e;
}

InputEvent Down(int x, int y, std::uint8_t buttons, std::uint8_t shift = 0) {
  return Mouse(InputKind::MouseDown, x, y, buttons, shift);
}
InputEvent Up(int x, int y, std::uint8_t buttons) {
  return Mouse(InputKind::MouseUp, x, y, buttons);
}
InputEvent Move(int x, int y, std::uint8_t buttons) {
  return Mouse(InputKind::MouseMove, x, y, buttons);
}
// A notch is -1 for wheel up and 1 for wheel down.
InputEvent Wheel(int x, int y, int notch, std::uint8_t shift = 0) {
  InputEvent e = Mouse(InputKind::MouseWheel, x, y, 0, shift);
  e.Wheel = notch;
  return e;
}

// Events as text, so that a failure shows what came out.
std::string Describe(const std::vector<InputEvent>& events) {
  // Indexed by the value of InputKind, so the names must stay in the order of that enum, and a new
  // kind needs a name here before Describe may meet it.
  static const char* const kKinds[] = {"key", "down", "up", "move", "wheel", "resize", "quit"};
  std::ostringstream out;
  for (const InputEvent& e : events) {
    out << kKinds[static_cast<int>(e.Kind)] << ' ';
    // A key is compared by code and shift state alone; its mouse fields do not show, just as a
    // mouse event's KeyCode does not.
    if (e.Kind == InputKind::Key) {
      out << std::hex << e.KeyCode << std::dec;
    } else {
      out << e.X << ',' << e.Y << " buttons " << int{e.Buttons} << " wheel " << e.Wheel;
    }
    out << " shift " << int{e.ShiftState} << "; ";
  }
  return out.str();
}

// Empties the decoder's queue, so a second call without new input returns nothing.
std::vector<InputEvent> Take(KeyDecoder& decoder) {
  std::vector<InputEvent> events;
  InputEvent e;
  while (decoder.Next(e)) events.push_back(e);
  return events;
}

struct Case {
  const char* Name;
  // A std::string and not a char pointer, because one case feeds a NUL byte.
  std::string Bytes;
  std::vector<InputEvent> Expected;
  bool NeedsFlush = false;  // the input ends with a pending lone ESC or an unfinished sequence
};

std::string Printable(const std::string& bytes) {
  std::ostringstream out;
  // Unsigned, so that a byte such as C3h prints as \xc3 and not as a negative number with leading
  // f digits.
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F)
      out << c;
    else
      out << "\\x" << std::hex << int{c} << std::dec;
  }
  return out.str();
}

// Each case is fed at once and byte by byte: a sequence split across reads
// decodes the same.
void Check(const Case& c) {
  for (bool byteByByte : {false, true}) {
    SCOPED_TRACE(std::string(c.Name) + ": \"" + Printable(c.Bytes) + "\"" +
                 (byteByByte ? " byte by byte" : " at once"));
    // A new decoder for each pass: a button still held at the end of one pass would change the
    // mouse events of the next.
    KeyDecoder decoder;
    if (byteByByte) {
      for (char b : c.Bytes) decoder.Feed(std::string_view(&b, 1));
    } else {
      decoder.Feed(c.Bytes);
    }
    // Checked before the flush, so a complete sequence that leaves the decoder waiting fails even
    // if its events are right.
    EXPECT_EQ(decoder.Pending(), c.NeedsFlush);
    if (c.NeedsFlush) decoder.Flush();
    EXPECT_FALSE(decoder.Pending());
    EXPECT_EQ(Describe(Take(decoder)), Describe(c.Expected));
  }
}

void CheckAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) Check(c);
}

// The high byte is the scan code of the key on a US keyboard, the low byte the character: a is
// 0x1E61, scan code 1Eh and character 61h. A shifted character has the scan code of its key, so (
// has 0Ah, that of the 9.
TEST(KeyDecoder, PrintableCharactersWithUsScanCodes) {
  // clang-format off
  CheckAll({
      {"letter", "a", {Key(0x1E61)}},
      {"capital", "Q", {Key(0x1051)}},
      {"digit", "1", {Key(0x0231)}},
      {"shifted digit", "(", {Key(0x0A28)}},
      {"space", " ", {Key(kbSpace)}},
      {"tilde", "~", {Key(0x297E)}},
      {"backslash", "\\", {Key(0x2B5C)}},
      {"slash", "/", {Key(0x352F)}},
      {"several", "ok!", {Key(0x186F), Key(0x256B), Key(0x0221)}},
  });
  // clang-format on
}

// Characters outside ASCII come with scan code 0 and their CP437 byte, so é is 0x0082. One that
// CP437 lacks gives no event, and a lead byte without its continuation is dropped while the a
// after it still counts.
TEST(KeyDecoder, Utf8CharactersBecomeCp437) {
  // clang-format off
  CheckAll({
      {"e acute", "\xC3\xA9", {Key(0x0082)}},
      {"sharp s", "\xC3\x9F", {Key(0x00E1)}},
      {"box line", "\xE2\x94\x80", {Key(0x00C4)}},
      {"no-break space", "\xC2\xA0", {Key(0x00FF)}},
      {"euro is not in CP437", "\xE2\x82\xAC" "a", {Key(0x1E61)}},
      {"nor is a CJK character", "\xE4\xB8\xAD", {}},
      {"character cut short", "\xC3" "a", {Key(0x1E61)}},
      {"character unfinished", "\xE2\x94", {}, true},
  });
  // clang-format on
}

// Ctrl with a letter arrives as the letter's place in the alphabet, so 0Bh is Ctrl+K. Bytes 08h,
// 09h, 0Ah and 0Dh would be Ctrl+H, I, J and M, but they are taken as Backspace, Tab and Enter
// without the Ctrl state.
TEST(KeyDecoder, ControlBytes) {
  // clang-format off
  CheckAll({
      {"carriage return", "\r", {Key(kbEnter)}},
      {"line feed", "\n", {Key(kbEnter)}},
      {"delete", "\x7F", {Key(kbBack)}},
      {"backspace", "\x08", {Key(kbBack)}},
      {"tab", "\t", {Key(kbTab)}},
      {"ctrl a", "\x01", {Key(kbCtrlA, kCtrl)}},
      {"ctrl c", "\x03", {Key(kbCtrlC, kCtrl)}},
      {"ctrl k", "\x0B", {Key(kbCtrlK, kCtrl)}},
      {"ctrl z", "\x1A", {Key(kbCtrlZ, kCtrl)}},
      {"ctrl backslash", "\x1C", {Key(0x2B1C, kCtrl)}},
      {"nul", std::string(1, '\0'), {}},
  });
  // clang-format on
}

// Terminals send the same key in different forms, so Home alone has five here: ESC [ H, ESC O H,
// and the numbers 1 and 7 before a tilde, besides its modified forms below.
TEST(KeyDecoder, CursorAndEditingKeys) {
  // clang-format off
  CheckAll({
      {"up", "\x1B[A", {Key(kbUp)}},
      {"down", "\x1B[B", {Key(kbDown)}},
      {"right", "\x1B[C", {Key(kbRight)}},
      {"left", "\x1B[D", {Key(kbLeft)}},
      {"home", "\x1B[H", {Key(kbHome)}},
      {"end", "\x1B[F", {Key(kbEnd)}},
      {"ss3 up", "\x1BOA", {Key(kbUp)}},
      {"ss3 left", "\x1BOD", {Key(kbLeft)}},
      {"ss3 home", "\x1BOH", {Key(kbHome)}},
      {"ss3 end", "\x1BOF", {Key(kbEnd)}},
      {"vt home", "\x1B[1~", {Key(kbHome)}},
      {"insert", "\x1B[2~", {Key(kbIns)}},
      {"delete", "\x1B[3~", {Key(kbDel)}},
      {"vt end", "\x1B[4~", {Key(kbEnd)}},
      {"page up", "\x1B[5~", {Key(kbPgUp)}},
      {"page down", "\x1B[6~", {Key(kbPgDn)}},
      {"rxvt home", "\x1B[7~", {Key(kbHome)}},
      {"rxvt end", "\x1B[8~", {Key(kbEnd)}},
      {"shift tab", "\x1B[Z", {Key(kbShiftTab, kShift)}},
  });
  // clang-format on
}

// The number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4, so 5 is Ctrl and 6 is Ctrl
// with Shift. Where a combination has no code of its own, as with Ctrl+Up or Alt+Left, the plain
// code stays and only the shift state tells. The rxvt forms carry the modifier in the last byte
// instead: $ or a small letter after [ for Shift, ^ or a small letter after O for Ctrl.
TEST(KeyDecoder, ModifiedCursorAndEditingKeys) {
  // clang-format off
  CheckAll({
      {"ctrl left", "\x1B[1;5D", {Key(kbCtrlLeft, kCtrl)}},
      {"ctrl right", "\x1B[1;5C", {Key(kbCtrlRight, kCtrl)}},
      {"ctrl home", "\x1B[1;5H", {Key(kbCtrlHome, kCtrl)}},
      {"ctrl end", "\x1B[1;5F", {Key(kbCtrlEnd, kCtrl)}},
      {"ctrl page up", "\x1B[5;5~", {Key(kbCtrlPgUp, kCtrl)}},
      {"ctrl page down", "\x1B[6;5~", {Key(kbCtrlPgDn, kCtrl)}},
      {"ctrl up keeps up", "\x1B[1;5A", {Key(kbUp, kCtrl)}},
      {"shift up", "\x1B[1;2A", {Key(kbUp, kShift)}},
      {"shift end", "\x1B[1;2F", {Key(kbEnd, kShift)}},
      {"alt left", "\x1B[1;3D", {Key(kbLeft, kAlt)}},
      {"ctrl shift right", "\x1B[1;6C", {Key(kbCtrlRight, kCtrl | kShift)}},
      {"shift delete", "\x1B[3;2~", {Key(kbShiftDel, kShift)}},
      {"ctrl insert", "\x1B[2;5~", {Key(kbCtrlIns, kCtrl)}},
      {"shift insert", "\x1B[2;2~", {Key(kbShiftIns, kShift)}},
      {"ctrl delete", "\x1B[3;5~", {Key(kbCtrlDel, kCtrl)}},
      {"rxvt shift insert", "\x1B[2$", {Key(kbShiftIns, kShift)}},
      {"rxvt ctrl delete", "\x1B[3^", {Key(kbCtrlDel, kCtrl)}},
      {"rxvt ctrl page up", "\x1B[5^", {Key(kbCtrlPgUp, kCtrl)}},
      {"rxvt shift up", "\x1B[a", {Key(kbUp, kShift)}},
      {"rxvt ctrl left", "\x1BOd", {Key(kbCtrlLeft, kCtrl)}},
  });
  // clang-format on
}

// The numbers have gaps: F5 is 15 but F6 is 17. With two modifiers one picks the code and both
// stay in the shift state: 17;6 is F6 with 6 - 1 = 4 + 1, Ctrl and Shift, and gets the Ctrl code;
// 18;7 is F7 with 4 + 2, Ctrl and Alt, and gets the Alt code.
TEST(KeyDecoder, FunctionKeys) {
  // clang-format off
  CheckAll({
      {"ss3 f1", "\x1BOP", {Key(kbF1)}},
      {"ss3 f4", "\x1BOS", {Key(kbF4)}},
      {"vt f1", "\x1B[11~", {Key(kbF1)}},
      {"vt f3", "\x1B[13~", {Key(kbF3)}},
      {"f5", "\x1B[15~", {Key(kbF5)}},
      {"f6", "\x1B[17~", {Key(kbF6)}},
      {"f9", "\x1B[20~", {Key(kbF9)}},
      {"f10", "\x1B[21~", {Key(kbF10)}},
      {"linux f1", "\x1B[[A", {Key(kbF1)}},
      {"linux f5", "\x1B[[E", {Key(kbF5)}},
      {"shift f1", "\x1B[1;2P", {Key(kbShiftF1, kShift)}},
      {"shift f5", "\x1B[15;2~", {Key(0x5800, kShift)}},
      {"shift f10", "\x1B[21;2~", {Key(kbShiftF10, kShift)}},
      {"ctrl f1", "\x1B[1;5P", {Key(kbCtrlF1, kCtrl)}},
      {"ctrl f10", "\x1B[21;5~", {Key(kbCtrlF10, kCtrl)}},
      {"alt f2", "\x1B[1;3Q", {Key(kbAltF2, kAlt)}},
      {"alt f3", "\x1B[13;3~", {Key(kbAltF3, kAlt)}},
      {"alt f10", "\x1B[21;3~", {Key(kbAltF10, kAlt)}},
      {"ctrl wins over shift", "\x1B[17;6~", {Key(0x6300, kCtrl | kShift)}},
      {"alt wins over ctrl", "\x1B[18;7~", {Key(0x6E00, kCtrl | kAlt)}},
      {"old ss3 modifier", "\x1BO2P", {Key(kbShiftF1, kShift)}},
  });
  // clang-format on
}

// Alt arrives as ESC before the character. A capital gives the same code as the small letter and
// does not report Shift. A character without an Alt code is swallowed together with its ESC,
// including both bytes of é, so that no part of it appears as typed text.
TEST(KeyDecoder, AltKeys) {
  // clang-format off
  CheckAll({
      {"alt x", "\x1Bx", {Key(kbAltX, kAlt)}},
      {"alt shift x", "\x1BX", {Key(kbAltX, kAlt)}},
      {"alt 1", "\x1B" "1", {Key(kbAlt1, kAlt)}},
      {"alt 9", "\x1B" "9", {Key(kbAlt9, kAlt)}},
      {"alt 0", "\x1B" "0", {Key(kbAlt0, kAlt)}},
      {"alt minus", "\x1B-", {Key(kbAltMinus, kAlt)}},
      {"alt equal", "\x1B=", {Key(kbAltEqual, kAlt)}},
      {"alt space", "\x1B ", {Key(kbAltSpace, kAlt)}},
      {"alt with a character outside ASCII", "\x1B\xC3\xA9" "a", {Key(0x1E61)}},
      {"alt with punctuation", "\x1B." "a", {Key(0x1E61)}},
  });
  // clang-format on
}

// The final letters p to y stand for 0 to 9. The codes keep the keypad's own scan codes, so 1 is
// 0x4F31 here and 0x0231 from the top row; the slash and Enter are the same as on the main keys.
TEST(KeyDecoder, KeypadInApplicationMode) {
  // clang-format off
  CheckAll({
      {"0", "\x1BOp", {Key(0x5230)}}, {"1", "\x1BOq", {Key(0x4F31)}},
      {"2", "\x1BOr", {Key(0x5032)}}, {"3", "\x1BOs", {Key(0x5133)}},
      {"4", "\x1BOt", {Key(0x4B34)}}, {"5", "\x1BOu", {Key(0x4C35)}},
      {"6", "\x1BOv", {Key(0x4D36)}}, {"7", "\x1BOw", {Key(0x4737)}},
      {"8", "\x1BOx", {Key(0x4838)}}, {"9", "\x1BOy", {Key(0x4939)}},
      {".", "\x1BOn", {Key(0x532E)}}, {"+", "\x1BOk", {Key(0x4E2B)}},
      {"-", "\x1BOm", {Key(0x4A2D)}}, {"*", "\x1BOj", {Key(0x372A)}},
      {"/", "\x1BOo", {Key(0x352F)}}, {"enter", "\x1BOM", {Key(kbEnter)}},
  });
  // clang-format on
}

// The a after some sequences shows that decoding resumes right behind the final byte; a sequence
// given up too early would leave its rest as typed characters. ESC or a control byte inside a
// sequence ends it and is then decoded itself.
TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  // clang-format off
  CheckAll({
      {"unknown number", "\x1B[99~" "a", {Key(0x1E61)}},
      {"f11", "\x1B[23~", {}},
      {"device attributes", "\x1B[?1;2c" "a", {Key(0x1E61)}},
      {"paste start", "\x1B[200~", {}},
      {"too many numbers", "\x1B[1;2;3;4;5A", {}},
      {"unknown final", "\x1B[1;5x", {}},
      {"intermediate byte", "\x1B[2 q" "a", {Key(0x1E61)}},
      {"unknown ss3", "\x1BOz", {}},
      {"unknown linux", "\x1B[[Z", {}},
      {"longer than any known", "\x1B[" + std::string(100, '1') + "~a", {Key(0x1E61)}},
      {"esc cuts a sequence short", "\x1B[1;5\x1B[A", {Key(kbUp)}},
      {"a control byte cuts it short", "\x1B[1\r", {Key(kbEnter)}},
  });
  // clang-format on
}

// ESC may be the key or the start of a sequence, and ESC O may be Alt+Shift+O or the start of a
// function key, so the decoder holds them until more bytes or a flush decide. A second ESC settles
// the first one as a key. Unfinished sequences that can be no key give nothing on a flush.
TEST(KeyDecoder, EscapeKey) {
  // clang-format off
  CheckAll({
      {"lone esc", "\x1B", {Key(kbEsc)}, true},
      {"after a key", "a\x1B", {Key(0x1E61), Key(kbEsc)}, true},
      {"esc before a sequence", "\x1B\x1B[A", {Key(kbEsc), Key(kbUp)}},
      {"two escs", "\x1B\x1B", {Key(kbEsc), Key(kbEsc)}, true},
      {"esc O alone is alt shift o", "\x1BO", {Key(kbAltO, kAlt)}, true},
      {"unfinished csi", "\x1B[", {}, true},
      {"unfinished csi with numbers", "\x1B[1;5", {}, true},
      {"unfinished linux", "\x1B[[", {}, true},
      {"unfinished mouse", "\x1B[M !", {}, true},
  });
  // clang-format on
}

// The three numbers are button, column and row; a final M is a press or motion, m a release. The
// button's low two bits are 0 left, 1 middle, 2 right, 3 none, plus 4 Shift, 8 Alt, 16 Ctrl, 32
// motion and 64 wheel, so 10 is Alt with the right button. The decoder remembers the held buttons:
// after both are down, releasing the left leaves 2, and a release of one not held gives no event.
TEST(KeyDecoder, SgrMouse) {
  // clang-format off
  CheckAll({
      {"left press and release", "\x1B[<0;10;5M\x1B[<0;10;5m", {Down(9, 4, 1), Up(9, 4, 0)}},
      {"drag", "\x1B[<0;1;1M\x1B[<32;2;1M\x1B[<32;3;2M\x1B[<0;3;2m",
       {Down(0, 0, 1), Move(1, 0, 1), Move(2, 1, 1), Up(2, 1, 0)}},
      {"right", "\x1B[<2;80;25M\x1B[<2;80;25m", {Down(79, 24, 2), Up(79, 24, 0)}},
      {"both buttons", "\x1B[<0;5;5M\x1B[<2;5;5M\x1B[<0;5;5m\x1B[<2;5;5m",
       {Down(4, 4, 1), Down(4, 4, 3), Up(4, 4, 2), Up(4, 4, 0)}},
      {"motion without buttons", "\x1B[<35;7;8M", {Move(6, 7, 0)}},
      {"middle button", "\x1B[<1;3;3M\x1B[<1;3;3m", {}},
      {"wheel up and down", "\x1B[<64;3;3M\x1B[<65;3;3M", {Wheel(2, 2, -1), Wheel(2, 2, 1)}},
      {"wheel with shift", "\x1B[<68;1;1M", {Wheel(0, 0, -1, kShift)}},
      {"wheel sideways", "\x1B[<66;1;1M\x1B[<67;1;1M", {}},
      {"shift", "\x1B[<4;1;1M", {Down(0, 0, 1, kShift)}},
      {"ctrl", "\x1B[<16;1;1M", {Down(0, 0, 1, kCtrl)}},
      {"alt", "\x1B[<10;1;1M", {Down(0, 0, 2, kAlt)}},
      {"large cell", "\x1B[<0;300;120M", {Down(299, 119, 1)}},
      {"release of a button not held", "\x1B[<0;1;1m", {}},
      {"too few numbers", "\x1B[<0;1M", {}},
  });
  // clang-format on
}

// Button, column and row are one byte each with 32 added: in "+% they are 34, 43 and 37, so button
// 2 at column 11, row 5, which is cell 10,4. Bytes FFh and 80h give cells 222 and 95 and must not
// be read as UTF-8. A release is button 3 and does not say which one, so it clears all.
TEST(KeyDecoder, X10Mouse) {
  // clang-format off
  CheckAll({
      {"press and release", "\x1B[M !!\x1B[M#!!", {Down(0, 0, 1), Up(0, 0, 0)}},
      {"right press", "\x1B[M\"+%", {Down(10, 4, 2)}},
      {"drag", "\x1B[M !!\x1B[M@\"!\x1B[M#\"!", {Down(0, 0, 1), Move(1, 0, 1), Up(1, 0, 0)}},
      {"cells past 94 use high bytes", "\x1B[M \xFF\x80", {Down(222, 95, 1)}},
      {"then a key", "\x1B[M !!a", {Down(0, 0, 1), Key(0x1E61)}},
      {"wheel", "\x1B[M`!!", {Wheel(0, 0, -1)}},
  });
  // clang-format on
}

TEST(KeyDecoder, LoneEscWaitsForFlush) {
  KeyDecoder decoder;
  decoder.Feed("\x1B");
  EXPECT_TRUE(Take(decoder).empty());
  EXPECT_TRUE(decoder.Pending());
  // Pending tells of bytes held back, Ready of events to fetch; a lone ESC is the first without
  // the second.
  EXPECT_FALSE(decoder.Ready());
  decoder.Flush();
  EXPECT_EQ(Describe(Take(decoder)), Describe({Key(kbEsc)}));
}

TEST(KeyDecoder, FlushDropsAnUnfinishedSequenceAndStartsAfresh) {
  KeyDecoder decoder;
  decoder.Feed("\x1B[1;");
  decoder.Flush();
  // Joined to the bytes before the flush this would be Ctrl+Up; now it must come out as a typed 5
  // and A.
  decoder.Feed("5A");
  EXPECT_EQ(Describe(Take(decoder)), Describe({Key(0x0635), Key(0x1E41)}));
}

TEST(KeyDecoder, FlushWithNothingPendingDoesNothing) {
  KeyDecoder decoder;
  decoder.Feed("\x1B[A");
  // The sequence is complete and its event already queued; a flush must not discard it.
  decoder.Flush();
  EXPECT_EQ(Describe(Take(decoder)), Describe({Key(kbUp)}));
}

}  // namespace
}  // namespace platform
