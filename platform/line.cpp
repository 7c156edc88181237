#include "platform/line.h"

#include "platform/exec_line.h"
#include "platform/line_name.h"
#include "platform/serial_device.h"
#include "platform/tcp_line.h"
#include "platform/telnet_line.h"

namespace platform {

std::unique_ptr<Line> MakeLine(const std::string& name, std::string& error) {
  std::optional<LineName> parts = ParseLineName(name, error);
  if (!parts) return nullptr;
  switch (parts->Kind) {
    case LineKind::Tcp:
      return std::make_unique<TcpLine>(parts->Host, parts->Service);
    case LineKind::Telnet:
      return std::make_unique<TelnetLine>(parts->Host, parts->Service);
    case LineKind::Exec:
      return std::make_unique<ExecLine>(parts->Path);
    case LineKind::Device:
      break;
  }
  return std::make_unique<SerialDevice>(parts->Path);
}

}  // namespace platform
