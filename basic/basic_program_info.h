// What --help and --version say of the basic edition that runs.
#pragma once
#include "app/program_arguments.h"

// By Edition: "korvelt-basic" 1.010 or "korvelt-basic-109" 1.09.
TProgramInfo BasicProgramInfo();
