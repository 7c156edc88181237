/*
 * Finds text by trying each start position in turn, and builds the editor's find and replace
 * commands on that. Find and Replace store the dialog's answers in FindStr, ReplaceStr and
 * EditorFlags, and DoSearchReplace works from these alone, so it can run again without a dialog.
 * Search selects a match and leaves CurPtr behind it, which is where the next search starts.
 */
#include "tv/editor_search.h"

#include <array>

#include "tv/editor.h"
#include "tv/editor_buffer.h"

namespace {

// CP437 lower-case letters above 7Fh and their capitals.
struct CasePair {
  std::uint8_t lower, upper;
};
constexpr CasePair kHighCase[] = {
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
};

constexpr std::array<std::uint8_t, 256> MakeUpCase() {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 'A');
  for (CasePair p : kHighCase) t[p.lower] = p.upper;
  return t;
}
constexpr std::array<std::uint8_t, 256> kUpCase = MakeUpCase();

// pos + what.size() must not exceed the buffer's length; the loop bound in FindText keeps to that.
bool MatchesAt(const TEditBuffer& buffer, std::string_view what, std::size_t pos,
               bool caseSensitive) {
  for (std::size_t i = 0; i < what.size(); ++i) {
    char a = buffer.At(pos + i);
    char b = what[i];
    if (caseSensitive ? a != b : UpCase437(a) != UpCase437(b)) return false;
  }
  return true;
}

// The ends of the text count as word limits: "cat" passes in "cat." but not in "concat".
bool IsWholeWord(const TEditBuffer& buffer, std::size_t pos, std::size_t len) {
  bool before = pos > 0 && IsWordChar(buffer.At(pos - 1));
  bool after = pos + len < buffer.Length() && IsWordChar(buffer.At(pos + len));
  return !before && !after;
}

}  // namespace

// Where char is signed, the byte 0x81 would index the table at -127 without the inner cast.
char UpCase437(char ch) { return static_cast<char>(kUpCase[static_cast<std::uint8_t>(ch)]); }

std::size_t FindText(const TEditBuffer& buffer, std::string_view what, std::size_t from,
                     std::uint16_t options) {
  std::size_t length = buffer.Length();
  if (what.empty() || what.size() > length) return std::string_view::npos;
  bool caseSensitive = (options & efCaseSensitive) != 0;
  bool wholeWords = (options & efWholeWordsOnly) != 0;
  // In 10 bytes a 3-byte text can start at 7 at the latest; a larger from finds nothing.
  for (std::size_t pos = from; pos + what.size() <= length; ++pos) {
    if (MatchesAt(buffer, what, pos, caseSensitive) &&
        (!wholeWords || IsWholeWord(buffer, pos, what.size())))
      return pos;
  }
  return std::string_view::npos;
}

bool TEditor::Search(const std::string& findStr, std::uint16_t options) {
  std::size_t pos = FindText(Buffer, findStr, CurPtr, options);
  if (pos == std::string_view::npos) return false;
  // Closes the undo record, so typing at the match starts a new one instead of joining an earlier
  // change.
  UndoOpen_ = false;
  SelStart = pos;
  SelEnd = CurPtr = pos + findStr.size();
  // A match outside the view is brought to its middle.
  int line = Buffer.LineOf(CurPtr);
  bool visible = line >= Delta.y && line < Delta.y + Size.y;
  Update(visible ? TTrack::Cursor : TTrack::Centre);
  return true;
}

void TEditor::Find() {
  TFindDialogRec rec{
      FindStr, static_cast<std::uint16_t>(EditorFlags & (efCaseSensitive | efWholeWordsOnly))};
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  FindStr = rec.Find;
  // With efDoReplace cleared, a repeated search only finds.
  EditorFlags = static_cast<std::uint16_t>(rec.Options & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec{FindStr, ReplaceStr,
                        static_cast<std::uint16_t>(EditorFlags & ~efDoReplace)};
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  FindStr = rec.Find;
  ReplaceStr = rec.Replace;
  EditorFlags = static_cast<std::uint16_t>(rec.Options | efDoReplace);
  DoSearchReplace();
}

void TEditor::DoSearchReplace() {
  const bool replace = (EditorFlags & efDoReplace) != 0;
  const bool all = replace && (EditorFlags & efReplaceAll) != 0;
  bool foundAny = false;
  for (;;) {
    if (!Search(FindStr, EditorFlags)) {
      // Replace all ends quietly once it has replaced something.
      if (!(all && foundAny)) EditorDialog(edSearchFailed);
      return;
    }
    // Set by the match itself, whatever the answer to the prompt is.
    foundAny = true;
    if (!replace) return;
    std::uint16_t answer = cmYes;
    if (EditorFlags & efPromptOnReplace) {
      // The prompt compares the cursor with its own box in screen coordinates.
      TPoint cursor = MakeGlobal(Cursor);
      answer = EditorDialog(edReplacePrompt, &cursor);
    }
    if (answer == cmCancel) return;
    // A replacement that does not fit ends the run.
    if (answer == cmYes && !InsertText(ReplaceStr, false)) return;
    if (!all) return;
  }
}
