// The program's editor windows: new untitled windows, windows on files, the
// hidden clipboard window and the application's editor commands (new file,
// show clipboard, save all).
#pragma once
#include <string>

class TEditWindow;
class TGroup;
class TProgram;
struct TEvent;

// A new untitled editor window, 60 x 20 at the desktop's top-left corner,
// without a number; null when the desktop would not take it.
TEditWindow* NewEditorWindow(TProgram& app);
// An editor window on fileName (a TLogEditWindow), 75 x 20 at the desktop's
// top-left corner, without a number; null, after the editor's message, when
// the file could not be loaded.
TEditWindow* NewFileEditorWindow(TProgram& app, const std::string& fileName);

// The clipboard's window over the whole desktop, hidden, with its editor as
// TEditor::Clipboard and undo switched off there. Null when it is not valid.
TEditWindow* CreateClipWindow(TProgram& app);
// Destroys the clipboard window (its text is lost) and sets clipWindow null;
// TEditor::Clipboard is null afterwards.
void DisposeClipWindow(TEditWindow*& clipWindow);
// Brings the clipboard window to the front and shows it.
void ShowClipboard(TEditWindow* clipWindow);
// Sends save to every modified editor window of desktop except the
// clipboard, front to back, so each one saves (or asks) as its own save
// command would. Returns the number of windows asked to save.
int SaveAllEditors(TGroup& desktop);

// The application's part of the editor commands: cmNewFile, cmShowClipboard
// and cmSaveAll. Handles and clears such an event and returns true; any
// other event is left alone.
bool HandleEditorCommand(TProgram& app, TEditWindow* clipWindow, TEvent& event);
