/*
 * Fills the key table from the key file, one slot per line in file order.
 */
#include "userkeys/user_key_file.h"

#include <algorithm>

#include "batch/batch_file.h"
#include "core/key_batch.h"
#include "core/program_state.h"
#include "core/user_keys_state.h"

std::string UserKeyText(std::string_view line) {
  std::size_t label = line.find('|');
  std::string text(label == std::string_view::npos ? line : line.substr(label + 1));
  std::replace(text.begin(), text.end(), '|', kKeyLineSeparator);
  return text;
}

void LoadUserKeys() {
  // Clearing comes before the open, so a failed open or a short file leaves no text from the
  // previous key file.
  UserKeys = {};
  TBatchFile file;
  if (!file.Open(Config.KeyFileName.Str())) return;
  std::string line;
  for (std::string& key : UserKeys) {
    if (file.AtEnd() || !file.ReadLine(line)) break;
    key = UserKeyText(line);
  }
}
