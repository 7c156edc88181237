#include "app/run_program.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "app/exit_notes.h"
#include "platform/terminal_console.h"
#include "tv/event_queue.h"
#include "tv/screen.h"

int RunProgram(int argc, char** argv, const TProgramInfo& program, const TMakeApplication& make) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::optional<int> status = HandleProgramArguments(args, program, std::cout, std::cerr))
    return *status;
  int status = 0;
  try {
    platform::TerminalConsole console;
    TScreen::Install(&console.GetScreen());
    TEventQueue::Install(&console.GetInput(), &console.GetWaiter(), &console.GetClock());
    make(args)->Run();
    TEventQueue::Uninstall();
    TScreen::Uninstall();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.Name.c_str(), e.what());
    status = 1;
  }
  // The console is gone by now, and the terminal is as it was.
  for (const std::string& note : TakeExitNotes())
    std::fprintf(stderr, "%s: %s\n", program.Name.c_str(), note.c_str());
  return status;
}
