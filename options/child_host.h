// TChildHost: what the application does around a child program: its
// clipboard window, the receive step while the child runs, and the error box.
#pragma once
#include <string>

class TChildHost {
 public:
  virtual ~TChildHost() = default;
  // The clipboard window goes before a child runs (its text is lost) and
  // comes back empty after it.
  virtual void DisposeClipboard() = 0;
  virtual void CreateClipboard() = 0;
  // Called about ten times a second while a child runs: takes what the
  // exchange sent without drawing it. False asks the child to end (the
  // program was asked to quit).
  virtual bool WhileChildRuns() = 0;
  // After the child, with the terminal back and before the whole screen is
  // redrawn: what came meanwhile is brought into view.
  virtual void ChildEnded() = 0;
  // An error box of centred lines (CentredLines of tv/message_box.h).
  virtual void ShowErrorLines(const std::string& lines) = 0;
};
