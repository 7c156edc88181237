// The standard error boxes: their title, their one OK button and their text
// lines, each centred in the box.
#include "app/standard_boxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "tests/app/box_app.h"
#include "tests/tv/tv_fixture.h"

namespace {

// The application keeps a picture of each box that is put up, and the tests read their
// expectations from those pictures. Settings are reset on both sides because a box may show one,
// such as the batch name.
class StandardBoxesTest : public TvTest {
 protected:
  StandardBoxesTest() { ResetProgramState(); }
  ~StandardBoxesTest() override { ResetProgramState(); }

  // The picture of the one box that show put up.
  TBoxApp::Picture Shown(const std::function<void()>& show) {
    show();
    // Not an ASSERT, because those return without a value and this function has to return a
    // picture. The next line therefore handles an empty list itself before front() is used.
    EXPECT_EQ(app.Pictures.size(), 1u);
    return app.Pictures.empty() ? TBoxApp::Screen() : app.Pictures.front();
  }

  TBoxApp app{input};
};

TEST_F(StandardBoxesTest, EachBoxShowsItsLinesCentred) {
  struct Case {
    const char* what;
    std::function<void()> show;
    std::vector<std::string> lines;
  };
  // Read by the last case, whose second line names the running batch.
  Config.BatchName.Assign("NIGHT.SBT");
  const Case cases[] = {
      {"error text", [] { ShowError("Can`t find"); }, {"Can`t find"}},
      {"error text with further centred lines",
       [] {
         // Each "\r" starts a new line and each "\x03" centres it, so two pairs leave an empty
         // line between. The literals are split because a hex escape takes in all hex digits that
         // follow: "\x03C" would be read as one character.
         ShowError(std::string("Can`t find") +
                   "\r\x03"
                   "\r\x03"
                   "C:\\TOOLS\\EDIT.EXE");
       },
       {"Can`t find", "", "C:\\TOOLS\\EDIT.EXE"}},
      {"video mode", [] { ShowVideoModeError(); }, {"Videomode not availible!"}},
      {"no S12-Zentrix",
       [] { ShowNoZentrix(); },
       {"Can`t find S12-Zentrix", "", "Please check \"Options/Directories\""}},
      {"user keys busy",
       [] { ShowUserKeysBusy(); },
       {"Userkeys not availible!", "NIGHT.SBT is still running"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shown expects exactly one picture, so those of earlier cases have to go first.
    app.Pictures.clear();
    TBoxApp::Picture picture = Shown(c.show);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(TBoxApp::Centred(line));
    // The rows below the text are blank, so the expected list is filled up with centred empty
    // lines to the height of the box.
    expected.resize(TBoxApp::BoxText(picture).size(), TBoxApp::Centred(""));
    EXPECT_EQ(TBoxApp::BoxText(picture), expected);
  }
}

TEST_F(StandardBoxesTest, TheBoxIsAnErrorBoxWithOnlyAnOKButton) {
  TBoxApp::Picture picture = Shown([] { ShowVideoModeError(); });
  EXPECT_NE(TBoxApp::BoxTitleRow(picture).find(" Error "), std::string::npos);
  int buttons = 0;
  for (const std::string& row : picture) {
    // Counts rows and not occurrences, so the one button must have its label on a single row.
    if (row.find("OK") != std::string::npos) ++buttons;
    EXPECT_EQ(row.find("Cancel"), std::string::npos);
    EXPECT_EQ(row.find("Yes"), std::string::npos);
  }
  EXPECT_EQ(buttons, 1);
}

}  // namespace
