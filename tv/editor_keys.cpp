// The editor's keys: the PC keys and the Ctrl+letter keys the framework's
// editors have always had, and the Ctrl+Q prefix for the second set.
#include "tv/editor.h"
#include "tv/editor_commands.h"

namespace {

struct KeyCommand {
  std::uint16_t key;
  std::uint16_t command;
};

// clang-format off
constexpr KeyCommand kFirstKeys[] = {
    {kbLeft, cmCharLeft},       {kbRight, cmCharRight},     {kbCtrlLeft, cmWordLeft},
    {kbCtrlRight, cmWordRight}, {kbHome, cmLineStart},      {kbEnd, cmLineEnd},
    {kbUp, cmLineUp},           {kbDown, cmLineDown},       {kbPgUp, cmPageUp},
    {kbPgDn, cmPageDown},       {kbCtrlPgUp, cmTextStart},  {kbCtrlPgDn, cmTextEnd},
    {kbCtrlHome, cmTextStart},  {kbCtrlEnd, cmTextEnd},     {kbEnter, cmNewLine},
    {kbBack, cmBackSpace},      {kbDel, cmDelChar},         {kbIns, cmInsMode},
    {kbShiftDel, cmCut},        {kbCtrlIns, cmCopy},        {kbShiftIns, cmPaste},
    {kbCtrlDel, cmClear},
    {kbCtrlA, cmWordLeft},      {kbCtrlC, cmPageDown},      {kbCtrlD, cmCharRight},
    {kbCtrlE, cmLineUp},        {kbCtrlF, cmWordRight},     {kbCtrlG, cmDelChar},
    {kbCtrlH, cmBackSpace},     {kbCtrlL, cmSearchAgain},   {kbCtrlM, cmNewLine},
    {kbCtrlO, cmIndentMode},    {kbCtrlR, cmPageUp},        {kbCtrlS, cmCharLeft},
    {kbCtrlT, cmDelWord},       {kbCtrlU, cmUndo},          {kbCtrlV, cmInsMode},
    {kbCtrlX, cmLineDown},      {kbCtrlY, cmDelLine},
};
// clang-format on

// The second key after Ctrl+Q, by its letter (plain, shifted or with Ctrl).
struct LetterCommand {
  char letter;
  std::uint16_t command;
};
constexpr LetterCommand kQuickKeys[] = {
    {'A', cmReplace},  {'C', cmTextEnd},   {'D', cmLineEnd},   {'F', cmFind},
    {'H', cmDelStart}, {'R', cmTextStart}, {'S', cmLineStart}, {'Y', cmDelEnd},
};

constexpr std::uint16_t kQuickPrefixKey = kbCtrlQ;

std::uint16_t FirstCommand(std::uint16_t key) {
  for (const KeyCommand& k : kFirstKeys)
    if (k.key == key) return k.command;
  return 0;
}

// The letter 'A'..'Z' a key stands for, or 0.
char LetterOf(const KeyDownEvent& key) {
  std::uint8_t c = key.charCode();
  if (c >= 1 && c <= 26) return static_cast<char>('A' + c - 1);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
  return 0;
}

std::uint16_t QuickCommand(const KeyDownEvent& key) {
  char letter = LetterOf(key);
  for (const LetterCommand& k : kQuickKeys)
    if (k.letter == letter) return k.command;
  return 0;
}

bool IsMovement(std::uint16_t command) { return command >= cmCharLeft && command <= cmTextEnd; }

}  // namespace

bool TEditor::ConvertEvent(TEvent& event) {
  if (event.what != evKeyDown) return false;
  std::uint16_t command = 0;
  if (QuickPrefix_) {
    // A second key that means nothing after the prefix stays a plain key.
    QuickPrefix_ = false;
    command = QuickCommand(event.keyDown);
  } else if (event.keyDown.keyCode == kQuickPrefixKey) {
    QuickPrefix_ = true;
    ClearEvent(event);
    return false;
  } else {
    command = FirstCommand(event.keyDown.keyCode);
  }
  if (command == 0) return false;
  bool shifted = (event.keyDown.controlKeyState & (kbLeftShift | kbRightShift)) != 0;
  event.what = evCommand;
  event.message.command = command;
  event.message.infoPtr = nullptr;
  return shifted && IsMovement(command);
}
