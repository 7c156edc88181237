/*
 * Answers the editor's dialog codes with modal boxes. StdEditorDialog opens the variable arguments
 * and hands them to Answer, which looks for the code first among the fixed messages and then among
 * the dialogs that take a pointer. The input dialogs share one course: a centred box is built and
 * filled from the caller's data, run by RunModal, and its fields are copied back unless the result
 * is cmCancel. An unknown code also gives cmCancel.
 */
#include "tv/editor_dialogs.h"

#include <cstdarg>
#include <memory>
#include <string_view>

#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/editor.h"
#include "tv/editor_options.h"
#include "tv/editor_search.h"
#include "tv/history.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/message_box.h"
#include "tv/program.h"

TEditorFileDialog EditorFileDialog = InputBoxFileDialog;

namespace {

constexpr int kMaxFileName = 79;
constexpr const char* kSaveAsTitle = "Save file as";

// The messages of the editor; "%s" stands for the file name.
struct EditorMessage {
  int dialog;
  const char* text;
  std::uint16_t options;
};
constexpr std::uint16_t kErrorBox = mfError | mfOKButton;
constexpr std::uint16_t kQuestionBox = mfInformation | mfYesNoCancel;
// Looked up by code, so the order is free. A "%s" in a text makes Answer read a const char*
// argument, so a message that gains one needs callers that pass a name.
constexpr EditorMessage kMessages[] = {
    {edOutOfMemory, "Not enough memory for this operation.", kErrorBox},
    {edReadError, "Error reading file %s.", kErrorBox},
    {edWriteError, "Error writing file %s.", kErrorBox},
    {edCreateError, "Error creating file %s.", kErrorBox},
    {edSaveModify, "%s has been modified. Save?", kQuestionBox},
    {edSaveUntitled, "Save untitled file?", kQuestionBox},
    {edSearchFailed, "Search string not found.", kErrorBox},
    {edFileTooLarge, "%s is too large for the editor.", kErrorBox},
};

// Fills in the first "%s" only and does not scan the name itself, so a name containing "%s" stays
// as it is. A null name becomes empty text.
std::string WithName(std::string_view text, const char* name) {
  std::string s(text);
  std::size_t at = s.find("%s");
  if (at != std::string::npos) s.replace(at, 2, name != nullptr ? name : "");
  return s;
}

// Runs d modally on the desktop; cmCancel without an application.
std::uint16_t RunModal(TDialog& d) {
  if (TProgram::Application == nullptr) return cmCancel;
  TGroup* host = TProgram::DeskTop != nullptr ? static_cast<TGroup*>(TProgram::DeskTop)
                                              : static_cast<TGroup*>(TProgram::Application);
  std::uint16_t result = host->ExecView(&d);
  // Sent while the dialog still exists, so its THistory views can store the accepted texts;
  // cancelling leaves the history lists alone.
  if (result != cmCancel) Message(&d, evBroadcast, cmRecordHistory, nullptr);
  return result;
}

std::unique_ptr<TDialog> NewDialog(const TRect& bounds, const char* title) {
  auto d = std::make_unique<TDialog>(bounds, title);
  d->Options |= ofCentered;
  return d;
}

// Start text beyond maxLen bytes is cut. The returned pointer serves to read Data after the dialog
// has run, while d is still alive.
TInputLine* AddInput(TDialog& d, const TRect& bounds, int maxLen, const std::string& text) {
  auto* input = new TInputLine(bounds, maxLen);
  input->Data = text.substr(0, static_cast<std::size_t>(maxLen));
  d.Insert(input);
  return input;
}

// A labelled search text with its history icon: label at (2, y - 1), input
// from column 3 to right, the icon behind it.
TInputLine* AddSearchText(TDialog& d, int y, int right, const char* label, const std::string& text,
                          std::uint8_t history) {
  TInputLine* input = AddInput(d, TRect(3, y, right, y + 1), kMaxSearchText, text);
  // CStrLen leaves out the tildes: "~T~ext to find" counts 12, so the label fills columns 2 to 14,
  // one more than its text.
  d.Insert(new TLabel(TRect(2, y - 1, 3 + CStrLen(label), y), label, input));
  d.Insert(new THistory(TRect(right, y, right + 3, y + 1), input, history));
  return input;
}

void AddOkCancel(TDialog& d, int x, int y) {
  d.Insert(new TButton(TRect(x, y, x + 10, y + 2), "O~K~", cmOK, bfDefault));
  d.Insert(new TButton(TRect(x + 11, y, x + 21, y + 2), "Cancel", cmCancel, bfNormal));
}

std::uint16_t ReplacePrompt(TPoint cursor) {
  TGroup* desk = TProgram::DeskTop;
  if (desk == nullptr) return cmCancel;
  // At the top of the desktop, or at its bottom when the cursor's line would
  // be covered.
  TRect r(0, 1, 40, 8);
  r.Move((desk->Size.x - r.b.x) / 2, 0);
  // The cursor comes in screen coordinates, hence MakeGlobal. On a desktop 23 rows high that
  // starts at screen row 1, r.b lies on screen row 9; a cursor on row 10 or less moves the box
  // down by 23 - 8 - 2 = 13 rows.
  if (cursor.y <= desk->MakeGlobal(r.b).y + 1) r.Move(0, desk->Size.y - r.b.y - 2);
  return MessageBoxRect(r, "Replace this occurrence?", mfInformation | mfYesNoCancel);
}

std::uint16_t Answer(int dialog, va_list args) {
  for (const EditorMessage& m : kMessages) {
    if (m.dialog != dialog) continue;
    std::string_view text = m.text;
    // Messages such as edOutOfMemory are sent without an argument, and reading a missing one with
    // va_arg is undefined.
    bool named = text.find("%s") != std::string_view::npos;
    return MessageBox(named ? WithName(text, va_arg(args, const char*)) : std::string(text),
                      m.options);
  }
  // Each case must name the pointer type the caller passed, since va_arg cannot check it.
  switch (dialog) {
    case edSaveAs:
      return EditorFileDialog(kSaveAsTitle, *va_arg(args, std::string*));
    case edFind:
      return FindDialog(*va_arg(args, TFindDialogRec*));
    case edReplace:
      return ReplaceDialog(*va_arg(args, TReplaceDialogRec*));
    case edReplacePrompt:
      return ReplacePrompt(*va_arg(args, const TPoint*));
    default:
      return cmCancel;
  }
}

}  // namespace

std::uint16_t InputBoxFileDialog(const std::string& title, std::string& fileName) {
  auto d = NewDialog(TRect(0, 0, 60, 8), title.c_str());
  const char* label = "~N~ame";
  int labelWidth = CStrLen(label);
  TInputLine* input = AddInput(*d, TRect(4 + labelWidth, 2, 58, 3), kMaxFileName, fileName);
  d->Insert(new TLabel(TRect(2, 2, 3 + labelWidth, 3), label, input));
  AddOkCancel(*d, 36, 5);
  std::uint16_t result = RunModal(*d);
  if (result != cmCancel) fileName = input->Data;
  return result;
}

std::uint16_t FindDialog(TFindDialogRec& rec) {
  auto d = NewDialog(TRect(0, 0, 38, 12), "Find");
  TInputLine* find = AddSearchText(*d, 3, 32, "~T~ext to find", rec.Find, hlFindText);
  auto* options =
      new TSearchOptions(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"});
  // Bit i is row i: efCaseSensitive (1) is row 0, efWholeWordsOnly (2) row 1. Other bits are
  // masked off, because without a row the user could not clear them and they would return to the
  // caller.
  options->Value = static_cast<std::uint16_t>(rec.Options & (efCaseSensitive | efWholeWordsOnly));
  d->Insert(options);
  AddOkCancel(*d, 14, 9);
  std::uint16_t result = RunModal(*d);
  if (result != cmCancel) {
    rec.Find = find->Data;
    rec.Options = options->Value;
  }
  return result;
}

std::uint16_t ReplaceDialog(TReplaceDialogRec& rec) {
  auto d = NewDialog(TRect(0, 0, 40, 16), "Replace");
  TInputLine* find = AddSearchText(*d, 3, 34, "~T~ext to find", rec.Find, hlFindText);
  TInputLine* replace = AddSearchText(*d, 6, 34, "~N~ew text", rec.Replace, hlReplaceText);
  auto* options = new TSearchOptions(TRect(3, 8, 37, 12), {"~C~ase sensitive", "~W~hole words only",
                                                           "~P~rompt on replace", "~R~eplace all"});
  // Four rows for the bits 1, 2, 4 and 8. efDoReplace (16) has no row, so the caller sets it again
  // afterwards.
  options->Value = static_cast<std::uint16_t>(
      rec.Options & (efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll));
  d->Insert(options);
  AddOkCancel(*d, 17, 13);
  std::uint16_t result = RunModal(*d);
  if (result != cmCancel) {
    rec.Find = find->Data;
    rec.Replace = replace->Data;
    rec.Options = options->Value;
  }
  return result;
}

std::uint16_t StdEditorDialog(int dialog, ...) {
  va_list args;
  va_start(args, dialog);
  std::uint16_t result = Answer(dialog, args);
  va_end(args);
  return result;
}
