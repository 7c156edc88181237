// The program files are read by name from the working directory, so their
// fuzz targets hand each input to the loader as that file, in a private
// directory that is the working directory only while the loader runs (the
// fuzzer's own relative paths stay valid).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// Writes data as the file `name` in the private directory and runs load
// there.
void LoadProgramFile(const char* name, const std::uint8_t* data, std::size_t size,
                     const std::function<void()>& load);
