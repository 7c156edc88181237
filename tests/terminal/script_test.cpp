// The interpreter's script tests: each file of tests/data/terminal is one
// test. A script is a list of directives, one a line, run in order on a
// screen that starts as in TermTest (80 x 24, the shipped tables, drawn once).
// A failing check reports the script's file and line. Lines beginning with
// "#" and empty lines are comments. Texts use the escapes \e (ESC), \r, \n,
// \t, \b, \f, \a, \v, \s (a blank, for one at the end), \\ and \xHH.
//
//   screen W H        a new screen of W x H cells (program state as at start)
//   tables empty      all cells of the sequence tables 0
//   ans LINE          LINE applied as a line of the sequence table file
//   send TEXT         TEXT into the ring, then one Interpret pass
//   feed TEXT         TEXT into the ring only
//   interpret         one Interpret pass
//   draw              the view's Draw (performs a pending clear)
//   resize W H        the view takes the size W x H
//   set NAME N        a field (see kFields) := N
//   expect NAME N     a field has the value N (decimal, or hex after 0x)
//   row Y TEXT        row Y of the grid, usable columns, trailing blanks aside
//   cell X Y HHHH     the cell word at (X, Y), hex
//   wide Y 0|1        WideLine[Y]
//   tab X 0|1         TabStops[X]
//   reply TEXT        the screen owes the exchange TEXT, the latest of the
//                     replies it owes; they are forgotten afterwards
//   owed LIST         the replies the screen owes, in order, separated by
//                     blanks, or "none"; they are forgotten afterwards
//   posted LIST       the events posted since the last check, as
//                     class:command in hex ("100:3ed"), or "none"
//   beeps N           bells rung so far, each with its 300 ms pause
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/commands.h"
#include "core/program_state.h"
#include "terminal/interpret.h"
#include "terminal/term_bell.h"
#include "terminal/term_reply.h"
#include "tests/support/script_directives.h"
#include "tests/support/script_files.h"
#include "tests/support/script_text.h"
#include "tests/terminal/term_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

long Number(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x")) {
    text.remove_prefix(2);
    base = 16;
  }
  long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, base);
  return value;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct TField {
  const char* Name;
  std::function<long(TTermScreen&)> Get;
  std::function<void(TTermScreen&, long)> Set;
};

template <auto Member>
TField ScreenField(const char* name) {
  return {name, [](TTermScreen& s) { return static_cast<long>(s.*Member); },
          [](TTermScreen& s, long v) {
            s.*Member = static_cast<std::remove_reference_t<decltype(s.*Member)>>(v);
          }};
}

template <auto Member>
TField SavedField(const char* name) {
  return {name, [](TTermScreen& s) { return static_cast<long>(s.Saved.*Member); },
          [](TTermScreen& s, long v) {
            s.Saved.*Member = static_cast<std::remove_reference_t<decltype(s.Saved.*Member)>>(v);
          }};
}

template <auto Member>
TField ConfigField(const char* name) {
  return {name, [](TTermScreen&) { return static_cast<long>(Config.*Member); },
          [](TTermScreen&, long v) {
            Config.*Member = static_cast<std::remove_reference_t<decltype(Config.*Member)>>(v);
          }};
}

TField StepParam(const char* name, int index) {
  return {name, [index](TTermScreen& s) { return static_cast<long>(s.Step.Params[index]); },
          [index](TTermScreen& s, long v) { s.Step.Params[index] = static_cast<std::uint8_t>(v); }};
}

const std::vector<TField>& Fields() {
  static const std::vector<TField> fields = {
      ScreenField<&TTermScreen::ClearPending>("ClearPending"),
      ScreenField<&TTermScreen::AlignPending>("AlignPending"),
      ScreenField<&TTermScreen::ReadPos>("ReadPos"),
      ScreenField<&TTermScreen::Attr>("Attr"),
      ScreenField<&TTermScreen::EraseAttr>("EraseAttr"),
      SavedField<&TSavedCursor::Attr>("SavedAttr"),
      ScreenField<&TTermScreen::CurX>("CurX"),
      ScreenField<&TTermScreen::CurY>("CurY"),
      SavedField<&TSavedCursor::X>("SavedX"),
      SavedField<&TSavedCursor::Y>("SavedY"),
      ScreenField<&TTermScreen::MarginTop>("MarginTop"),
      ScreenField<&TTermScreen::MarginBottom>("MarginBottom"),
      ScreenField<&TTermScreen::ShiftOut>("ShiftOut"),
      ScreenField<&TTermScreen::G0Set>("G0Set"),
      ScreenField<&TTermScreen::G1Set>("G1Set"),
      ScreenField<&TTermScreen::OriginMode>("OriginMode"),
      ScreenField<&TTermScreen::RelativeOrigin>("RelativeOrigin"),
      ScreenField<&TTermScreen::ReverseScreen>("ReverseScreen"),
      ScreenField<&TTermScreen::AutoWrap>("AutoWrap"),
      ScreenField<&TTermScreen::ColumnMode132>("ColumnMode132"),
      ScreenField<&TTermScreen::WrapPending>("WrapPending"),
      ScreenField<&TTermScreen::Vt52Mode>("Vt52Mode"),
      ScreenField<&TTermScreen::NewLineMode>("NewLineMode"),
      ScreenField<&TTermScreen::InsertMode>("InsertMode"),
      ConfigField<&TConfigRec::KeypadAppMode>("KeypadAppMode"),
      ConfigField<&TConfigRec::CursorKeyAppMode>("CursorKeyAppMode"),
      ConfigField<&TConfigRec::PrinterOn>("PrinterOn"),
      ConfigField<&TConfigRec::LinkMode>("LinkMode"),
      {"CursorX", [](TTermScreen& s) { return static_cast<long>(s.Cursor.x); }, nullptr},
      {"CursorY", [](TTermScreen& s) { return static_cast<long>(s.Cursor.y); }, nullptr},
      {"InSequence", [](TTermScreen& s) { return static_cast<long>(s.Parser->InSequence); },
       nullptr},
      {"ParamCount", [](TTermScreen& s) { return static_cast<long>(s.Step.ParamCount); }, nullptr},
      StepParam("Param1", 0),
      StepParam("Param2", 1),
      StepParam("Param3", 2),
      StepParam("Param4", 3),
      StepParam("Param5", 4),
      StepParam("Param6", 5),
  };
  return fields;
}

const TField* FindField(std::string_view name) {
  for (const TField& f : Fields())
    if (name == f.Name) return &f;
  return nullptr;
}

class ScriptTest : public TermTest, public ::testing::WithParamInterface<fs::path> {
 protected:
  std::optional<std::string> Screen(std::string_view args) {
    auto w = Words(args);
    NewScreen(static_cast<int>(Number(w.at(0))), static_cast<int>(Number(w.at(1))));
    return std::nullopt;
  }
  std::optional<std::string> Tables(std::string_view args) {
    if (args != "empty") return "unknown tables: " + std::string(args);
    AnsTables = TAnsTables{};
    return std::nullopt;
  }
  std::optional<std::string> Ans(std::string_view args) {
    ApplyAnsLine(AnsTables, args);
    return std::nullopt;
  }
  std::optional<std::string> SendText(std::string_view args) {
    Send(Unescape(args));
    return std::nullopt;
  }
  std::optional<std::string> FeedText(std::string_view args) {
    Feed(Unescape(args));
    return std::nullopt;
  }
  std::optional<std::string> InterpretPass(std::string_view) {
    Interpret(*term);
    return std::nullopt;
  }
  std::optional<std::string> DrawView(std::string_view) {
    term->Draw();
    return std::nullopt;
  }
  std::optional<std::string> Resize(std::string_view args) {
    auto w = Words(args);
    term->GrowTo(static_cast<int>(Number(w.at(0))), static_cast<int>(Number(w.at(1))));
    return std::nullopt;
  }
  std::optional<std::string> Set(std::string_view args) {
    auto w = Words(args);
    const TField* f = FindField(w.at(0));
    if (f == nullptr || !f->Set) return "no settable field " + w.at(0);
    f->Set(*term, Number(w.at(1)));
    return std::nullopt;
  }
  std::optional<std::string> Expect(std::string_view args) {
    auto w = Words(args);
    const TField* f = FindField(w.at(0));
    if (f == nullptr) return "no field " + w.at(0);
    long got = f->Get(*term);
    if (got == Number(w.at(1))) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "%s is %ld (0x%lX)", f->Name, got, got);
    return std::string(text);
  }
  std::optional<std::string> Row(std::string_view args) {
    std::size_t space = args.find(' ');
    int y = static_cast<int>(Number(args.substr(0, space)));
    std::string want =
        TrimRight(space == std::string_view::npos ? "" : Unescape(args.substr(space + 1)));
    std::string got;
    for (int x = 0; x < term->Columns(); ++x)
      got.push_back(static_cast<char>(term->Cells[y][x] & 0xFF));
    got = TrimRight(got);
    if (got == want) return std::nullopt;
    return "row is \"" + Escape(got) + "\"";
  }
  std::optional<std::string> Cell(std::string_view args) {
    auto w = Words(args);
    std::uint16_t got = term->Cells[Number(w.at(1))][Number(w.at(0))];
    if (got == Number("0x" + w.at(2))) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "cell is %04X", got);
    return std::string(text);
  }
  std::optional<std::string> Wide(std::string_view args) {
    auto w = Words(args);
    bool got = term->WideLine[Number(w.at(0))];
    if (got == (Number(w.at(1)) != 0)) return std::nullopt;
    return std::string("WideLine is ") + (got ? "1" : "0");
  }
  std::optional<std::string> Tab(std::string_view args) {
    auto w = Words(args);
    bool got = term->TabStops[Number(w.at(0))];
    if (got == (Number(w.at(1)) != 0)) return std::nullopt;
    return std::string("TabStops is ") + (got ? "1" : "0");
  }
  std::optional<std::string> Reply(std::string_view args) {
    std::string want = Unescape(args);
    std::vector<std::string> owed = OwedReplies.Texts();
    OwedReplies.Clear();
    if (owed.empty()) return "no reply owed";
    if (owed.back() != want) return "the reply owed is \"" + Escape(owed.back()) + "\"";
    return std::nullopt;
  }
  std::optional<std::string> Owed(std::string_view args) {
    std::vector<std::string> want;
    if (args != "none") {
      for (const std::string& word : Words(args)) want.push_back(Unescape(word));
    }
    std::vector<std::string> owed = OwedReplies.Texts();
    OwedReplies.Clear();
    if (owed == want) return std::nullopt;
    std::string got;
    for (const std::string& text : owed) got += (got.empty() ? "" : " ") + Escape(text);
    return "owed " + (got.empty() ? std::string("none") : got);
  }
  std::optional<std::string> Posted(std::string_view args) {
    std::string got;
    for (const TEvent& e : owner.Events) {
      char text[24];
      std::snprintf(text, sizeof text, "%s%x:%x", got.empty() ? "" : " ", e.what,
                    e.message.command);
      got += text;
    }
    owner.Events.clear();
    if (got.empty()) got = "none";
    if (got == args) return std::nullopt;
    return "posted " + got;
  }
  std::optional<std::string> Beeps(std::string_view args) {
    long want = Number(args);
    if (screen.Beeps() != want) return "beeps " + std::to_string(screen.Beeps());
    if (clock.Millis() != 0) return "the clock went " + std::to_string(clock.Millis()) + " ms";
    return std::nullopt;
  }

  static const TScriptDirectives<ScriptTest>& Directives() {
    static const TScriptDirectives<ScriptTest> table = {
        {"screen", &ScriptTest::Screen}, {"tables", &ScriptTest::Tables},
        {"ans", &ScriptTest::Ans},       {"send", &ScriptTest::SendText},
        {"feed", &ScriptTest::FeedText}, {"interpret", &ScriptTest::InterpretPass},
        {"draw", &ScriptTest::DrawView}, {"resize", &ScriptTest::Resize},
        {"set", &ScriptTest::Set},       {"expect", &ScriptTest::Expect},
        {"row", &ScriptTest::Row},       {"cell", &ScriptTest::Cell},
        {"wide", &ScriptTest::Wide},     {"tab", &ScriptTest::Tab},
        {"reply", &ScriptTest::Reply},   {"posted", &ScriptTest::Posted},
        {"owed", &ScriptTest::Owed},     {"beeps", &ScriptTest::Beeps},
    };
    return table;
  }
};

TEST_P(ScriptTest, Runs) {
  const fs::path& file = GetParam();
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (std::optional<std::string> failure = RunDirective(Directives(), *this, line))
      ADD_FAILURE_AT(file.string().c_str(), number) << line << "\n  " << *failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest,
                         ::testing::ValuesIn(ScriptFiles(fs::path(KORVELT_SOURCE_DIR) /
                                                         "tests/data/terminal")),
                         ScriptTestName);

}  // namespace
