// A group asks each subview whether a command may end it; a subview that
// runs a dialog of its own on the same group while it is asked (an untitled
// editor's Save-as at exit) must not break the walk over the others.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tv/tv_fixture.h"
#include "tv/group.h"

namespace {

// A view that counts the questions it gets; with Crowd set it inserts and
// then removes views in its owner while answering, so the list grows past
// its capacity and shrinks back, as a modal dialog on the desktop does.
class TAsked : public TView {
 public:
  TAsked(const TRect& r, int crowd) : TView(r), Crowd(crowd) {}
  bool Valid(std::uint16_t) override {
    ++Asked;
    std::vector<TView*> extra;
    for (int i = 0; i < Crowd; ++i) {
      extra.push_back(new TView(TRect(0, 0, 1, 1)));
      Owner->Insert(extra.back());
    }
    for (TView* v : extra) {
      Owner->Remove(v);
      delete v;
    }
    return true;
  }
  int Crowd;
  int Asked = 0;
};

using GroupValidTest = TvTest;

TEST_F(GroupValidTest, EverySubviewIsAskedWhenOneOfThemChangesTheListMeanwhile) {
  TGroup group(TRect(0, 0, 40, 10));
  auto* back = new TAsked(TRect(0, 0, 5, 5), 0);
  auto* front = new TAsked(TRect(0, 0, 5, 5), 32);
  group.Insert(back);
  group.Insert(front);
  EXPECT_TRUE(group.Valid(cmQuit));
  EXPECT_EQ(front->Asked, 1);
  EXPECT_EQ(back->Asked, 1);
  EXPECT_EQ(group.Subviews().size(), 2u);
}

}  // namespace
