#include "options/mask_chars.h"

#include <cstring>

namespace {

enum class Convert { None, Small, Capital };

struct Placeholder {
  char mask;
  const char* accepts;  // the characters accepted, or nullptr for any
  Convert convert;
};

constexpr const char* kDigits = "0123456789";
constexpr const char* kAlphaNum = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr Placeholder kPlaceholders[] = {
    {'#', "-0123456789", Convert::None}, {'&', "$0123456789ABCDEFabcdef", Convert::None},
    {'9', kDigits, Convert::None},       {'@', " 0123456789", Convert::None},
    {'a', kAlphaNum, Convert::None},     {'l', kAlphaNum, Convert::Small},
    {'u', kAlphaNum, Convert::Capital},  {'L', nullptr, Convert::Small},
    {'U', nullptr, Convert::Capital},    {'X', nullptr, Convert::None},
};

const Placeholder* Find(char m) {
  for (const Placeholder& p : kPlaceholders)
    if (p.mask == m) return &p;
  return nullptr;
}

char Converted(char ch, Convert how) {
  if (how == Convert::Small && ch >= 'A' && ch <= 'Z') return static_cast<char>(ch - 'A' + 'a');
  if (how == Convert::Capital && ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  return ch;
}

}  // namespace

bool IsMaskPlaceholder(char m) { return Find(m) != nullptr; }

bool AcceptMaskChar(char m, char& ch) {
  const Placeholder* p = Find(m);
  // The cast keeps codes 128..255 from being negative where char is signed; they would otherwise
  // be refused as control characters.
  if (p == nullptr || static_cast<unsigned char>(ch) < ' ') return false;
  // Conversion comes before the test and ch is written last: "u" turns "b" into "B", while a
  // refused character leaves ch as it was.
  char c = Converted(ch, p->convert);
  if (p->accepts != nullptr && (c == '\0' || std::strchr(p->accepts, c) == nullptr)) return false;
  ch = c;
  return true;
}
