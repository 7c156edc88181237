#include "app/line_marks_keeper.h"

#include "core/program_state.h"
#include "terminal/line_marks.h"
#include "terminal/term_device.h"

void TLineMarksKeeper::Note(TTermDevice& device, const platform::Clock& clock) {
  LineUp = device.Port.IsOpen();
  // A network line's first connection is no gap yet.
  if (!LineUp && !downSince_ && !device.Port.FirstConnecting()) {
    downSince_ = clock.Millis();
    device.AddOwnLine(LineDownMark(clock.Time()));
  } else if (LineUp && downSince_) {
    device.AddOwnLine(LineBackMark(clock.Time(), clock.Millis() - *downSince_));
    downSince_.reset();
  }
}
