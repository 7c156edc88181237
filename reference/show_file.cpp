/*
 * Opens a file in a viewer window, or in an editor window when it is small enough. ShowFile lets
 * the constructor of TFileViewWindow do the work and then reads Ok: either the window goes on the
 * desktop, or Status selects the error box. OpenFileForEdit measures the file first and falls back
 * on ShowFile with shift 0.
 */
#include "reference/show_file.h"

#include <sys/stat.h>

#include <memory>

#include "editors/editor_windows.h"
#include "platform/plain_file.h"
#include "reference/file_view_window.h"
#include "reference/wait_box.h"
#include "tv/desktop.h"
#include "tv/message_box.h"
#include "tv/program.h"
#include "tv/screen.h"

namespace {

constexpr std::size_t kMaxFileName = 79;

// A title with its line breaks ("\r\x03") as centred lines of a message box.
std::string TitleLines(const std::string& title) { return "\x03" + title; }

void ErrorBox(const std::string& text) { MessageBox(text, mfError | mfOKButton); }

}  // namespace

bool ShowFile(const std::string& title, const std::string& fileName, std::uint8_t shift) {
  TDeskTop* desk = TProgram::DeskTop;
  if (desk == nullptr) return false;
  auto waitBox = std::make_unique<TWaitBox>(" One moment please...");
  desk->Insert(waitBox.get());
  // Brings the box to the screen before the constructor below starts copying.
  TScreen::Flush();
  TRect r = desk->GetExtent();
  r.Grow(-1, -3);
  auto window = std::make_unique<TFileViewWindow>(r, title, fileName, shift);
  // The box goes before a window or an error box appears.
  waitBox.reset();
  if (window->Ok) {
    // The desktop owns the window from here on; without the release it would be deleted on return.
    desk->Insert(window.release());
    TEvent count = MakeCommandEvent(evBroadcast, cmViewerStack);
    count.message.infoLong = cmViewerCount;
    // Queued, so the windows re-stack when the event loop gets to it.
    if (TProgram::Application != nullptr) TProgram::Application->PutEvent(count);
    return true;
  }
  // Copied out because the window is destroyed before the error boxes that need them.
  TViewerStatus status = window->Status;
  std::string tempName = window->TempName;
  window.reset();
  if (status == TViewerStatus::Stopped) return false;
  if (status == TViewerStatus::NoRoom)
    ErrorBox(TitleLines(title) + "\r" +
             CentredLines({"Not enough disk space", "for the viewer's copy"}));
  else if (status == TViewerStatus::CopyFailed)
    ErrorBox(TitleLines(title) + "\r" + CentredLines({"Error writing", tempName}));
  else
    ErrorBox(TitleLines(title) + "\r" + CentredLines({" not found"}));
  return false;
}

void OpenFileForEdit(const std::string& fileName) {
  std::string name = fileName.substr(0, kMaxFileName);
  platform::UniqueFd fd = platform::OpenPlainFile(name, platform::PlainAccess::Read);
  struct stat st {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
    ErrorBox(CentredLines({"Error reading", name}));
    return;
  }
  // 65519 bytes still go to the editor; 65520 bring the question.
  if (static_cast<std::uintmax_t>(st.st_size) <= kMaxEditFileSize) {
    if (TProgram::Application != nullptr) NewFileEditorWindow(*TProgram::Application, name);
    return;
  }
  if (MessageBox(CentredLines({name, "is too large for editing", "Use fileviewer?"}),
                 mfError | mfOKCancel) == cmOK)
    ShowFile(name, name, 0);
}
