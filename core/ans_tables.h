// KORVELT.ANS (the working directory's, else the installed copy; see
// program_data.h): the operator-editable state tables of
// the escape-sequence recogniser. Each line that is not a comment sets one
// cell of both tables, in fixed columns:
//   column 1      the character C (33..127)
//   column 2      ignored
//   columns 3-6   state S (0..5)
//   columns 7-10  AnsNextState[S][C]
//   columns 11-15 AnsAction[S][C]
// Example: "[    0   1  255" lets "[" after ESC (state 0) continue the
// sequence (action 255) in state 1. A line that is empty or begins with a
// blank is a comment.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr char kAnsFileName[] = "KORVELT.ANS";

constexpr std::size_t kAnsStates = 6;  // states 0..5
constexpr std::size_t kAnsChars = 96;  // characters 32..127
constexpr std::uint8_t kAnsFirstChar = 32;

// Both tables are indexed [state][character - kAnsFirstChar]; cells that no
// line sets are 0.
struct TAnsTables {
  std::uint8_t AnsNextState[kAnsStates][kAnsChars]{};
  std::uint8_t AnsAction[kAnsStates][kAnsChars]{};
};

// The value of one numeric field as stored in a cell: the low byte of the
// number (see ValNumber), 0 when the field is not a number without trailing
// characters.
std::uint8_t AnsFieldValue(std::string_view field);

// Applies one line (without its line end) to the tables. Comments, a
// character outside 33..127 and a state above 5 change nothing; a later line
// for the same cell overwrites an earlier one.
void ApplyAnsLine(TAnsTables& tables, std::string_view line);

// Clears both tables, then applies every line of the file; lines end with
// CR LF or LF. A missing or unreadable file leaves the tables zero.
void LoadAnsTables(TAnsTables& tables);
