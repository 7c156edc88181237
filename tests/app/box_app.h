// An application for the tests of the console's error boxes and screen modes:
// a check-mark menu bar with the video entries, the framework's status line,
// and an idle hook that takes a picture of the screen each time a modal box
// waits for input and then answers it with Enter.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "platform/fake/fake_input.h"
#include "platform/key_codes.h"
#include "tv/check_menu_bar.h"
#include "tv/menu.h"
#include "tv/program.h"
#include "tv/screen.h"

class TBoxApp : public TApplication {
 public:
  using Picture = std::vector<std::string>;

  explicit TBoxApp(platform::FakeInput& input) : input_(input) { InitViews(); }

  TMenuBar* InitMenuBar(const TRect& r) override {
    return new TCheckMenuBar(
        TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1),
        NewMenu(NewSubMenu(
            "~V~ideomode", hcNoContext,
            NewMenu(NewCheckItem(
                "~2~5 Lines", "", 0, cmVideo25, 0,
                NewCheckItem("3~0~ Lines", "", 0, cmVideo30, 0,
                             NewCheckItem("~4~3 Lines", "", 0, cmVideo43, 0,
                                          NewCheckItem("~5~0 Lines", "", 0, cmVideo50, 0))))))));
  }

  // A box that is still waiting after many pictures is a test fault: every
  // loop is told to end, so that the test fails instead of hanging.
  void Idle() override {
    TApplication::Idle();
    Pictures.push_back(Screen());
    input_.PushKey(platform::kbEnter);
    if (Pictures.size() > kPictureLimit && !TGroup::QuitAll) {
      ADD_FAILURE() << "a box did not close on Enter";
      TGroup::QuitAll = true;
    }
  }

  TCheckMenuBar& Bar() const { return *static_cast<TCheckMenuBar*>(MenuBar); }

  // The screen's rows as CP437 text.
  static Picture Screen() {
    Picture rows;
    for (int y = 0; y < TScreen::ScreenHeight; ++y) {
      std::string row;
      for (int x = 0; x < TScreen::ScreenWidth; ++x)
        row.push_back(static_cast<char>(platform::CellChar(TScreen::At(x, y))));
      rows.push_back(row);
    }
    return rows;
  }

  // The four text rows of a message box of the standard size (40 x 9, centred
  // on the desktop between the menu bar and the status line) in picture.
  static Picture BoxText(const Picture& picture) {
    int top = 1 + (static_cast<int>(picture.size()) - 2 - kBoxHeight) / 2;
    int left = (static_cast<int>(picture.front().size()) - kBoxWidth) / 2;
    Picture rows;
    for (int y = top + 2; y < top + kBoxHeight - 3; ++y)
      rows.push_back(
          picture[static_cast<size_t>(y)].substr(static_cast<size_t>(left + 3), kTextWidth));
    return rows;
  }

  // line centred in a text row of the box, as BoxText shows it.
  static std::string Centred(const std::string& line) {
    size_t before = (kTextWidth - line.size()) / 2;
    return std::string(before, ' ') + line + std::string(kTextWidth - before - line.size(), ' ');
  }

  // The title row of the box in picture.
  static std::string BoxTitleRow(const Picture& picture) {
    int top = 1 + (static_cast<int>(picture.size()) - 2 - kBoxHeight) / 2;
    return picture[static_cast<size_t>(top)];
  }

  std::vector<Picture> Pictures;

 private:
  static constexpr int kBoxWidth = 40, kBoxHeight = 9;
  static constexpr size_t kTextWidth = 35;
  static constexpr size_t kPictureLimit = 20;
  platform::FakeInput& input_;
};
