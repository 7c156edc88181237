/*
 * Raises the line-down error box, or calls the replacement hook when one is set.
 */
#include "terminal/line_down_notice.h"

#include "tv/message_box.h"

void TellLineDown() {
  if (TellLineDownBox != nullptr) {
    TellLineDownBox();
    return;
  }
  MessageBox(
      CentredLines({"The line to the exchange is down:", "nothing is sent until it is back"}),
      mfError | mfOKButton);
}
