/*
 * Moves the configuration between memory and its file, leaving the byte layout to EncodeConfig and
 * DecodeConfig.
 */
#include "core/config_file.h"

#include "platform/file_head.h"
#include "platform/file_replace.h"
#include "platform/secret_guard.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;

}  // namespace

void LoadConfig(TConfigRec& config) {
  auto bytes = platform::ReadFileHead(kConfigFileName, kConfigSize);
  // The fixed-extent span needs exactly kConfigSize bytes, so a short read must take the other
  // branch.
  if (bytes && bytes->size() == kConfigSize)
    config = DecodeConfig(std::span<const std::uint8_t, kConfigSize>(bytes->data(), kConfigSize));
  else
    SetConfigDefaults(config);
  platform::GuardSecret(config.MmcPassword.Str());
}

bool SaveConfig(const TConfigRec& config) {
  return platform::ReplaceFile(kConfigFileName, EncodeConfig(config), kOwnerOnly) ==
         platform::ReplaceResult::Replaced;
}
