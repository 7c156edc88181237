// The application's part of the reference commands: README.TXT in the
// viewer and the three look-ups.
#pragma once
#include <cstdint>

// Carries out cmReadme, cmMmcInfo, cmRelationInfo or cmFmmSsmInfo; true when
// command was one of them.
bool DispatchReferenceCommand(std::uint16_t command);
