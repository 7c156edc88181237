/*
 * Tries the Alt code first, then the plain letter, which counts only in the owner's post-process
 * phase.
 */
#include "tv/hot_key.h"

#include <cctype>

#include "tv/group.h"
#include "tv/menu.h"

bool HotKeyPressed(const TView& view, const KeyDownEvent& key, const std::string& text) {
  char hot = HotLetter(text);
  if (hot == 0) return false;
  std::uint16_t alt = platform::AltLetterCode(hot);
  if (alt != 0 && key.keyCode == alt) return true;
  bool postProcess = view.Owner != nullptr && view.Owner->Phase == TPhase::phPostProcess;
  // Only the typed key is upper-cased; hot must already be.
  return postProcess && std::toupper(key.charCode()) == static_cast<unsigned char>(hot);
}
