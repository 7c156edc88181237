// The names of lines, as KORVELT_COM1, KORVELT_COM2 and --line give them:
//   tcp:HOST:PORT     raw TCP to a terminal server's port
//   telnet:HOST:PORT  telnet with the COM-port control option
//   exec:COMMAND      COMMAND (run by /bin/sh) on a pseudo-terminal of its own
//   anything else     the path of a serial device
// A host may be an IPv6 address in brackets: tcp:[::1]:7001. A name that
// begins with another word and a colon ("udp:...") is of no known form.
#pragma once
#include <optional>
#include <string>

namespace platform {

enum class LineKind { Device, Tcp, Telnet, Exec };

struct LineName {
  LineKind Kind = LineKind::Device;
  std::string Path;     // the device's path, or the command
  std::string Host;     // of tcp: and telnet:
  std::string Service;  // the port number, of tcp: and telnet:
};

// The parts of name; nullopt with a short reason in error when it is of no
// known form ("unknown line form") or lacks a part ("not tcp:HOST:PORT").
std::optional<LineName> ParseLineName(const std::string& name, std::string& error);

}  // namespace platform
