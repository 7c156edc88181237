// A fixture that runs each test in a new empty directory, made the current
// directory for the test's length, and small helpers for the files in it.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_files.h"

using Bytes = std::vector<std::uint8_t>;

class TempDirTest : public ::testing::Test {
 protected:
  TempDirTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
  }
  ~TempDirTest() override { std::filesystem::current_path(previous_); }

  static void WriteFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Permission bits of a file.
  static unsigned Mode(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  // The names in the directory, so a test sees leftover temporary files.
  static std::set<std::string> Entries() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
      names.insert(e.path().filename());
    return names;
  }

 private:
  TTempDir dir_{"korvelt-app"};
  std::filesystem::path previous_;
};
