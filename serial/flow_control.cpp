#include "serial/flow_control.h"

#include <string.h>

namespace serial {

void FlowControl::Reset(bool xonXoff) {
  xonXoff_ = xonXoff;
  txEnabled_ = true;
}

void FlowControl::Observe(const std::uint8_t* bytes, std::size_t count) {
  // Only the last flow control byte of the block decides.
  const void* xon = memrchr(bytes, kXon, count);
  const void* xoff = xonXoff_ ? memrchr(bytes, kXoff, count) : nullptr;
  if (xoff != nullptr && (xon == nullptr || xoff > xon)) {
    txEnabled_ = false;
  } else if (xon != nullptr) {
    txEnabled_ = true;
  }
}

}  // namespace serial
