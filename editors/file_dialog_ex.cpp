/*
 * Assembles the file dialog in its constructor: name field, file list, directory list, buttons,
 * path line and info pane. The views find each other through the dialog, by its FileName, FileList
 * and DirList members or as their owner, so these are set before the first directory is read.
 */
#include "editors/file_dialog_ex.h"

#include "editors/dir_list_ex.h"
#include "editors/dir_path_text.h"
#include "editors/file_info_pane_ex.h"
#include "editors/file_list_ex.h"
#include "editors/file_name_line_ex.h"
#include "tv/history.h"
#include "tv/label.h"
#include "tv/scroll_bar.h"
#include "tv/static_text.h"

namespace {

std::string Caption(const std::string& caption) { return caption.substr(0, kCaptionMax); }

}  // namespace

TFileDialogEx::TFileDialogEx(const std::string& wildCard, std::string title,
                             const std::string& inputName, std::uint16_t options,
                             std::uint8_t historyId)
    : TFileDialog(TRect(0, 0, 49, 18), std::move(title), wildCard) {
  FileName = new TFileNameLineEx(TRect(2, 2, 31, 3), kFileNameMax);
  FileName->Data = wildCard.substr(0, kFileNameMax);
  Insert(FileName);
  // CStrLen leaves out the tildes, so the label is one cell wider than its visible text: "~N~ame"
  // spans columns 2 to 6.
  Insert(new TLabel(TRect(2, 1, 3 + CStrLen(inputName), 2), inputName, FileName));
  Insert(new THistory(TRect(31, 2, 34, 3), FileName, historyId));

  // Each scroll bar is made before its list, whose constructor takes it, and stands in the column
  // where the list ends.
  auto* fileBar = new TScrollBar(TRect(16, 6, 17, 16));
  Insert(fileBar);
  FileList = new TFileListEx(TRect(2, 6, 16, 16), fileBar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));

  auto* dirBar = new TScrollBar(TRect(32, 6, 33, 16));
  Insert(dirBar);
  DirList = new TDirListEx(TRect(18, 6, 32, 16), dirBar);
  Insert(DirList);
  Insert(new TLabel(TRect(18, 5, 30, 6), "~D~irectories", DirList));

  // A button appears when its bit is set in options; Cancel has the mask 0 because no option
  // governs it.
  InsertButtons({35, 2}, 3, options,
                {{fdxOKButton, Caption(OkCaption), cmOK},
                 {fdxOpenButton, Caption(OpenCaption), cmFileOpen},
                 {fdxReplaceButton, Caption(ReplaceCaption), cmFileReplace},
                 {fdxEraseButton, Caption(EraseCaption), cmFileClear},
                 {0, Caption(CancelCaption), cmCancel},
                 {fdxHelpButton, Caption(HelpCaption), cmHelp}});

  Insert(new TDirPathText(TRect(2, 4, 31, 5)));
  Insert(new TStaticText(TRect(3, 3, 12, 4), "Directory"));
  Insert(new TFileInfoPaneEx(TRect(2, Size.y - 2, Size.x - 2, Size.y - 1)));

  FileName->Select();
  // Reading comes last: TFileListEx::ReadDirectory looks up DirList through its owner, and the
  // path line waits for cmFileFocused.
  if (!(options & fdxNoLoadDir)) ReadDirectory();
}
