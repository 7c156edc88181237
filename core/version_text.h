// The program's version as the About box shows it; the Chaotic saver draws
// its digits in large letters.
#pragma once
#include <string_view>

#include "core/edition.h"

// "1.042" followed by E1h (ß in the PC character set).
inline constexpr char VersionText[] = "1.042\xE1";
// The basic build's editions: "1.010" and "1.09", each followed by E1h.
inline constexpr char Basic1010VersionText[] = "1.010\xE1";
inline constexpr char Basic109VersionText[] = "1.09\xE1";

// The version text of the edition that runs.
inline std::string_view EditionVersionText() {
  switch (Edition) {
    case TEdition::Basic1010:
      return Basic1010VersionText;
    case TEdition::Basic109:
      return Basic109VersionText;
    default:
      return VersionText;
  }
}
