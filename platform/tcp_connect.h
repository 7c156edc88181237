// A TCP connection made without holding up its caller for longer than a
// time limit: the name is looked up in a thread of its own (a lookup that
// hangs is left behind), each address is tried in turn, and a readable stop
// descriptor ends the attempt at once.
#pragma once
#include <string>

#include "platform/unique_fd.h"

namespace platform {

// Connects to host:service within timeoutMs, or until stopFd is readable.
// Returns the connected socket (non-blocking, close-on-exec, no delay for
// small writes, keep-alive probes after a quiet minute); an invalid one with
// the reason in error ("Connection refused", "timed out", "stopped", the
// lookup's message).
UniqueFd ConnectTcp(const std::string& host, const std::string& service, int timeoutMs, int stopFd,
                    std::string& error);

}  // namespace platform
