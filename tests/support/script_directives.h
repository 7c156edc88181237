// The directives of a script test: a table of names and the fixture's members
// that run them, and the run of one script line "name args" through it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Runs one directive on the rest of its line; returns the failure text to
// report, or nullopt when the directive held.
template <class TFixture>
using TScriptDirective = std::optional<std::string> (TFixture::*)(std::string_view args);

template <class TFixture>
using TScriptDirectives = std::vector<std::pair<std::string_view, TScriptDirective<TFixture>>>;

// The line "recv ab" runs the directive "recv" with "ab"; a line of one word
// runs it with "". A name the table lacks fails as "unknown directive".
template <class TFixture>
std::optional<std::string> RunDirective(const TScriptDirectives<TFixture>& directives,
                                        std::type_identity_t<TFixture>& fixture,
                                        std::string_view line) {
  std::size_t space = line.find(' ');
  std::string_view name = line.substr(0, space);
  std::string_view args =
      space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  for (const auto& [directive, run] : directives)
    if (directive == name) return (fixture.*run)(args);
  return "unknown directive";
}
