/*
 * Creates the program's editor windows and carries out the application-level editor commands.
 * HandleEditorCommand picks the helper for a command; each new window goes through Inserted, whose
 * null result callers must expect. The clipboard window is an ordinary editor window kept hidden,
 * and its editor is shared through TEditor::Clipboard.
 */
#include "editors/editor_windows.h"

#include <vector>

#include "core/commands.h"
#include "editors/log_edit_window.h"
#include "tv/desktop.h"
#include "tv/file_editor.h"
#include "tv/program.h"

namespace {

const TRect kNewWindowBounds(0, 0, 60, 20);
const TRect kFileWindowBounds(0, 0, 75, 20);

// The cast only restores the type that was passed in; a null from InsertWindow stays null.
TEditWindow* Inserted(TProgram& app, TEditWindow* window) {
  return static_cast<TEditWindow*>(app.InsertWindow(window));
}

// The editor windows of the desktop with a modified text, front to back,
// without the clipboard.
std::vector<TEditWindow*> ModifiedEditors(const TGroup& desktop) {
  std::vector<TEditWindow*> found;
  const auto& views = desktop.Subviews();
  // The subview list runs from back to front, hence the reverse walk.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    auto* window = dynamic_cast<TEditWindow*>(*it);
    if (window != nullptr && window->Editor != nullptr && !window->Editor->IsClipboard() &&
        window->Editor->Modified)
      found.push_back(window);
  }
  return found;
}

}  // namespace

TEditWindow* NewEditorWindow(TProgram& app) {
  return Inserted(app, new TEditWindow(kNewWindowBounds, "", wnNoNumber));
}

TEditWindow* NewFileEditorWindow(TProgram& app, const std::string& fileName) {
  return Inserted(app, new TLogEditWindow(kFileWindowBounds, fileName, wnNoNumber));
}

TEditWindow* CreateClipWindow(TProgram& app) {
  if (TProgram::DeskTop == nullptr) return nullptr;
  auto* window = new TEditWindow(TProgram::DeskTop->GetExtent(), "", wnNoNumber);
  // Hidden before it is inserted, so that it does not flash up on the desktop.
  window->Hide();
  if (Inserted(app, window) == nullptr) return nullptr;
  // Set only once the insertion has succeeded, so a refused window never becomes the clipboard.
  TEditor::Clipboard = window->Editor;
  TEditor::Clipboard->CanUndo = false;
  return window;
}

void DisposeClipWindow(TEditWindow*& clipWindow) {
  delete clipWindow;
  clipWindow = nullptr;
}

void ShowClipboard(TEditWindow* clipWindow) {
  if (clipWindow == nullptr) return;
  // Shown first: a hidden window cannot take the focus.
  clipWindow->Show();
  clipWindow->Select();
}

int SaveAllEditors(TGroup& desktop) {
  // The windows are gathered before the first save, so that whatever a save does to the desktop's
  // view list cannot disturb the loop.
  std::vector<TEditWindow*> windows = ModifiedEditors(desktop);
  for (TEditWindow* window : windows) {
    // Each window gets a fresh event, since handling one may clear it.
    TEvent event = MakeCommandEvent(evCommand, cmSave);
    window->HandleEvent(event);
  }
  return static_cast<int>(windows.size());
}

// A recognised command counts as handled even when nothing could be done, for instance without a
// clipboard window or a desktop.
bool HandleEditorCommand(TProgram& app, TEditWindow* clipWindow, TEvent& event) {
  if (event.what != evCommand) return false;
  switch (event.message.command) {
    case cmNewFile:
      NewEditorWindow(app);
      break;
    case cmShowClipboard:
      ShowClipboard(clipWindow);
      break;
    case cmSaveAll:
      if (TProgram::DeskTop != nullptr) SaveAllEditors(*TProgram::DeskTop);
      break;
    default:
      return false;
  }
  event.what = evNothing;
  return true;
}
