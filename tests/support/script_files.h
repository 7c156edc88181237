// The script files of a test folder (tests/data/<area>/*.txt, sorted) as the
// parameters of a script test, each test named after its file.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::filesystem::path> ScriptFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The script's file name without its extension, other than letters and
// digits as "_".
inline std::string ScriptTestName(const ::testing::TestParamInfo<std::filesystem::path>& script) {
  std::string name = script.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}
