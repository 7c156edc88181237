// Lines for standard error that must wait until the terminal is restored:
// written while the console holds the screen, they would vanish with it.
#pragma once
#include <string>
#include <vector>

// Keeps line to be written once the terminal is restored.
void AddExitNote(std::string line);

// The lines kept so far, in order; none are kept after.
std::vector<std::string> TakeExitNotes();
