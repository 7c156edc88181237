// TInputLine: a one-line text field with editing, selection, insert and
// overwrite modes (block cursor for overwrite), a maximum length, scroll
// arrows when the text is wider than the field, and the clipboard keys
// (Ctrl+Ins copy, Shift+Del cut, Shift+Ins paste, Ctrl+Del clear) shared
// with the editors. Its data record is a
// length-prefixed string: one length byte, then MaxLen character bytes.
#pragma once
#include <string>

#include "tv/view.h"

class TInputLine : public TView {
 public:
  // maxLen is kept within 0..255, what the record's length byte can hold.
  TInputLine(const TRect& bounds, int maxLen);

  std::size_t DataSize() override;
  void Draw() override;
  void GetData(void* rec) override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Selects the whole text (enable) or nothing, with the cursor at the end.
  // A field that counts its positions otherwise (a masked field) sets its
  // own; callers that replace Data call this afterwards.
  virtual void SelectAll(bool enable);
  void SetData(const void* rec) override;
  void SetState(std::uint16_t state, bool enable) override;
  bool Valid(std::uint16_t command) override;

  std::string Data;  // CP437 text, at most MaxLen characters
  int MaxLen;
  int CurPos = 0;
  int FirstPos = 0;
  int SelStart = 0;
  int SelEnd = 0;

 protected:
  // True when the text can scroll by delta (-1 left, 1 right) in the field.
  bool CanScroll(int delta) const;
  // Deletes the selected text, the cursor at its place; false when nothing is selected.
  bool DeleteSelect();
  // Moves FirstPos the least that shows the cursor, and no further right than
  // the text needs.
  void KeepCursorInView();
  // The editing keys of every input line: Left, Right, Home, End, Backspace,
  // Del, Ins (insert or overwrite), Ctrl+Y (clear) and the characters, each
  // carried out by the step below, which a line of another kind (the masked
  // one) does its own way. False for any other key.
  bool EditKey(const KeyDownEvent& key);
  virtual void StepLeft();
  virtual void StepRight();
  virtual void StepHome();
  virtual void StepEnd();
  virtual void DeleteBack();
  virtual void DeleteHere();
  virtual void ClearText();
  virtual void TypeChar(char ch);

 private:
  // Where the selection that Shift+keys or the mouse extend started, or -1.
  int Anchor = -1;
  int Len() const { return static_cast<int>(Data.size()); }
  void ClampPositions();
  void HandleKey(TEvent& event);
  // The clipboard keys; false for any other key.
  bool ClipboardKey(std::uint16_t keyCode);
  // Puts the selection into the clipboard, selected there; false when there
  // is no selection or no clipboard.
  bool CopySelection();
  void PasteClipboard();
  void InsertChar(char c);
  void HandleMouse(TEvent& event);
  int MouseDelta(const TEvent& event) const;
  int MousePos(const TEvent& event) const;
  void AdjustSelectBlock();
};
