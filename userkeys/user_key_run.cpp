#include "userkeys/user_key_run.h"

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/key_batch.h"
#include "core/user_keys_state.h"

void RunUserKey(std::size_t index) {
  if (index >= UserKeys.size()) return;
  BatchLevel = 0;
  // Whatever else KORVELT.TMP holds or leads to is never run as the key.
  if (!WriteKeyBatch(UserKeys[index])) {
    BatchError(kKeyBatchFileName, true);
    return;
  }
  BatchOpen(kKeyBatchFileName);
}
