/*
 * The event is rewritten in place, so the inherited handler gets the key; without a linked line it
 * gets the command.
 */
#include "terminal/command_history.h"

#include "core/commands.h"
#include "tv/input_line.h"

void TCommandHistory::HandleEvent(TEvent& event) {
  if (event.what == evCommand && event.message.command == cmHistory && Link != nullptr) {
    event = MakeKeyEvent(kbDown);
    Link->Select();
  }
  THistory::HandleEvent(event);
}

void TCommandHistory::RecordHistory(const std::string&) {}
