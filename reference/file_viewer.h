// TFileViewer: the read-only view of a text file of any length. It copies the
// file once into a temporary file of 256-byte line records and reads only the
// rows it shows. Ctrl+Q F asks for a text with the editor's find dialog and
// shows the next line holding it; Ctrl+L searches again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/disk_space.h"
#include "reference/line_records.h"
#include "tv/scroller.h"

// Why a viewer has nothing to show.
enum class TViewerStatus {
  Ok,
  NotFound,    // the file cannot be opened or has no line
  CopyFailed,  // the temporary copy cannot be made or written
  Stopped,     // the copy was given up because the program is ending
  NoRoom,      // the copy would leave too little room on its disk
};

class TFileViewer : public TScroller {
 public:
  // Copies fileName into the next temporary file, decoded by shift (0: as
  // it is). Ok tells whether there is something to show.
  TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              const std::string& fileName, std::uint8_t shift);

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  // Asks for the text (the editor's find dialog), then searches.
  void Find();
  // Shows the next line holding the editor's find text, from the line after
  // the one found last when it is in view, else from the top line shown.
  // A search that takes longer than WaitBoxDelay milliseconds shows a wait
  // box; Esc there stops the search where it is.
  void SearchAgain();

  TLineRecords TempFile;
  std::int64_t LineCount = 0;
  bool Ok = false;
  TViewerStatus Status = TViewerStatus::NotFound;
  // The line and columns of the text found last; FoundLine -1 for none.
  std::int64_t FoundLine = -1;
  int FoundColumn = 0, FoundLength = 0;

  static int WaitBoxDelay;
  // Asked during a long copy; when it says no (by default: the program has
  // been asked to end by a signal) the copy is given up. By default it also
  // carries out a stop from the terminal (SIGTSTP) at once.
  static std::function<bool()> CopyGoesOn;
  // The room on the disk of the copies (the current directory). A copy that
  // would leave less free than a tenth of that disk (at most 256 MB) is not
  // made: one 256-byte record a line makes it far larger than its file.
  static std::function<std::optional<platform::DiskSpace>()> CopySpace;

 private:
  void ShowFound();
  bool QuickPrefix_ = false;
};
