// Path helpers of the file dialogs: full paths, splitting a path into
// directory, name and extension, and DOS-style wildcards on POSIX names.
#pragma once
#include <string>
#include <string_view>

struct TPathParts {
  std::string Dir;   // up to and including the last "/", or empty
  std::string Name;  // the last component without its extension
  std::string Ext;   // from the last "." of the component on, or empty
};

// "/tmp/logs/day.LOG" splits into "/tmp/logs/", "day", ".LOG". A leading dot
// does not start an extension: ".profile" has the name ".profile".
TPathParts SplitPath(std::string_view path);

// path as an absolute path without "." or ".." components and without
// doubled slashes; a relative path is taken relative to base (itself
// absolute). A trailing slash is kept. FExpand("../a/./b", "/x/y") is "/x/a/b".
std::string FExpand(std::string_view path, std::string_view base);

// FExpand relative to the current directory.
std::string FExpand(std::string_view path);

// dir with exactly one trailing slash: "/tmp" and "/tmp/" give "/tmp/".
std::string WithSlash(std::string_view dir);

// True when text holds a wildcard character ("*" or "?").
bool IsWild(std::string_view text);

// Matches name against a pattern of the DOS kind, letters compared without
// regard to case: "*" stands for any run of characters, "?" for one, and a
// pattern "X.*" also takes names without an extension ("*.*" takes every name).
bool WildMatch(std::string_view pattern, std::string_view name);
