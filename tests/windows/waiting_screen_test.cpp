/*
 * Tests the ways a waiting screen closes: by its own timer, by the user's button and by its
 * caller. The callbacks that Open configures append to endings, so the string shows which of them
 * ran and how often.
 */
#include "windows/waiting_screen.h"

#include "windows/windows_test.h"

using namespace support;
using namespace testing;

namespace windows {
namespace {

class Waiting : public WindowsTest {
 protected:
  Waiting() { Start(); }

  IWaitingScreenService& Screen() { return Get<IWaitingScreenService>(); }
  engine::Node& CloseButton() { return *Root().Find("WaitingScreen/Close"); }
  void Open(float autoClose, float buttonDelay) {
    Screen().Open(WaitingScreenConfiguration::Builder()
                      .SetAutoCloseTime(autoClose)
                      .SetWithCloseButton(buttonDelay)
                      .SetOnAutoCloseAction([this] { endings += "auto "; })
                      .SetOnUserClosedAction([this] { endings += "user "; })
                      .Build());
  }

  std::string endings;
};

TEST_F(Waiting, ClosesItselfOnTheFirstConfiguration) {
  Open(2, 3);
  // The screen is already up, so this call changes nothing and the 2 seconds of the first one
  // stand.
  Open(1, 0);
  Seconds(1.9);
  EXPECT_FALSE(CloseButton().IsActive());
  Seconds(2);
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_EQ(endings, "auto ");
}

TEST_F(Waiting, TheUserOrTheCallerMayCloseItSooner) {
  Open(2, 1);
  Seconds(1.1);
  EXPECT_THAT(LayoutFaults(*this, Root()), IsEmpty());
  Tap(CloseButton());
  EXPECT_FALSE(Screen().IsOpen());

  Open(0, 0);
  // A close by the caller runs neither callback, so endings keeps just the earlier "user ".
  Screen().Close();
  EXPECT_TRUE(Screen().IsOpen()) << "until its node is gone";
  Seconds(3);
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_EQ(endings, "user ");
}

}  // namespace
}  // namespace windows
