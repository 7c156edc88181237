// TEditor: the view that edits one text buffer: cursor movement, selection by
// Shift+movement and by mouse, insert and overwrite, undo of the last change,
// auto-indent, the clipboard, find and replace, scroll bars and an indicator.
// Questions and messages go through the settable EditorDialog function.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tv/editor_buffer.h"
#include "tv/view.h"

class TScrollBar;
class TIndicator;

// What EditorDialog is asked, with the further argument each code passes and
// the answer it expects.
enum : int {
  edOutOfMemory = 0,     // (none) a change did not fit into the buffer
  edReadError = 1,       // const char* file name
  edWriteError = 2,      // const char* file name
  edCreateError = 3,     // const char* file name
  edSaveModify = 4,      // const char* file name; cmYes, cmNo or cmCancel
  edSaveUntitled = 5,    // (none) cmYes, cmNo or cmCancel
  edSaveAs = 6,          // std::string* file name, in and out; cmCancel or another command
  edFind = 7,            // TFindDialogRec*, in and out; cmCancel or another command
  edSearchFailed = 8,    // (none)
  edReplace = 9,         // TReplaceDialogRec*, in and out; cmCancel or another command
  edReplacePrompt = 10,  // const TPoint* the cursor on the screen; cmYes, cmNo or cmCancel
  edFileTooLarge = 11,   // const char* file name of a file longer than the buffer
};

using TEditorDialog = std::uint16_t (*)(int dialog, ...);
// Asks nothing and answers cmCancel.
std::uint16_t DefEditorDialog(int dialog, ...);

class TEditor : public TView {
 public:
  // The bars and the indicator (each may be null) belong to the same owner;
  // the editor shows them while it is active. bufSize is the most bytes the
  // text may have (at most kMaxEditSize).
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator, std::size_t bufSize = kMaxEditSize);
  // An editor that is the clipboard leaves Clipboard null behind.
  ~TEditor() override;

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  // Palette: 1 normal text, 2 selected text.
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  // cmValid: whether the editor could be set up (a file editor: loaded).
  bool Valid(std::uint16_t command) override;

  // The whole text; replacing it forgets the undo, clears Modified and puts
  // the cursor at the start. False (nothing changed) when it is too long.
  std::string GetText() const { return Buffer.Text(); }
  bool SetText(std::string_view text);
  bool HasSelection() const { return SelStart < SelEnd; }
  std::string SelectedText() const { return Buffer.Text(SelStart, SelEnd); }

  // Replaces the selection (or inserts at the cursor) by text, selected when
  // selectText; false, after edOutOfMemory, when it does not fit.
  bool InsertText(std::string_view text, bool selectText);
  // Inserts the selection of editor, selected when this is the clipboard.
  bool InsertFrom(const TEditor& editor);
  void DeleteSelect();
  // Selects from..to with the cursor at from (curStart) or at to.
  void SetSelect(std::size_t from, std::size_t to, bool curStart);
  // Moves the cursor to pos; extend keeps the other end of the selection.
  void SetCurPtr(std::size_t pos, bool extend);

  // The clipboard: copy and cut put the selection into the clipboard editor,
  // selected there; paste inserts the clipboard's selection.
  bool ClipCopy();
  void ClipCut();
  void ClipPaste();
  bool IsClipboard() const { return Clipboard == this; }
  // Takes back the last change; a second undo brings it back.
  void Undo();
  bool CanUndoNow() const { return CanUndo && Undo_.has_value(); }

  // Search and replace with FindStr, ReplaceStr and EditorFlags.
  void Find();
  void Replace();
  void DoSearchReplace();
  // Selects the next occurrence at or after the cursor; false when none.
  bool Search(const std::string& findStr, std::uint16_t options);

  void ScrollTo(int x, int y);
  // Enables the editing commands that apply now, while the editor is active.
  virtual void UpdateCommands();

  // The program-wide clipboard editor, or null.
  static TEditor* Clipboard;
  static TEditorDialog EditorDialog;
  // The search options and texts of the last find or replace.
  static std::uint16_t EditorFlags;
  static std::string FindStr;
  static std::string ReplaceStr;

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  TIndicator* Indicator;
  TEditBuffer Buffer;
  // The cursor is at SelStart or at SelEnd; no selection: all three equal.
  std::size_t CurPtr = 0;
  std::size_t SelStart = 0;
  std::size_t SelEnd = 0;
  // The cursor's column and line, the first column and line shown, and the
  // width and line count the bars range over.
  TPoint CurPos, Delta, Limit;
  bool IsValid = true;
  bool CanUndo = true;
  bool Modified = false;
  bool Overwrite = false;
  bool AutoIndent = false;

 protected:
  // Enables command while the editor is active and enable is true.
  void SetCmdState(std::uint16_t command, bool enable);
  enum class TTrack : std::uint8_t { None, Cursor, Centre };
  // Recomputes the cursor position, scrolls as track asks, sets the bars and
  // the indicator, redraws and updates the commands.
  void Update(TTrack track = TTrack::Cursor);

 private:
  // The last change: the text at Pos was Removed and is now Inserted bytes.
  struct TUndoRecord {
    std::size_t Pos = 0;
    std::string Removed;
    std::size_t Inserted = 0;
  };
  // Typing, Enter, Backspace and Del of single characters run together into
  // one undo record until the cursor moves; everything else is a record alone.
  enum class TEditKind : std::uint8_t { Typing, Single };

  // editor_keys.cpp: turns a key into an editor command; true when the key
  // was a movement with Shift held (the selection follows).
  bool ConvertEvent(TEvent& event);
  // editor.cpp
  bool DoCommand(std::uint16_t command, bool extend);
  bool MoveCommand(std::uint16_t command, bool extend);
  void HandleMouse(TEvent& event);
  std::size_t MousePtr(TPoint where) const;
  void SelectWordAt(std::size_t pos);
  void ShowParts(bool enable);
  void FormatLine(TDrawBuffer& b, std::size_t lineStart, std::uint8_t normal,
                  std::uint8_t selected) const;
  void ClampDelta();
  // editor_edit.cpp
  bool EditCommand(std::uint16_t command);
  bool ReplaceRange(std::size_t from, std::size_t to, std::string_view text, TEditKind kind,
                    bool selectText = false);
  void RecordUndo(std::size_t from, std::string removed, std::size_t inserted, TEditKind kind);
  void InsertChar(char ch);
  void NewLine();
  void DeleteRange(std::size_t from, std::size_t to, TEditKind kind);

  std::optional<TUndoRecord> Undo_;
  bool UndoOpen_ = false;
  // Set by the quick-movement prefix key (Ctrl+Q) for the next key.
  bool QuickPrefix_ = false;
};
