// Buttons: every way of pressing one (hot key, plain letter in post-process,
// Enter for the default, Space when focused, a click on the face), the default
// role moving to the focused button, disabled commands, and the drawing.
#include "tv/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/tv/control_fixture.h"
#include "tv/app_palette.h"
#include "tv/input_line.h"

namespace {

using platform::InputKind;
using platform::kbAltN, platform::kbEnter, platform::kbEsc, platform::kbShiftTab, platform::kbSpace;

// Feeds scripted keys and mouse events to a dialog with an input line and two buttons, then checks
// the command that comes out or the cells on screen. Run executes the dialog modally and returns
// the command that ended it, so its input is queued beforehand or pushed from OnIdle. Key hands
// one event straight to the application, and TakeCommand then reads what the button queued. The
// drawing tests read characters and attributes through ButtonRow and AttrIn, which take
// coordinates relative to a button.
constexpr std::uint16_t kKeyN = 'n';

// Application palette entries of the grey dialog's buttons.
std::uint8_t AppColor(int entry) { return AppColorPalette()[entry]; }
constexpr int kNormal = 41, kDefault = 42, kSelected = 43, kDisabled = 44, kShortcut = 45,
              kShadow = 46;

class ButtonTest : public ControlTest {
 protected:
  ButtonTest() { Build(); }

  // On the desktop: an input line and the buttons No and Yes (default), Yes
  // focused and in front, so that Shift+Tab goes to No and only the cmGrabDefault
  // broadcast keeps Yes from taking Enter.
  void Build() {
    // The dialog is either the one the base constructor made or the one left by the preceding
    // table case. The new one gets new controls, so line, yes and no have to be reassigned
    // together with it.
    delete dialog;
    dialog = new TDialog(TRect(0, 0, 40, 12), "Buttons");
    line = new TInputLine(TRect(2, 6, 20, 7), 10);
    yes = new TButton(TRect(2, 2, 12, 4), "~Y~es", cmYes, bfDefault);
    no = new TButton(TRect(14, 2, 24, 4), "~N~o", cmNo, bfNormal);
    dialog->Insert(line);
    dialog->Insert(no);
    dialog->Insert(yes);
    yes->Select();
    Show();
  }
  std::string ButtonRow(const TButton& b, int y) const {
    TPoint p = At(b, 0, y);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(b.Size.x));
  }
  std::uint8_t AttrIn(const TButton& b, int x, int y) const {
    TPoint p = At(b, x, y);
    return AttrAt(p.x, p.y);
  }

  TInputLine* line = nullptr;
  TButton* yes = nullptr;
  TButton* no = nullptr;
};

TEST_F(ButtonTest, EachWayOfPressingEndsTheDialogWithThatButtonsCommand) {
  struct Case {
    const char* name;
    // Called after Build. The lambdas reach line and no through the captured this pointer, so they
    // see the controls of the current dialog, not those that existed when the table was built.
    std::function<void()> script;
    // Where no press is expected the script finishes with Esc, so that the modal loop ends with
    // cmCancel instead of running out of input.
    std::uint16_t result;
  };
  // clang-format off
  const Case cases[] = {
      {"Alt+hot letter", [&] { PushKeys({kbAltN}); }, cmNo},
      {"plain hot letter while a button has the focus", [&] { PushKeys({kKeyN}); }, cmNo},
      {"Enter presses the default button", [&] { PushKeys({kbEnter}); }, cmYes},
      {"Enter in an input line presses the default button", [&] { line->Select(); PushKeys({kbEnter}); }, cmYes},
      {"Space presses the focused button", [&] { PushKeys({kbShiftTab, kbSpace}); }, cmNo},
      {"the focused button takes over the default role", [&] { PushKeys({kbShiftTab, kbEnter}); }, cmNo},
      {"a click on the face", [&] { PushClick(At(*no, 3, 0)); }, cmNo},
      {"a click on the shadow column does nothing", [&] { PushClick(At(*no, 9, 0)); PushKeys({kbEsc}); }, cmCancel},
      {"a click on the shadow row does nothing", [&] { PushClick(At(*no, 4, 1)); PushKeys({kbEsc}); }, cmCancel},
      {"moving off the button before the release takes the press back",
       [&] {
         // Column 3 of No is dialog column 17. Moving 20 to the right reaches column 37, beyond
         // the button's last column 23 but still inside the 40-column dialog.
         TPoint p = At(*no, 3, 0);
         input.PushMouse(InputKind::MouseDown, p.x, p.y, platform::mbLeftButton);
         input.PushMouse(InputKind::MouseMove, p.x + 20, p.y, platform::mbLeftButton);
         input.PushMouse(InputKind::MouseUp, p.x + 20, p.y, 0);
         PushKeys({kbEsc});
       },
       cmCancel},
      {"a plain letter goes into a focused input line", [&] { line->Select(); PushKeys({kKeyN, kbEsc}); }, cmCancel},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    c.script();
    EXPECT_EQ(Run(), c.result);
    // Leftover input would mean that the dialog ended before its script did, for example on the
    // mouse press without waiting for the release.
    EXPECT_TRUE(input.Empty());
  }
}

TEST_F(ButtonTest, PressPutsACommandEventOrWithBroadcastTellsTheOwner) {
  struct TListener : TView {
    // The mask limits the listener to broadcasts, so its handler can test the command without
    // looking at e.what.
    TListener() : TView(TRect(0, 0, 1, 1)) { EventMask = evBroadcast; }
    void HandleEvent(TEvent& e) override {
      if (e.message.command == 1000) {
        Heard = e.message.command;
        From = e.message.infoPtr;
      }
    }
    std::uint16_t Heard = 0;
    void* From = nullptr;
  };
  auto* listener = new TListener;
  auto* tell = new TButton(TRect(26, 2, 36, 4), "~T~ell", 1000, bfBroadcast);
  dialog->Insert(listener);
  dialog->Insert(tell);

  Key(platform::kbAltT);
  EXPECT_EQ(listener->Heard, 1000);
  EXPECT_EQ(listener->From, tell);
  EXPECT_EQ(TakeCommand(), 0) << "a broadcasting button puts no event";

  Key(kbAltN);
  void* from = nullptr;
  EXPECT_EQ(TakeCommand(&from), cmNo);
  EXPECT_EQ(from, no);
}

TEST_F(ButtonTest, ADisabledCommandGreysTheButtonAndNothingPressesIt) {
  TView::DisableCommand(cmNo);
  TView::DisableCommand(cmYes);
  // Building after the commands are off covers buttons that start out disabled; a change under
  // existing buttons is tested separately.
  Build();
  EXPECT_TRUE(no->GetState(sfDisabled));
  EXPECT_TRUE(yes->GetState(sfDisabled));
  // Alt+N, the plain n and the click would give cmNo, and Enter cmYes, so a result of cmCancel
  // shows that the dialog got as far as Esc.
  PushKeys({kbAltN, kKeyN, kbEnter});
  PushClick(At(*no, 3, 0));
  PushKeys({kbEsc});
  EXPECT_EQ(Run(), cmCancel);
}

TEST_F(ButtonTest, FollowsTheCommandSetWhenItChanges) {
  TView::DisableCommand(cmNo);
  // The button is checked after an idle call, which the test makes itself because no modal loop is
  // running.
  app.Idle();
  EXPECT_TRUE(no->GetState(sfDisabled));
  EXPECT_EQ(AttrIn(*no, 5, 0), AppColor(kDisabled));
  Key(kbAltN);
  EXPECT_EQ(TakeCommand(), 0);

  TView::EnableCommand(cmNo);
  app.Idle();
  EXPECT_FALSE(no->GetState(sfDisabled));
  Key(kbAltN);
  EXPECT_EQ(TakeCommand(), cmNo);
}

TEST_F(ButtonTest, DrawsTheCentredTitleAndItsShadow) {
  auto* left = new TButton(TRect(26, 2, 36, 4), "~L~eft", 1000, bfLeftJust);
  dialog->Insert(left);
  // The button is 10 columns wide. Its face covers columns 1 to 8, with Yes at 3 to 5, and columns
  // 0 and 9 have the shadow's colour.
  EXPECT_EQ(ButtonRow(*yes, 0), "   Yes   \xDC");
  EXPECT_EQ(ButtonRow(*yes, 1), "  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
  EXPECT_EQ(ButtonRow(*left, 0), "  Left   \xDC");
  EXPECT_EQ(AttrIn(*yes, 0, 0), AppColor(kShadow));
  EXPECT_EQ(AttrIn(*yes, 9, 0), AppColor(kShadow));
  EXPECT_EQ(AttrIn(*yes, 5, 1), AppColor(kShadow));
  EXPECT_EQ(AttrIn(*yes, 3, 0), AppColor(kShortcut)) << "the hot letter";
}

TEST_F(ButtonTest, TheColourShowsWhichButtonIsFocusedAndWhichIsTheDefault) {
  line->Select();
  // Column 7 is a blank face cell to the right of both titles, so it shows the face colour without
  // the hot letter or the shadow.
  EXPECT_EQ(AttrIn(*yes, 7, 0), AppColor(kDefault));
  EXPECT_EQ(AttrIn(*no, 7, 0), AppColor(kNormal));

  no->Select();
  EXPECT_EQ(AttrIn(*no, 7, 0), AppColor(kSelected));
  EXPECT_EQ(AttrIn(*yes, 7, 0), AppColor(kNormal)) << "No took the default role";
  EXPECT_FALSE(yes->AmDefault);

  // Focus on a control that is no button gives the default role back to Yes, the button made with
  // bfDefault.
  line->Select();
  EXPECT_TRUE(yes->AmDefault);
  EXPECT_FALSE(no->AmDefault);
  EXPECT_EQ(AttrIn(*yes, 7, 0), AppColor(kDefault));
}

TEST_F(ButtonTest, HeldDownTheButtonShowsPressedUntilReleased) {
  TPoint p = At(*no, 3, 0);
  input.PushMouse(InputKind::MouseDown, p.x, p.y, platform::mbLeftButton);
  std::string top, bottom;
  std::uint8_t leftCell = 0;
  app.OnIdle = [&] {
    // The first idle call takes the picture and queues the release; later calls must not queue
    // another one.
    if (!top.empty()) return;
    top = ButtonRow(*no, 0);
    bottom = ButtonRow(*no, 1);
    leftCell = AttrIn(*no, 1, 0);
    input.PushMouse(InputKind::MouseUp, p.x, p.y, 0);
  };
  EXPECT_EQ(Run(), cmNo);
  // Released, the title starts at column 4; pressed, it starts at 5, and the shadow characters at
  // the right and below are gone.
  EXPECT_EQ(top, "     No   ");
  EXPECT_EQ(bottom, "          ");
  EXPECT_EQ(leftCell, AppColor(kShadow)) << "the face moved right";
}

}  // namespace
