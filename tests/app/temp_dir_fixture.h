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

using Bytes = std::vector<std::uint8_t>;

class TempDirTest : public ::testing::Test {
 protected:
  TempDirTest() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvelt-app-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  ~TempDirTest() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static void WriteFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static void WriteText(const std::string& name, const std::string& text) {
    WriteFile(name, Bytes(text.begin(), text.end()));
  }
  static Bytes ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string ReadText(const std::string& name) {
    Bytes b = ReadFile(name);
    return std::string(b.begin(), b.end());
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
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};
