// Finding text in an editor buffer: the search options, the records the find
// and replace dialogs fill, and the search itself. The editor's find, replace
// and search-again commands are built on these (TEditor::DoSearchReplace).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TEditBuffer;

// Search options (TEditor::EditorFlags).
enum : std::uint16_t {
  efCaseSensitive = 0x0001,
  efWholeWordsOnly = 0x0002,
  efPromptOnReplace = 0x0004,
  efReplaceAll = 0x0008,
  // Set by the replace command, so that search-again replaces too.
  efDoReplace = 0x0010,
};

// What the find dialog shows and returns (edFind).
struct TFindDialogRec {
  std::string Find;
  std::uint16_t Options = 0;  // efCaseSensitive, efWholeWordsOnly
};

// What the replace dialog shows and returns (edReplace).
struct TReplaceDialogRec {
  std::string Find;
  std::string Replace;
  std::uint16_t Options = 0;  // also efPromptOnReplace, efReplaceAll
};

// The most characters a search or replacement text has.
constexpr int kMaxSearchText = 80;

// CP437 upper case: ASCII letters and the accented letters that have one.
char UpCase437(char ch);

// The first position at or after from where what occurs in buffer, with
// efCaseSensitive (otherwise letters match in either case) and
// efWholeWordsOnly (no word character right before or after the match);
// npos when there is none or what is empty.
std::size_t FindText(const TEditBuffer& buffer, std::string_view what, std::size_t from,
                     std::uint16_t options);
