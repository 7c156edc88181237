// The shared front of the fuzz inputs: a few header bytes pick the screen
// size and the sequence tables, the rest is the received stream.
//
//   byte 0      width (any value; the screen limits it to its grid)
//   byte 1      height
//   byte 2      bit 0: start from the shipped tables (else all cells 0);
//               bits 1..7: free for the target (for example a mode switch)
//   byte 3      N, the number of table cells that follow
//   4 N bytes   per cell: state (taken modulo 6), character (32 + byte
//               modulo 96), next state (any value, above 5 too), action
//               (any value)
//   the rest    the stream
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

struct TFuzzInput {
  int Width = 80;
  int Height = 24;
  std::uint8_t Flags = 0;
  std::string_view Stream;
};

// Reads the header, sets AnsTables from it and returns the rest. Inputs
// shorter than the header are taken as a stream on an 80 x 24 screen with
// the shipped tables.
TFuzzInput TakeFuzzInput(const std::uint8_t* data, std::size_t size);
