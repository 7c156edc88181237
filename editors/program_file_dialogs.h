// What the Logfile, Batchfile and UserKeyfile dialogs share: the start
// directory taken from the name last used, running TFileDialogEx on a
// pattern, the erase question, and the loop that shows the dialog again
// after an erase.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TProgram;

// The directory of name to start a dialog in, or "" (the current
// directory). A directory whose first character lies below "C" is not used:
// a relative one beginning with "." or a digit, a floppy drive (A:, B:);
// an absolute one ("/...") is the drive-root form and is used.
std::string DialogStartDirectory(const std::string& name);

// dir + "*" + extension, at most 79 characters.
std::string DialogPattern(const std::string& dir, const std::string& extension);

// Runs TFileDialogEx modally for pattern with the input label "~F~ile name";
// returns the command it ended with and the name field's final text in
// chosen (empty on Cancel, or without an application).
std::uint16_t RunFileDialogEx(const std::string& pattern, const std::string& title,
                              std::uint16_t options, std::uint8_t historyId, std::string& chosen);

// Asks with OK and Cancel: name, then "will be erased for ever!"; on OK the
// file is deleted (a failure is not reported). True when it was asked and
// the operator chose OK.
bool ConfirmErase(const std::string& name);

// The dialog of the Batchfile and UserKeyfile kind: run from the directory of
// startName on dir + "*" + extension; an Erase (802) asks and deletes, and the
// dialog shows again on the erased file's directory; any other result goes
// to act with the chosen name and ends the loop. Returns the last result.
std::uint16_t RunFileDialogLoop(const std::string& startName, const std::string& extension,
                                const std::string& title, std::uint16_t options,
                                std::uint8_t historyId,
                                const std::function<void(std::uint16_t, const std::string&)>& act);

// The same loop from dir as it is, with erase doing what an Erase does to
// the chosen name (ConfirmErase when it is empty).
std::uint16_t RunFileDialogLoopFrom(
    std::string dir, const std::string& extension, const std::string& title, std::uint16_t options,
    std::uint8_t historyId, const std::function<void(std::uint16_t, const std::string&)>& act,
    const std::function<void(const std::string&)>& erase = nullptr);
