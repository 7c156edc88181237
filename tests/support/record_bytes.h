// Byte-level views for the record codec tests: a slice of a record image, and
// a string as a record stores it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The size bytes of image from offset on.
template <std::size_t N>
Bytes Slice(const std::array<std::uint8_t, N>& image, std::size_t offset, std::size_t size) {
  return Bytes(image.begin() + static_cast<long>(offset),
               image.begin() + static_cast<long>(offset + size));
}

// A stored string: length byte, text, zeros up to size ("AB", 4: 02 41 42 00).
inline Bytes Stored(const std::string& text, std::size_t size) {
  Bytes b{static_cast<std::uint8_t>(text.size())};
  b.insert(b.end(), text.begin(), text.end());
  b.resize(size, 0);
  return b;
}
