// Starts the framework demonstration on the terminal.
#include "demo/demo_app.h"
#include "platform/terminal_console.h"
#include "tv/event_queue.h"
#include "tv/history_list.h"
#include "tv/screen.h"

int main() {
  platform::TerminalConsole console;
  TScreen::Install(&console.GetScreen());
  TEventQueue::Install(&console.GetInput(), &console.GetWaiter(), &console.GetClock());
  {
    // The inner block destroys the application while screen and event queue are still installed;
    // console, declared first, outlives them all.
    TDemoApp app;
    app.Run();
  }
  TEventQueue::Uninstall();
  TScreen::Uninstall();
  return 0;
}
