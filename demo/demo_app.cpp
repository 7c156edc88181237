/*
 * Runs a small desktop that shows windows, menus, a dialog with an input history and a message
 * box. The constructor builds the views, adds the clock beside the menu bar and opens a first
 * window. Menu entries carry command numbers; HandleEvent lets the base class act first, then
 * answers the three commands defined here. Idle refreshes the clock, and IdleTimeout reports the
 * time left until its text is next due to change.
 */
#include "demo/demo_app.h"

#include "demo/demo_clock.h"
#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/history.h"
#include "tv/history_list.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/menu.h"
#include "tv/menu_bar.h"
#include "tv/message_box.h"
#include "tv/static_text.h"
#include "tv/status_line.h"
#include "tv/window.h"

namespace {

constexpr std::uint16_t cmDemoDialog = 1001;
constexpr std::uint16_t cmDemoMessage = 1002;
constexpr std::uint16_t cmDemoWindow = 1003;
constexpr std::uint8_t kNameHistory = 1;
constexpr int kClockWidth = 9;

TWindow* NewDemoWindow(int number) {
  // The number also shifts the 50 by 11 window diagonally: number 1 spans (3,2) to (53,13), number
  // 2 starts one cell further right and down.
  auto* w = new TWindow(TRect(2 + number, 1 + number, 52 + number, 12 + number), "Demo window",
                        static_cast<std::int16_t>(number));
  w->Options |= ofTileable;
  w->Insert(new TStaticText(TRect(2, 2, 48, 9),
                            "\x03KORVELT text-mode framework\r\r"
                            "Drag the frame to move the window, its corner to resize it. "
                            "F5 zooms, F6 goes to the next window, Alt+F3 closes it."));
  return w;
}

}  // namespace

TDemoApp::TDemoApp() {
  // Called from this constructor because virtual calls made in a base constructor would not reach
  // this class's InitMenuBar and InitStatusLine.
  InitViews();
  Clock = new TDemoClock(TRect(Size.x - kClockWidth, 0, Size.x, 1));
  // Both x edges follow the owner's right edge, so the clock keeps its width and its corner when
  // the screen width changes.
  Clock->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(Clock);
  InsertWindow(NewDemoWindow(1));
}

TMenuBar* TDemoApp::InitMenuBar(const TRect& r) {
  TMenuItem* file =
      NewItem("~D~ialog...", "", 0, cmDemoDialog, hcNoContext,
              NewItem("~M~essage box...", "", 0, cmDemoMessage, hcNoContext,
                      NewItem("~N~ew window", "", 0, cmDemoWindow, hcNoContext,
                              NewLine(NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcNoContext)))));
  TMenuItem* window = NewItem(
      "~T~ile", "", 0, cmTile, hcNoContext,
      NewItem("C~a~scade", "", 0, cmCascade, hcNoContext,
              NewLine(NewItem(
                  "~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcNoContext,
                  NewItem("~Z~oom", "F5", kbF5, cmZoom, hcNoContext,
                          NewItem("~N~ext", "F6", kbF6, cmNext, hcNoContext,
                                  NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose, hcNoContext)))))));
  // Stops short of the clock's columns: on an 80-column screen the bar takes 0 to 70 and the clock
  // 71 to 79.
  TRect bar(r.a.x, r.a.y, r.b.x - kClockWidth, r.a.y + 1);
  return new TMenuBar(bar,
                      NewMenu(NewSubMenu("~F~ile", hcNoContext, NewMenu(file),
                                         NewSubMenu("~W~indow", hcNoContext, NewMenu(window)))));
}

TStatusLine* TDemoApp::InitStatusLine(const TRect& r) {
  // The last entry has no caption; it is there to bind Alt+F3 to cmClose.
  return new TStatusLine(
      TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y),
      NewStatusDef(
          0, 0xFFFF,
          NewStatusKey("~Alt+X~ Exit", kbAltX, cmQuit,
                       NewStatusKey("~F10~ Menu", kbF10, cmMenu,
                                    NewStatusKey("~F5~ Zoom", kbF5, cmZoom,
                                                 NewStatusKey("~F6~ Next", kbF6, cmNext,
                                                              NewStatusKey("", kbAltF3, cmClose,
                                                                           nullptr))))),
          nullptr));
}

void TDemoApp::RunDialog() {
  auto* d = new TDialog(TRect(0, 0, 46, 10), "Dialog");
  d->Options |= ofCentered;
  auto* name = new TInputLine(TRect(3, 3, 38, 4), 60);
  d->Insert(name);
  d->Insert(new THistory(TRect(38, 3, 41, 4), name, kNameHistory));
  d->Insert(new TLabel(TRect(2, 2, 30, 3), "~N~ame:", name));
  d->Insert(new TButton(TRect(10, 6, 20, 8), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(24, 6, 34, 8), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  name->Select();
  // One length byte plus the 60 characters the input line allows; the two sizes must change
  // together. Zero bytes make the line start empty, and "Ann" comes back as 03h followed by its
  // three letters.
  std::string rec(61, '\0');
  // Any other ending, such as Cancel, leaves before the history is touched.
  if (ExecuteDialog(d, rec.data()) != cmOK) return;
  std::string text = rec.substr(1, static_cast<std::uint8_t>(rec[0]));
  HistoryAdd(kNameHistory, text);
  MessageBox("\x03You typed:\r\x03" + text, mfInformation | mfOKButton);
}

void TDemoApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmDemoDialog:
      RunDialog();
      break;
    case cmDemoMessage:
      MessageBox("\x03Message box\r\x03of the framework demo", mfInformation | mfOKButton);
      break;
    case cmDemoWindow:
      // The desktop's current subview count serves as the new window's number, and so sets its
      // offset too.
      InsertWindow(NewDemoWindow(static_cast<int>(DeskTop->Subviews().size())));
      break;
    default:
      return;
  }
  // Reached only after one of the three demo commands; other commands return above with the event
  // uncleared.
  ClearEvent(event);
}

void TDemoApp::Idle() {
  TApplication::Idle();
  Clock->Update();
}

int TDemoApp::IdleTimeout() { return Clock->MillisToNextSecond(); }
