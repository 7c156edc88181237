/*
 * Plays a key's text by writing it to a batch file, then opening that file.
 */
#include "userkeys/user_key_run.h"

#include "batch/batch_interpreter.h"
#include "core/batch_state.h"
#include "core/key_batch.h"
#include "core/user_keys_state.h"

void RunUserKey(std::size_t index) {
  if (index >= UserKeys.size()) return;
  BatchLevel = 0;
  WriteKeyBatch(UserKeys[index]);
  BatchOpen(kKeyBatchFileName);
}
