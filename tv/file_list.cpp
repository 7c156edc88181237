/*
 * Fills the list of a file dialog and tells the dialog which entry is focused or chosen.
 * ReadDirectory expands and splits the path, gathers records into a fresh collection through the
 * three Collect functions, and passes it to NewList, which swaps it in, resets the range and
 * focus, and announces the first entry. The broadcasts carry pointers to records inside List_, so
 * a receiver that needs one after the next NewList must copy it.
 */
#include "tv/file_list.h"

#include <functional>
#include <optional>

#include "platform/directory.h"
#include "tv/file_dialog_commands.h"
#include "tv/file_path.h"
#include "tv/group.h"
#include "tv/message_box.h"

namespace {

// Adds the records of dir's visible entries that keep passes.
bool CollectIf(const std::string& dir, TFileCollection& into, int maxEntries,
               const std::function<bool(const platform::DirEntry&)>& keep) {
  std::optional<std::vector<platform::DirEntry>> entries = platform::ListDirectory(dir);
  // No listing adds no records but still counts as complete; false is kept for the entry limit,
  // which the caller reports as too many files.
  if (!entries) return true;
  for (const platform::DirEntry& e : *entries) {
    if (e.name.empty() || e.name[0] == '.' || !keep(e)) continue;
    // The limit is tested after the filter, so exactly maxEntries matching entries still count as
    // complete and only one more gives false.
    if (into.Count() >= maxEntries) return false;
    into.Insert(SearchRecOf(e));
  }
  return true;
}

}  // namespace

bool CollectFiles(const std::string& dir, const std::string& pattern, TFileCollection& into,
                  int maxEntries) {
  return CollectIf(dir, into, maxEntries, [&pattern](const platform::DirEntry& e) {
    return e.isRegular && WildMatch(pattern, e.name);
  });
}

bool CollectDirectories(const std::string& dir, TFileCollection& into, int maxEntries) {
  return CollectIf(dir, into, maxEntries,
                   [](const platform::DirEntry& e) { return e.isDirectory; });
}

bool CollectParent(const std::string& dir, TFileCollection& into, int maxEntries) {
  // WithSlash turns "", "/" and "//" all into "/", so one comparison covers the root.
  if (WithSlash(dir) == "/") return true;
  if (into.Count() >= maxEntries) return false;
  TSearchRec parent;
  std::optional<platform::DirEntry> e = platform::StatPath(WithSlash(dir) + "..");
  // StatPath is wanted for the time; name, attribute and size are set below. The entry is added
  // even when StatPath gives nothing.
  if (e) parent = SearchRecOf(*e);
  parent.Name = "..";
  parent.Attr = faDirectory;
  parent.Size = 0;
  into.Insert(std::move(parent));
  return true;
}

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar, int numCols)
    : TSortedListBox(bounds, numCols, scrollBar), List_(std::make_unique<TFileCollection>()) {}

void TFileList::FocusItem(int item) {
  TSortedListBox::FocusItem(item);
  if (item >= 0 && item < List_->Count())
    Message(Owner, evBroadcast, cmFileFocused, &List_->At(item));
}

void TFileList::SelectItem(int item) {
  if (item >= 0 && item < List_->Count())
    Message(Owner, evBroadcast, cmFileDoubleClicked, &List_->At(item));
}

std::string TFileList::GetText(int item, int maxLen) {
  if (item < 0 || item >= List_->Count()) return {};
  const TSearchRec& r = List_->At(item);
  std::string text = r.IsDirectory() ? r.Name + "/" : r.Name;
  // A negative maxLen would turn into a huge unsigned count and return the whole text, hence the
  // lower bound of 0.
  return text.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

void TFileList::HandleEvent(TEvent& event) {
  // The broadcast names the view that got the focus in infoPtr; the focus arriving in another view
  // is ignored.
  if (event.what == evBroadcast && event.message.command == cmReceivedFocus &&
      event.message.infoPtr == this)
    AnnounceFocused();
  TSortedListBox::HandleEvent(event);
}

void TFileList::AnnounceFocused() {
  Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec*>(FocusedRec()));
}

const TSearchRec* TFileList::FocusedRec() const {
  return Focused >= 0 && Focused < List_->Count() ? &List_->At(Focused) : nullptr;
}

void TFileList::NewList(std::unique_ptr<TFileCollection> list, bool announce) {
  List_ = list ? std::move(list) : std::make_unique<TFileCollection>();
  ResetSearch();
  SetRange(List_->Count());
  TopItem = 0;
  // The base class's version is called because the override would broadcast even with announce
  // false, and a second time with announce true.
  TSortedListBox::FocusItem(0);
  if (announce) AnnounceFocused();
  DrawView();
}

void TFileList::ReadDirectory(const std::string& wildCard) {
  std::string full = FExpand(wildCard);
  TPathParts parts = SplitPath(full);
  auto list = std::make_unique<TFileCollection>(5, 5);
  bool complete = CollectFiles(parts.Dir, parts.Name + parts.Ext, *list, MaxEntries) &&
                  CollectDirectories(parts.Dir, *list, MaxEntries) &&
                  CollectParent(parts.Dir, *list, MaxEntries);
  if (!complete) MessageBox("Too many files.", mfOKButton | mfWarning);
  NewList(std::move(list));
}
