/*
 * Feeds received bytes to a bare FlowControl, without a port or device, and checks whether sending
 * is allowed afterwards. Reset comes first and decides whether XON and XOFF count at all.
 */
#include "serial/flow_control.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/signals.h"

namespace serial {
namespace {

TEST(FlowControl, FollowsTheLastFlowByte) {
  struct Case {
    bool XonXoff;
    std::string Received;
    bool Enabled;
  };
  // \x13 is XOFF and \x11 is XON. The literal before "cd" is split because a hex escape takes in
  // every hex digit after it.
  const Case cases[] = {
      {true, "\x13", false},
      {true,
       "ab\x13"
       "cd",
       false},
      {true, "\x13\x11", true},
      {true, "\x11\x13", false},
      {true, "\x13xy\x11z", true},
      {false, "\x13", true},
      {false, "\x13\x11\x13", true},
      {true, "", true},
  };
  for (const Case& c : cases) {
    FlowControl flow;
    flow.Reset(c.XonXoff);
    flow.Observe(reinterpret_cast<const std::uint8_t*>(c.Received.data()), c.Received.size());
    EXPECT_EQ(flow.TxEnabled(), c.Enabled)
        << c.XonXoff << " " << testing::PrintToString(c.Received);
  }
}

TEST(FlowControl, ResetEnablesSendingAgain) {
  FlowControl flow;
  flow.Reset(true);
  const std::uint8_t xoff = kXoff;
  flow.Observe(&xoff, 1);
  EXPECT_FALSE(flow.TxEnabled());
  flow.Reset(false);
  EXPECT_TRUE(flow.TxEnabled());
  EXPECT_FALSE(flow.XonXoffOn());
}

}  // namespace
}  // namespace serial
