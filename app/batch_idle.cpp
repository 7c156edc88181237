#include "app/batch_idle.h"

#include "app/idle_timers.h"
#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/commands.h"
#include "core/time_of_day.h"
#include "terminal/term_window.h"

void IdleBatchStep(const platform::TimeOfDay& now, TTermWindow* term) {
  if (BatchState != kBatchRunning || WaitEnd != 0) return;
  StepPromptRelease(HundredthsOfDay(now));
  std::optional<std::uint16_t> command = BatchStep(now);
  if (!command || term == nullptr) return;
  TEvent event = MakeCommandEvent(evTermCommand, *command, &BatchSender);
  term->HandleEvent(event);
}
