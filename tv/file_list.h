// TFileList: the list of a file dialog: the files of a directory matching
// the dialog's wildcard, then its subdirectories and the parent entry, in two
// columns; focusing an entry tells the dialog (cmFileFocused), choosing one
// (double click) asks the dialog to accept it (cmFileDoubleClicked). A list
// that gets the focus tells its focused entry again, so that the name field
// and the info pane follow the list the operator is in.
#pragma once
#include <memory>
#include <string>

#include "tv/file_collection.h"
#include "tv/sorted_list_box.h"

// The most records a list reads from one directory; the rest is left out
// with a message, as when memory runs out.
constexpr int kMaxFileEntries = 16380;

class TFileList : public TSortedListBox {
 public:
  // numCols 2 is the framework's list; the bar is owned by the list's owner.
  TFileList(const TRect& bounds, TScrollBar* scrollBar, int numCols = 2);

  // Focuses item and broadcasts cmFileFocused with its record to the owner;
  // nothing is broadcast for an empty list.
  void FocusItem(int item) override;
  // Broadcasts cmFileDoubleClicked with the item's record to the owner.
  void SelectItem(int item) override;
  // The entry's name; directories end with "/".
  std::string GetText(int item, int maxLen) override;
  void HandleEvent(TEvent& event) override;
  // Broadcasts cmFileFocused to the owner with the focused record, or with
  // no record (a null infoPtr) when the list is empty.
  void AnnounceFocused();
  // Reads the list for wildCard, a path whose last component is the pattern
  // ("/home/op/logs/*.LOG"; relative to the current directory): the matching
  // plain files, every subdirectory and the parent entry. Names that begin
  // with "." are hidden and left out. Shows "Too many files." when not all could be kept.
  virtual void ReadDirectory(const std::string& wildCard);
  // Shows list (may be empty) from its first entry; with announce, that
  // entry, or that there is none, is broadcast (AnnounceFocused).
  void NewList(std::unique_ptr<TFileCollection> list, bool announce = true);
  TFileCollection* List() const { return List_.get(); }
  // The focused record, or nullptr for an empty list.
  const TSearchRec* FocusedRec() const;

  int MaxEntries = kMaxFileEntries;

 private:
  std::unique_ptr<TFileCollection> List_;
};

// Readers shared by the file lists. Each adds records to into and returns
// false when it stopped because into held maxEntries records.
// The plain files of dir (no directories, devices, pipes or sockets; none
// hidden) whose names match pattern.
bool CollectFiles(const std::string& dir, const std::string& pattern, TFileCollection& into,
                  int maxEntries);
// The subdirectories of dir whose names do not begin with ".".
bool CollectDirectories(const std::string& dir, TFileCollection& into, int maxEntries);
// The parent entry ".." of dir, with the parent's time; nothing for "/".
bool CollectParent(const std::string& dir, TFileCollection& into, int maxEntries);
