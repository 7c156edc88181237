// The standard editor dialogs: StdEditorDialog answers TEditor::EditorDialog
// with message boxes, the find and replace dialogs, the replace prompt and
// the question for the name to save under.
#pragma once
#include <cstdint>
#include <string>

struct TFindDialogRec;
struct TReplaceDialogRec;

// The history lists of the find and the replacement texts.
constexpr std::uint8_t hlFindText = 10;
constexpr std::uint8_t hlReplaceText = 11;

// Asks for a file name under title; fileName is the start text and, unless
// the answer is cmCancel, the name chosen.
using TEditorFileDialog = std::uint16_t (*)(const std::string& title, std::string& fileName);
// The hook "Save file as" goes through. It starts as InputBoxFileDialog; the
// program points it at a function that runs its file dialog.
extern TEditorFileDialog EditorFileDialog;
// A box with one input line "~N~ame" (79 characters), OK and Cancel.
std::uint16_t InputBoxFileDialog(const std::string& title, std::string& fileName);

// The find dialog: the text (with history hlFindText) and the options Case
// sensitive and Whole words only. rec is shown and, unless cancelled, filled.
std::uint16_t FindDialog(TFindDialogRec& rec);
// The replace dialog: both texts (histories hlFindText and hlReplaceText)
// and the four options in the order of their ef bits.
std::uint16_t ReplaceDialog(TReplaceDialogRec& rec);

// TEditor::EditorDialog with the standard dialogs (the codes of editor.h):
// "Error reading file %s." and the other messages, the save-changes question
// "%s has been modified. Save?" with Yes, No and Cancel, "Save file as"
// through EditorFileDialog, find, replace, "Search string not found." and
// "Replace this occurrence?" placed clear of the cursor's line.
std::uint16_t StdEditorDialog(int dialog, ...);
