// The program's version as the About box shows it; the Chaotic saver draws
// its digits in large letters.
#pragma once

// "1.042" followed by E1h (ß in the PC character set).
inline constexpr char VersionText[] = "1.042\xE1";
