/*
 * Splits a byte array into screen size, flags, table edits and stream. AnsTables is global and set
 * afresh on each call from a cached copy, so edits from one input do not reach the next. The
 * returned Stream points into data and must not outlive it.
 */
#include "fuzz/fuzz_input.h"

#include <filesystem>

#include "core/ans_tables.h"
#include "core/program_state.h"

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kCellBytes = 4;

// data/KORVELT.ANS of the source tree, read once by the program's loader.
const TAnsTables& ShippedTables() {
  static const TAnsTables tables = [] {
    TAnsTables loaded;
    // LoadAnsTables is given no path, so the working directory is switched for the load and then
    // restored.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(KORVELT_SOURCE_DIR) / "data");
    LoadAnsTables(loaded);
    std::filesystem::current_path(previous);
    return loaded;
  }();
  return tables;
}

}  // namespace

TFuzzInput TakeFuzzInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input;
  AnsTables = ShippedTables();
  const auto* text = reinterpret_cast<const char*>(data);
  if (size < kHeaderBytes) {
    input.Stream = std::string_view(text, size);
    return input;
  }
  input.Width = data[0];
  input.Height = data[1];
  input.Flags = data[2];
  if ((input.Flags & 1) == 0) AnsTables = TAnsTables{};
  std::size_t at = kHeaderBytes;
  // Stops early when under four bytes remain: N = 3 with 9 bytes left reads two cells and leaves
  // one byte as stream.
  for (std::size_t n = data[3]; n > 0 && at + kCellBytes <= size; --n, at += kCellBytes) {
    const std::size_t state = data[at] % kAnsStates, column = data[at + 1] % kAnsChars;
    AnsTables.AnsNextState[state][column] = data[at + 2];
    AnsTables.AnsAction[state][column] = data[at + 3];
  }
  input.Stream = std::string_view(text + at, size - at);
  return input;
}
