/*
 * Builds the terminal screen that tests drive and pushes bytes through it. The constructor and any
 * later restart share NewScreen, which resets the global state before it creates a screen on the
 * fixture's ring. Send goes through Feed, then interprets once. The sequence tables are loaded
 * once per process and assigned to AnsTables for each new screen.
 */
#include "tests/terminal/term_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/program_state.h"
#include "terminal/interpret.h"
#include "terminal/term_reply.h"

namespace fs = std::filesystem;

TermTest::TermTest() { NewScreen(80, 24); }

TermTest::~TermTest() { ResetProgramState(); }

void TermTest::NewScreen(int width, int height) {
  ResetProgramState();
  AnsTables = ShippedTables();
  OwedReplies.Clear();
  owner.Events.clear();
  if (term != nullptr) {
    owner.Remove(term);
    delete term;
  }
  term = new TTermScreen(TRect(0, 0, width, height));
  owner.Insert(term);
  term->Ring = ring.get();
  // The ring outlives the screen, so reading starts at its present head, not at index 0.
  term->ReadPos = ring->RxHead;
  term->Draw();
}

void TermTest::Feed(std::string_view bytes) {
  ASSERT_LE(bytes.size(), ring->Room()) << "a test sends more than the ring holds";
  ring->Put(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  std::uint16_t start = 0, count = 0;
  do ring->TakeReceived(start, count);
  while (count != 0);
}

void TermTest::Send(std::string_view bytes) {
  Feed(bytes);
  Interpret(*term);
}

const TAnsTables& TermTest::ShippedTables() {
  static const TAnsTables tables = [] {
    TAnsTables loaded;
    const fs::path previous = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "korvelt-ans-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return loaded;
    fs::copy_file(fs::path(KORVELT_SOURCE_DIR) / "data" / kAnsFileName,
                  fs::path(pattern) / kAnsFileName);
    // LoadAnsTables gets no path, so the copy must lie in the current directory; the old one is
    // restored before the temporary directory is removed.
    fs::current_path(pattern);
    LoadAnsTables(loaded);
    fs::current_path(previous);
    fs::remove_all(pattern);
    return loaded;
  }();
  return tables;
}
