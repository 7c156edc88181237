// A palette maps a view's colour indexes (1-based) to its owner's indexes,
// and at the application to PC text attributes.
#pragma once
#include <cstdint>
#include <string>

class TPalette {
 public:
  TPalette() = default;
  // Entries as bytes; entry 1 is data[0].
  explicit TPalette(std::string data) : data_(std::move(data)) {}
  TPalette(const char* data, std::size_t size) : data_(data, size) {}

  int Size() const { return static_cast<int>(data_.size()); }
  // Entry i (1-based); 0 outside the palette.
  std::uint8_t operator[](int i) const {
    return i >= 1 && i <= Size() ? static_cast<std::uint8_t>(data_[static_cast<size_t>(i - 1)]) : 0;
  }
  void Set(int i, std::uint8_t value) {
    if (i >= 1 && i <= Size()) data_[static_cast<size_t>(i - 1)] = static_cast<char>(value);
  }

 private:
  std::string data_;
};
