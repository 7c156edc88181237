/*
 * Moves the settings between the configuration file and memory: loading decodes the bytes into rec
 * and derives config from it, saving folds config back into rec and encodes that. Both need the
 * same rec, which alone carries the unused areas.
 */
#include "basic/basic_config_file.h"

#include <filesystem>
#include <system_error>

#include "core/config_file.h"
#include "platform/file_head.h"
#include "platform/file_replace.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;

}  // namespace

void LoadBasicConfig(TBasicConfigRec& rec, TConfigRec& config) {
  auto bytes = platform::ReadFileHead(kConfigFileName, kBasicConfigSize);
  // The size must match exactly because the span below has a fixed length: 500 bytes read would
  // give the defaults.
  if (bytes && bytes->size() == kBasicConfigSize) {
    rec = DecodeBasicConfig(
        std::span<const std::uint8_t, kBasicConfigSize>(bytes->data(), kBasicConfigSize));
  } else {
    SetBasicConfigDefaults(rec);
    std::error_code error;
    // If exists() itself fails, error is set and nothing is written, since a file may be there
    // after all.
    if (!bytes && !std::filesystem::exists(kConfigFileName, error) && !error)
      platform::ReplaceFile(kConfigFileName, {}, kOwnerOnly);
  }
  BasicToConfig(rec, config);
}

bool SaveBasicConfig(TBasicConfigRec& rec, const TConfigRec& config, bool logActive,
                     std::uint8_t refreshFlags) {
  BasicFromConfig(config, rec);
  rec.LogActive = logActive;
  rec.RefreshFlags = refreshFlags;
  return platform::ReplaceFile(kConfigFileName, EncodeBasicConfig(rec), kOwnerOnly) ==
         platform::ReplaceResult::Replaced;
}
