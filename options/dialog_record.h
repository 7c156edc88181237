// TDialogRecord: the data record of a dialog made of input lines: each
// field's stored form (a length byte, then N character bytes for a
// string[N]) one after the other, in the order of the dialog's controls.
// Example, a string[3] holding "AB" then a string[2] holding "C":
//   02 41 42 00 01 43 00
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/short_string.h"

class TDialogRecord {
 public:
  // Appends the stored form of text.
  template <std::size_t N>
  void Put(const ShortString<N>& text) {
    bytes_.resize(bytes_.size() + ShortString<N>::kBytes);
    text.Write(std::span<std::uint8_t, ShortString<N>::kBytes>(
        bytes_.end() - ShortString<N>::kBytes, bytes_.end()));
  }
  // Reads the next field into text; a field past the record's end reads as
  // empty.
  template <std::size_t N>
  void Take(ShortString<N>& text) {
    if (taken_ + ShortString<N>::kBytes > bytes_.size()) {
      text.Assign("");
      return;
    }
    text.Read(std::span<const std::uint8_t, ShortString<N>::kBytes>(bytes_.data() + taken_,
                                                                    ShortString<N>::kBytes));
    taken_ += ShortString<N>::kBytes;
  }
  // The record for SetData and GetData, at least size bytes long (the
  // dialog's DataSize), so that no control reads or writes past it.
  void* Data(std::size_t size) {
    if (bytes_.size() < size) bytes_.resize(size, 0);
    return bytes_.data();
  }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t taken_ = 0;
};

class TDialog;

// Runs dialog modally on the application with rec set into it and, unless
// cancelled, read back from it; the dialog is destroyed. Returns the
// command that ended it (cmCancel without an application).
std::uint16_t ExecuteWithRecord(TDialog* dialog, TDialogRecord& rec);
