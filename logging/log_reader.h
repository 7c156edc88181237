// Reading a log file back as lines, for the scroll-back at start-up.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

// The longest line the scroll-back takes; longer lines keep their start.
inline constexpr std::size_t kLogLineMax = 255;

// Hands each line of the file at path to each, in order: a line ends at a
// line feed, one carriage return before it is dropped, a last line without a
// line feed counts when it is not empty, and every line is cut to
// kLogLineMax characters. Any other byte is kept as it is. False when the
// file cannot be opened or a read fails (the lines before stay handed over).
bool ReadLogLines(const std::string& path, const std::function<void(const std::string&)>& each);

// The same for the end of the file only: the lines that a scroll-back of
// keep bytes (a line taking its characters and a line feed) can hold at the
// end, and perhaps a few before them, found by reading the file backwards in
// blocks. A scroll-back that drops its oldest lines to make room thus ends up
// with the same lines as after ReadLogLines, whatever the size of the file.
bool ReadLogTail(const std::string& path, std::size_t keep,
                 const std::function<void(const std::string&)>& each);
