// KORVELT: the operator console. Starts the terminal platform, runs the
// application until Exit (or a signal to quit) and restores the terminal.
#include <cstdio>
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "app/program_arguments.h"
#include "app/console_app.h"
#include "core/edition.h"
#include "platform/terminal_console.h"
#include "tv/event_queue.h"
#include "tv/screen.h"

int main(int argc, char** argv) {
#ifdef KORVELT_EDITION
  Edition = TEdition::KORVELT_EDITION;
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::optional<int> status = HandleProgramArguments(args, std::cout, std::cerr)) return *status;
  try {
    platform::TerminalConsole console;
    TScreen::Install(&console.GetScreen());
    TEventQueue::Install(&console.GetInput(), &console.GetWaiter(), &console.GetClock());
    {
      TConsoleApp app(args);
      app.Run();
    }
    TEventQueue::Uninstall();
    TScreen::Uninstall();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvelt: %s\n", e.what());
    return 1;
  }
  return 0;
}
