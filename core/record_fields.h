// The codec machinery of the program's binary records: a record layout is a
// table of (offset, member) rows; EncodeFields and DecodeFields walk it, and
// Tiles checks at compile time that the rows cover the record without gap or
// overlap. Field kinds and their stored sizes: std::uint8_t and bool one byte,
// std::uint16_t two bytes little-endian, ShortString<N> N + 1 bytes, and
// std::array<T, N> N times T's size. Further kinds (a nested entry) add a
// RecordKind specialisation and Put/Get overloads found by lookup.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "core/short_string.h"

namespace record {

using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;

// Bytes that each kind of field takes in the stored form.
template <class T>
constexpr std::size_t kStoredSize = 0;
template <>
inline constexpr std::size_t kStoredSize<std::uint8_t> = 1;
template <>
inline constexpr std::size_t kStoredSize<bool> = 1;
template <>
inline constexpr std::size_t kStoredSize<std::uint16_t> = 2;
template <std::size_t N>
constexpr std::size_t kStoredSize<ShortString<N>> = N + 1;
template <class T, std::size_t N>
constexpr std::size_t kStoredSize<std::array<T, N>> = (N * kStoredSize<T>);

// Put writes a value at the start of b; Get reads it from there. Any byte
// is accepted on reading: a Boolean byte other than 0 is true, a length byte
// above its field counts as the field's size.
inline void Put(Out b, std::uint8_t v) { b[0] = v; }
inline void Put(Out b, bool v) { b[0] = v ? 1 : 0; }
inline void Put(Out b, std::uint16_t v) {
  b[0] = static_cast<std::uint8_t>(v);
  b[1] = static_cast<std::uint8_t>(v >> 8);
}
template <std::size_t N>
void Put(Out b, const ShortString<N>& s) {
  s.Write(b.first<N + 1>());
}

inline void Get(In b, std::uint8_t& v) { v = b[0]; }
inline void Get(In b, bool& v) { v = b[0] != 0; }
inline void Get(In b, std::uint16_t& v) { v = static_cast<std::uint16_t>(b[0] | b[1] << 8); }
template <std::size_t N>
void Get(In b, ShortString<N>& s) {
  s.Read(b.first<N + 1>());
}

template <class T, std::size_t N>
void Put(Out b, const std::array<T, N>& items) {
  for (std::size_t i = 0; i < N; ++i) Put(b.subspan(i * kStoredSize<T>), items[i]);
}
template <class T, std::size_t N>
void Get(In b, std::array<T, N>& items) {
  for (std::size_t i = 0; i < N; ++i) Get(b.subspan(i * kStoredSize<T>), items[i]);
}

// One row of a record layout: where a member is stored; its kind is the type
// of the member.
template <class Rec, class... Kinds>
struct Field {
  std::size_t offset;
  std::variant<Kinds Rec::*...> member;
};

template <class M>
struct MemberType;
template <class Rec, class T>
struct MemberType<T Rec::*> {
  using type = T;
};

template <class Table, class Rec>
void EncodeFields(const Table& table, const Rec& rec, Out out) {
  for (const auto& f : table)
    std::visit([&](auto m) { Put(out.subspan(f.offset), rec.*m); }, f.member);
}

template <class Table, class Rec>
void DecodeFields(const Table& table, Rec& rec, In in) {
  for (const auto& f : table)
    std::visit([&](auto m) { Get(in.subspan(f.offset), rec.*m); }, f.member);
}

// True when the fields follow each other without gap or overlap and end at size.
template <class Table>
constexpr bool Tiles(const Table& table, std::size_t size) {
  std::size_t at = 0;
  for (const auto& f : table) {
    if (f.offset != at) return false;
    at += std::visit([](auto m) { return kStoredSize<typename MemberType<decltype(m)>::type>; },
                     f.member);
  }
  return at == size;
}

}  // namespace record
