// KORVELT: the operator console. Starts the terminal platform, runs the
// application until Exit (or a signal to quit) and restores the terminal.
#include <memory>

#include "app/console_app.h"
#include "app/run_program.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv, ConsoleProgramInfo(), [](const std::vector<std::string>& args) {
    return std::make_unique<TConsoleApp>(args);
  });
}
