// Software flow control as the peer drives it: an XOFF received stops our
// sending while flow control is on; an XON received lets it go again,
// whether flow control is on or not.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace serial {

constexpr std::uint8_t kXon = 0x11;
constexpr std::uint8_t kXoff = 0x13;

class FlowControl {
 public:
  // For a new opening, before any byte is observed: sending is enabled.
  void Reset(bool xonXoff);
  bool XonXoffOn() const { return xonXoff_; }

  // Called by the receiver for every received byte, in order.
  void Observe(const std::uint8_t* bytes, std::size_t count);

  // False while the peer has stopped us with XOFF. Any thread.
  bool TxEnabled() const { return txEnabled_.load(); }

 private:
  bool xonXoff_ = false;  // written only while no receiver runs
  std::atomic<bool> txEnabled_{true};
};

}  // namespace serial
