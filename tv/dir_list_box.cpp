/*
 * Builds the lines of a directory tree and reports the one chosen. NewDirectory splits the full
 * path with Components, reads the children with Subdirectories and refills Entries_, which GetText
 * and SelectItem then index by line number.
 */
#include "tv/dir_list_box.h"

#include <algorithm>

#include "platform/directory.h"
#include "tv/file_dialog_commands.h"
#include "tv/file_path.h"
#include "tv/group.h"

namespace {

// CP437 tree lines.
constexpr const char* kLastBranch = "\xC0\xC4\xC4";  // └──
constexpr const char* kMidBranch = "\xC3\xC4\xC4";   // ├──
// The third cell stands right above the next level's branch, because Indent adds two spaces a
// level.
constexpr const char* kPathBranch = "\xC0\xC4\xC2";  // └─┬

// The components of a full directory path: "/a/b/" gives a, b.
std::vector<std::string> Components(const std::string& dir) {
  std::vector<std::string> parts;
  // Starts behind the leading "/", which dir must have; "/" alone gives no components.
  std::size_t p = 1;
  while (p < dir.size()) {
    std::size_t slash = dir.find('/', p);
    if (slash == std::string::npos) slash = dir.size();
    if (slash > p) parts.push_back(dir.substr(p, slash - p));
    p = slash + 1;
  }
  return parts;
}

std::vector<std::string> Subdirectories(const std::string& dir) {
  std::vector<std::string> names;
  // A directory that can't be listed simply has no children here.
  if (auto entries = platform::ListDirectory(dir))
    for (const platform::DirEntry& e : *entries)
      if (e.isDirectory && !e.name.empty() && e.name[0] != '.') names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::string Indent(std::size_t depth) { return std::string(2 * depth, ' '); }

}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {}

std::string TDirListBox::GetText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(Entries_.size())) return {};
  return Entries_[static_cast<std::size_t>(item)].DisplayText.substr(
      0, static_cast<std::size_t>(std::max(0, maxLen)));
}

bool TDirListBox::IsSelected(int item) { return item == Cur; }

void TDirListBox::SelectItem(int item) {
  // The pointer is good only until NewDirectory refills Entries_, so the receiver must take what
  // it needs before that.
  if (item >= 0 && item < static_cast<int>(Entries_.size()))
    Message(Owner, evCommand, cmChangeDir, &Entries_[static_cast<std::size_t>(item)]);
}

void TDirListBox::NewDirectory(const std::string& dir) {
  // dir may refer to a string inside Entries_; it is read here, before the clear, and not again.
  Dir = WithSlash(FExpand(dir));
  std::vector<std::string> path = Components(Dir);
  std::vector<std::string> subs = Subdirectories(Dir);
  Entries_.clear();
  Entries_.push_back({"/", "/"});
  std::string full = "/";
  for (std::size_t i = 0; i < path.size(); ++i) {
    full += path[i] + "/";
    bool more = i + 1 < path.size() || !subs.empty();
    Entries_.push_back({Indent(i) + (more ? kPathBranch : kLastBranch) + path[i], full});
  }
  // Taken before the children are added, so it is the line of Dir itself: 2 for "/home/op/", 0 for
  // the root.
  Cur = static_cast<int>(Entries_.size()) - 1;
  for (std::size_t i = 0; i < subs.size(); ++i) {
    const char* branch = i + 1 < subs.size() ? kMidBranch : kLastBranch;
    Entries_.push_back({Indent(path.size()) + branch + subs[i], Dir + subs[i] + "/"});
  }
  // The new count must be set before a line is focused by its number.
  SetRange(static_cast<int>(Entries_.size()));
  FocusItemNum(Cur);
  DrawView();
}
