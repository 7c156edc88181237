/*
 * Sizes the record to the dialog before running it, and deletes the dialog itself when there is no
 * application.
 */
#include "options/dialog_record.h"

#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/program.h"

std::uint16_t ExecuteWithRecord(TDialog* dialog, TDialogRecord& rec) {
  if (TProgram::Application == nullptr) {
    delete dialog;
    return cmCancel;
  }
  void* data = rec.Data(dialog->DataSize());
  return TProgram::Application->ExecuteDialog(dialog, data);
}
