// ShortString<N>: a text of at most N CP437 characters, stored in a record as
// N + 1 bytes: a length byte, then N character bytes of which only the first
// length are meaningful. Example, ShortString<6> holding "COM2":
//   04 43 4F 4D 32 00 00
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a length byte counts at most 255 characters");

 public:
  static constexpr std::size_t kCapacity = N;
  static constexpr std::size_t kBytes = N + 1;

  ShortString() = default;
  explicit ShortString(std::string_view text) { Assign(text); }

  // Keeps the first N characters of text.
  void Assign(std::string_view text) { text_ = text.substr(0, N); }
  const std::string& Str() const { return text_; }
  std::size_t Length() const { return text_.size(); }

  // Takes the text from its stored form; a length byte above N counts as N,
  // so the text never reaches past the field.
  void Read(std::span<const std::uint8_t, kBytes> bytes) {
    std::size_t length = std::min<std::size_t>(bytes[0], N);
    text_.assign(bytes.begin() + 1, bytes.begin() + 1 + static_cast<std::ptrdiff_t>(length));
  }
  // Writes the stored form; the character bytes after the text are zero.
  void Write(std::span<std::uint8_t, kBytes> bytes) const {
    bytes[0] = static_cast<std::uint8_t>(text_.size());
    auto tail = std::copy(text_.begin(), text_.end(), bytes.begin() + 1);
    std::fill(tail, bytes.end(), std::uint8_t{0});
  }

  bool operator==(const ShortString&) const = default;

 private:
  std::string text_;
};
