// The file dialog that the editors use to ask for a file name ("Save file as").
#pragma once
#include <cstdint>
#include <string>

// Runs a file dialog for "*.*" with title, the label "~N~ame", an OK button and
// history list 0 over the desktop, starting with fileName; returns the command
// it ended with and, unless that is cmCancel, the chosen full name in fileName.
std::uint16_t FileDialogEditorHook(const std::string& title, std::string& fileName);
