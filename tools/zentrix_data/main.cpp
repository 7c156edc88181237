// make_zentrix_data: writes a sample S12-Zentrix data directory.
// Usage: make_zentrix_data DIR [--commands N] [--set-config]
// With --set-config, KORVELT.CFG in the current directory gets DIR as its
// data directory when it names none yet.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/config_file.h"
#include "tools/zentrix_data/sample_data.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [--commands N] [--set-config]\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  TSampleOptions options;
  bool setConfig = false;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--commands" && i + 1 < argc)
      options.Commands = std::atoi(argv[++i]);
    else if (a == "--set-config")
      setConfig = true;
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  std::string error;
  if (!WriteSampleData(dir, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (setConfig) {
    TConfigRec config;
    LoadConfig(config);
    if (config.ZentrixDataDir.Length() == 0) {
      config.ZentrixDataDir.Assign(dir);
      if (!SaveConfig(config)) {
        std::fprintf(stderr, "cannot write %s\n", kConfigFileName);
        return 1;
      }
    }
  }
  return 0;
}
