// TSearchRec: one entry of a directory as the file lists keep it: attributes,
// the modification time packed as a DOS date and time, the size and the name.
#pragma once
#include <cstdint>
#include <string>

namespace platform {
struct DirEntry;
}

// Attribute bits.
enum : std::uint8_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
};

// A date and time unpacked from the DOS form.
struct TDateTime {
  int Year = 1980, Month = 1, Day = 1, Hour = 0, Min = 0, Sec = 0;
};

// The packed form: bits 31-25 year - 1980, 24-21 month, 20-16 day, 15-11 hour,
// 10-5 minute, 4-0 seconds / 2. 1 January 1980, 00:00 packs to 00210000h.
// Fields outside the form's range are clamped (years to 1980..2107).
std::uint32_t PackTime(const TDateTime& t);
TDateTime UnpackTime(std::uint32_t packed);

// The time of entries made up by the lists (1 January 1980, 00:00).
constexpr std::uint32_t kNoTime = 0x00210000;

struct TSearchRec {
  std::uint8_t Attr = 0;
  std::uint32_t Time = kNoTime;
  std::uint32_t Size = 0;  // bytes; larger files show 4294967295
  std::string Name;        // without its directory
  bool IsDirectory() const { return (Attr & faDirectory) != 0; }
};

// The record of a directory entry: faDirectory for directories, faArchive for
// files.
TSearchRec SearchRecOf(const platform::DirEntry& entry);
