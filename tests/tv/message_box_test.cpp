// Message boxes: the command of the button pressed, the title by kind, the
// button row and the text laid out in the box (centred lines, breaks, wrapping).
#include "tv/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tv/control_fixture.h"

namespace {

using platform::kbAltN, platform::kbEnter, platform::kbEsc, platform::kbSpace, platform::kbTab;

// Runs message boxes in a scripted application and checks both the command they return and their
// picture. The call is modal and returns only when the box closes, so keys and clicks are queued
// in input beforehand or pushed by the app's OnIdle hook while the box waits. BoxRows uses that
// hook to copy the screen and then close the box; the layout tests compare the copied rows,
// counted from the top frame as row 0.
class MessageBoxTest : public TvTest {
 protected:
  // Shows a box with text and options, and takes the screen rows of the box
  // (40 x 9 centred on the 80 x 23 desktop: screen columns 20-59, rows 8-16)
  // while it waits; then Enter closes it.
  std::vector<std::string> BoxRows(const std::string& text, std::uint16_t options) {
    std::vector<std::string> rows;
    app.OnIdle = [&] {
      // Idle may run again before the box is gone; only the first pass takes rows and pushes
      // Enter, so no spare key is left for the next box.
      if (!rows.empty()) return;
      for (int y = kTop; y < kTop + 9; ++y) rows.push_back(Row(y).substr(kLeft, 40));
      input.PushKey(kbEnter);
    };
    MessageBox(text, options);
    return rows;
  }
  // The text area of a box row: box columns 3 to 37.
  static std::string TextOf(const std::string& row) { return row.substr(3, 35); }

  // 40 columns out of 80 leave 20 on each side; 9 rows out of 23 leave 7 above, and the desktop
  // itself starts at screen row 1, which gives 8.
  static constexpr int kLeft = 20, kTop = 8;
  TScriptApp app;
};

TEST_F(MessageBoxTest, ReturnsTheCommandOfTheButtonPressed) {
  struct Case {
    const char* name;
    std::uint16_t options;
    std::vector<std::uint16_t> keys;
    std::uint16_t result;
  };
  // clang-format off
  const Case cases[] = {
      {"Enter presses OK", mfInformation | mfOKButton, {kbEnter}, cmOK},
      {"Esc cancels", mfWarning | mfOKCancel, {kbEsc}, cmCancel},
      {"Esc cancels a box without a Cancel button", mfError | mfOKButton, {kbEsc}, cmCancel},
      {"the first button is the default", mfConfirmation | mfYesNoCancel, {kbEnter}, cmYes},
      {"Alt+N", mfConfirmation | mfYesNoCancel, {kbAltN}, cmNo},
      {"the plain letter", mfConfirmation | mfYesNoCancel, {'n'}, cmNo},
      {"Tab then Enter", mfConfirmation | mfYesNoCancel, {kbTab, kbEnter}, cmNo},
      {"Tab twice then Space", mfConfirmation | mfYesNoCancel, {kbTab, kbTab, kbSpace}, cmCancel},
      {"Tab then Enter in OK/Cancel", mfWarning | mfOKCancel, {kbTab, kbEnter}, cmCancel},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint16_t k : c.keys) input.PushKey(k);
    EXPECT_EQ(MessageBox("Question", c.options), c.result);
    // The box must use up its whole script: a key left over would be read by the next case's box.
    EXPECT_TRUE(input.Empty());
  }
}

// The click lands at box column 15 + 4 = 19, inside the No button, which covers columns 15 to 24
// with its shadow.
TEST_F(MessageBoxTest, AClickOnAButtonPressesIt) {
  // Yes, No and Cancel start at box columns 3, 15 and 27 in box row 6.
  input.PushMouse(platform::InputKind::MouseDown, kLeft + 15 + 4, kTop + 6, platform::mbLeftButton);
  input.PushMouse(platform::InputKind::MouseUp, kLeft + 15 + 4, kTop + 6, 0);
  EXPECT_EQ(MessageBox("Question", mfConfirmation | mfYesNoCancel), cmNo);
}

TEST_F(MessageBoxTest, TheTitleNamesTheKind) {
  struct Case {
    std::uint16_t kind;
    const char* title;
  };
  for (Case c : {Case{mfWarning, " Warning "}, Case{mfError, " Error "},
                 Case{mfInformation, " Information "}, Case{mfConfirmation, " Confirm "}}) {
    std::vector<std::string> rows = BoxRows("text", c.kind | mfOKButton);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_NE(rows[0].find(c.title), std::string::npos) << rows[0];
  }
}

TEST_F(MessageBoxTest, ButtonsAreCentredInTheRowAboveTheFrame) {
  // A button takes 10 columns with its shadow. One alone starts at (40 - 10) / 2 = 15; three with
  // gaps of 2 take 34 and start at (40 - 34) / 2 = 3, then 15 and 27.
  std::vector<std::string> one = BoxRows("text", mfError | mfOKButton);
  EXPECT_EQ(one[6].substr(15, 10), "    OK   \xDC");
  EXPECT_EQ(one[7].substr(15, 10), "  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");

  std::vector<std::string> three = BoxRows("text", mfConfirmation | mfYesNoCancel);
  EXPECT_EQ(three[6].substr(3, 10), "   Yes   \xDC");
  EXPECT_EQ(three[6].substr(15, 10), "    No   \xDC");
  EXPECT_EQ(three[6].substr(27, 10), "  Cancel \xDC");
}

TEST_F(MessageBoxTest, TheTextIsLaidOutInTheBox) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> rows;  // box rows 2 to 5, columns 3 to 37
  };
  const std::string blank(35, ' ');
  auto centred = [](const std::string& s) {
    // An odd blank goes to the right: "File" gets (35 - 4) / 2 = 15 blanks before it and 16 after.
    std::size_t left = (35 - s.size()) / 2;
    return std::string(left, ' ') + s + std::string(35 - left - s.size(), ' ');
  };
  auto leftJust = [](const std::string& s) { return s + std::string(35 - s.size(), ' '); };
  // "Unable to write the configuration" has 33 characters, and " file" would make it 38, more than
  // the 35 columns, so the line breaks before that word.
  const Case cases[] = {
      {"centred lines",
       CentredLines({"File", "not found"}),
       {centred("File"), centred("not found"), blank, blank}},
      {"an empty centred line",
       CentredLines({"Can`t find S12-Zentrix", "", "Please check"}),
       {centred("Can`t find S12-Zentrix"), blank, centred("Please check"), blank}},
      {"0Dh alone breaks without centring",
       "first\rsecond",
       {leftJust("first"), leftJust("second"), blank, blank}},
      {"a long line wraps at words",
       "Unable to write the configuration file KORVELT.CFG",
       {leftJust("Unable to write the configuration"), leftJust("file KORVELT.CFG"), blank, blank}},
      {"a long centred line wraps into centred rows",
       "\003Unable to write the configuration file KORVELT.CFG",
       {centred("Unable to write the configuration"), centred("file KORVELT.CFG"), blank, blank}},
      {"text beyond the fourth row is cut",
       "1\r2\r3\r4\r5",
       {leftJust("1"), leftJust("2"), leftJust("3"), leftJust("4")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows = BoxRows(c.text, mfError | mfOKButton);
    ASSERT_EQ(rows.size(), 9u);
    for (int y = 0; y < 4; ++y)
      EXPECT_EQ(TextOf(rows[static_cast<std::size_t>(y + 2)]), c.rows[static_cast<std::size_t>(y)])
          << "row " << y;
  }
}

TEST_F(MessageBoxTest, CentredLinesMarksEachLine) {
  // The marker stands before each line, an empty one too, and 0Dh only between lines. The literal
  // is split because "\x03a" would be read as the single hex escape 3Ah, and "\x03bc" would take
  // in its letters likewise.
  EXPECT_EQ(CentredLines({"a", "", "bc"}),
            "\x03"
            "a\r\x03\r\x03"
            "bc");
  // No lines give no text, not even a marker.
  EXPECT_EQ(CentredLines({}), "");
}

TEST_F(MessageBoxTest, MessageBoxRectUsesTheGivenBounds) {
  std::vector<std::string> rows;
  app.OnIdle = [&] {
    if (!rows.empty()) return;
    rows = {Row(3), Row(4), Row(5)};
    input.PushKey(kbEsc);
  };
  // Desktop row 1 is screen row 2; the text row 2 of the box is screen row 4.
  EXPECT_EQ(MessageBoxRect(TRect(0, 1, 30, 10),
                           "\x03"
                           "Hi",
                           mfInformation | mfOKButton),
            cmCancel);
  ASSERT_EQ(rows.size(), 3u);
  // The box is 30 wide, so its text area has 25 columns: "Hi" gets (25 - 2) / 2 = 11 blanks on the
  // left and 12 on the right.
  EXPECT_EQ(rows[1].substr(3, 25), std::string(11, ' ') + "Hi" + std::string(12, ' '));
}

}  // namespace
