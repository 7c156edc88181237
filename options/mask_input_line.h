// TMaskInputLine: a one-line input field whose accepted characters are fixed,
// position by position, by a mask ("99999" five digits, "uuuu" four capitals,
// "99-99" four digits around a literal minus sign). The field keeps only the
// typed characters; its data record is the text as displayed, literals
// included: a length byte, then Length(Mask) characters.
//
// Positions are 1-based: CurPos, FirstPos, SelStart and SelEnd are mask
// positions, DataPos is the position in Data where the next typed character
// goes. The field also offers justification, a password display, a required
// check that broadcasts cmFieldRequired, and two broadcasts that find a field
// by its identifier (the word travels in message.infoLong).
#pragma once
#include <cstdint>
#include <string>

#include "tv/input_line.h"

enum : std::uint16_t {
  moRequired = 0x01,      // Valid refuses an empty field
  moRightJustify = 0x02,  // the formatted text is trimmed and right-justified; no scrolling
  moLeftJustify = 0x04,   // the formatted text is trimmed, then padded on the right
  moTrim = 0x08,          // the formatted text is trimmed only
  moPassword = 0x10,      // typed characters are shown as "*"
  moValidate = 0x20,      // switches validation on (see SetOption)
};

enum : std::uint16_t {
  cmFindField = 11011,      // broadcast, infoLong = identifier: the field with it answers
  cmSetFieldId = 11012,     // broadcast, infoLong = identifier: the first field takes it
  cmFieldRequired = 11013,  // broadcast to the owner, infoPtr = const std::string* message
};

class TMaskInputLine : public TInputLine {
 public:
  // An empty mask means "X" (one character of any kind); masks are cut at 255.
  TMaskInputLine(const TRect& bounds, std::string aMask);

  std::size_t DataSize() override;
  void Draw() override;
  void GetData(void* rec) override;
  void HandleEvent(TEvent& event) override;
  void SetData(const void* rec) override;
  void SetState(std::uint16_t state, bool enable) override;
  // With moRequired, an empty field refuses every command but cmValid and
  // cmCancel: it broadcasts cmFieldRequired with LabelText + CR + "Field is
  // required." to its owner and takes the focus. Losing the focus
  // (cmReleasedFocus) is refused only when the field has ofValidate.
  bool Valid(std::uint16_t command) override;

  virtual bool IsEmpty() const;
  // The text of Link (a static text or label) without "~", or empty.
  virtual std::string LabelText() const;
  virtual std::uint16_t GetFieldId() const;
  // Puts ch at DataPos: a selection is replaced by it, else in overwrite
  // mode it takes the place of the character there.
  virtual void InsertChar(char ch);
  // The text as displayed: literals in place, Data at the placeholders ("*"
  // with moPassword), FillCh for the rest; formatted applies the justification.
  virtual void BuildDisplay(std::string& s, bool formatted) const;
  // The first placeholder after pos (Length(Mask) + 1 if none); pos itself
  // when it already lies beyond Length(Mask) + 1.
  virtual int NextMaskPos(int pos) const;
  // The last placeholder before pos; pos itself if there is none.
  virtual int PrevMaskPos(int pos) const;
  // Sets or clears option bits; moRequired or moValidate also make the field
  // validate itself when it loses the focus (ofValidate).
  virtual void SetOption(std::uint16_t option, bool enable);

  // The mask position of the n-th placeholder: 0 for n <= 0, Length(Mask) + 1
  // for n beyond the last.
  int MaskPosOfIndex(int n) const;
  // The number of placeholders at mask positions 1..pos.
  int IndexOfMaskPos(int pos) const;
  // The characters of the displayed text s that stand at placeholders.
  std::string ExtractData(const std::string& s) const;
  // Cursor on the first placeholder, scrolled home; everything selected when
  // enable and the field is not empty.
  void SelectAll(bool enable) override;
  // Removes the typed characters at the placeholders inside the selection.
  void DeleteSelect();
  bool CanScroll(bool left) const;

  char FillCh = ' ';
  int DataPos = 1;
  int FirstEditPos;
  std::string Mask;
  std::uint16_t FieldId = 0;
  TView* Link = nullptr;  // usually the field's label; not owned
  std::uint16_t MaskOptions = 0;

 private:
  int MaskLen() const { return static_cast<int>(Mask.size()); }
  int DataLen() const { return static_cast<int>(Data.size()); }
  bool IsPlaceholderAt(int pos) const;
  void StepLeft() override;
  void StepRight() override;
  void StepHome() override;
  void StepEnd() override;
  void DeleteBack() override;
  void DeleteHere() override;
  void ClearText() override;
  void TypeChar(char ch) override;
  void DeleteAt(int pos);
  void KeepCursorInView();
  void HandleMouse(TEvent& event);
  void ScrollBy(int delta);
  int MouseColumn(const TEvent& event) const;
  int MouseMaskPos(const TEvent& event) const;
};
