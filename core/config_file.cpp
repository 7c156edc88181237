#include "core/config_file.h"

#include "platform/atomic_file.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;

}  // namespace

void LoadConfig(TConfigRec& config) {
  auto bytes = platform::ReadFileHead(kConfigFileName, kConfigSize);
  if (bytes && bytes->size() == kConfigSize)
    config = DecodeConfig(std::span<const std::uint8_t, kConfigSize>(bytes->data(), kConfigSize));
  else
    SetConfigDefaults(config);
}

bool SaveConfig(const TConfigRec& config) {
  return platform::WriteFileAtomic(kConfigFileName, EncodeConfig(config), kOwnerOnly);
}
