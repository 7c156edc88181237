// A fixture for the viewer and the look-ups: a scripted application on the
// fake screen, run in a fresh temporary directory made the current one, with
// the screen captured while a message box waits.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "reference/file_view_window.h"
#include "reference/line_records.h"
#include "tests/support/temp_files.h"
#include "tests/tv/control_fixture.h"

class ReferenceTest : public TvTest {
 protected:
  ReferenceTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
    ViewerCounter = 0;
  }
  ~ReferenceTest() override {
    CloseViewers();
    std::filesystem::current_path(previous_);
  }

  // The whole screen, one row per line.
  std::string Screen() const {
    std::string s;
    for (int y = 0; y < 25; ++y) s += Row(y) + "\n";
    return s;
  }
  // Runs action; the screen of each modal box it shows is kept in Boxes and
  // the box answered with answer (an empty entry when it showed none).
  void Answering(std::uint16_t answer, const std::function<void()>& action) {
    std::size_t before = Boxes.size();
    app.OnIdle = [&] {
      Boxes.push_back(Screen());
      input.PushKey(answer);
    };
    action();
    app.OnIdle = nullptr;
    if (Boxes.size() == before) Boxes.push_back("");
  }
  // Hands out the pending event (the viewers' re-stacking), as the loop would.
  void DeliverPending() {
    for (int i = 0; i < 4; ++i) {
      TEvent e;
      app.GetEvent(e);
      if (e.what == evNothing) break;
      app.HandleEvent(e);
    }
  }
  // The viewer windows on the desktop, front to back.
  std::vector<TFileViewWindow*> Viewers() const {
    std::vector<TFileViewWindow*> out;
    const auto& views = app.DeskTop->Subviews();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
      if (auto* w = dynamic_cast<TFileViewWindow*>(*it)) out.push_back(w);
    return out;
  }
  void CloseViewers() {
    for (TFileViewWindow* w : Viewers()) delete w;
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

  TScriptApp app;
  std::vector<std::string> Boxes;

 private:
  TTempDir dir_{"korvelt-ref"};
  std::filesystem::path previous_;
};
