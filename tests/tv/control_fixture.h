// A fixture for the dialog-control tests: a test application whose idle hook
// can look at the screen while a modal loop runs and script more input, and a
// dialog at the desktop's top-left corner for the controls under test.
#pragma once
#include <functional>
#include <initializer_list>

#include "tests/tv/test_app.h"
#include "tests/tv/tv_fixture.h"
#include "tv/dialog.h"

class TScriptApp : public TTestApp {
 public:
  // Runs OnIdle each time the loop runs out of input. A loop still waiting
  // after many idle calls is a test fault: every loop is told to end (mouse
  // tracking ends too), so that the test fails instead of hanging.
  void Idle() override {
    TTestApp::Idle();
    if (OnIdle) OnIdle();
    if (IdleCalls > kIdleLimit && !TGroup::QuitAll) {
      ADD_FAILURE() << "the script ran out while a loop still waited";
      TGroup::QuitAll = true;
    }
  }
  std::function<void()> OnIdle;
  static constexpr int kIdleLimit = 50;
};

class ControlTest : public TvTest {
 protected:
  ControlTest() : dialog(new TDialog(TRect(0, 0, 40, 12), "Controls")) {}
  ~ControlTest() override { delete dialog; }

  // Puts the dialog on the desktop and selects it, for drawing and single events.
  void Show() {
    app.DeskTop->Insert(dialog);
    dialog->Select();
  }
  // Runs the dialog modally on the scripted input; returns the command that ended it.
  std::uint16_t Run() { return app.DeskTop->ExecView(dialog); }
  // Hands the scripted input to the application until it is used up, as the
  // event loop would, without a modal loop.
  void Pump() {
    while (!input.Empty()) {
      TEvent e;
      app.GetEvent(e);
      app.HandleEvent(e);
    }
  }
  // The command of the event a control put into the queue, or 0.
  std::uint16_t TakeCommand(void** info = nullptr) {
    TEvent e;
    app.GetEvent(e);
    if (info != nullptr) *info = e.message.infoPtr;
    return e.what == evCommand ? e.message.command : 0;
  }
  // Hands one key to the application, as the event loop would.
  TEvent Key(std::uint16_t keyCode, std::uint8_t shift = 0) {
    TEvent e = MakeKeyEvent(keyCode);
    e.keyDown.controlKeyState = shift;
    app.HandleEvent(e);
    return e;
  }
  // Screen position of the cell (x, y) of view.
  static TPoint At(const TView& view, int x, int y) { return view.MakeGlobal({x, y}); }
  void PushKeys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t k : keys) input.PushKey(k);
  }
  void PushClick(TPoint p) {
    input.PushMouse(platform::InputKind::MouseDown, p.x, p.y, platform::mbLeftButton);
    input.PushMouse(platform::InputKind::MouseUp, p.x, p.y, 0);
  }

  TScriptApp app;
  TDialog* dialog;
};
