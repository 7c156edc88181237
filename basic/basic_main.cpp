// korvelt-basic and korvelt-basic-109: the basic editions of the console,
// one main built twice, each setting its edition before anything else runs.
#include <memory>

#include "app/run_program.h"
#include "basic/basic_app.h"
#include "basic/basic_program_info.h"
#include "core/edition.h"

int main(int argc, char** argv) {
  Edition = TEdition::KORVELT_EDITION;
  return RunProgram(argc, argv, BasicProgramInfo(),
                    [](const std::vector<std::string>&) { return std::make_unique<TBasicApp>(); });
}
