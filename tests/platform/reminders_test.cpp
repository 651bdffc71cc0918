/*
 * Checks which reminders appear on the desktop as a hand-set clock moves on and the program
 * restarts. Reminders are scheduled relative to that clock, which then advances before the due
 * ones are shown. The file, the clock and the desktop outlast each launch, so a test can see what
 * was remembered and what was shown before.
 */
#include "platform/reminders.h"

#include <gmock/gmock.h>

#include "engine/headless/headless_ports.h"
#include "support/runtime/log_capture.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Handles count from 1: the second notification gets 2 and is found again at index 1. A handle
// that was not given out makes at() throw.
struct Desktop final : INotifier {
  std::optional<Handle> Show(const engine::Notification& notification) override {
    shown.push_back(notification.title);
    return shown.size();
  }
  void Close(Handle handle) override { closed.push_back(shown.at(handle - 1)); }

  std::vector<std::string> shown;
  std::vector<std::string> closed;
};

class StoredReminders : public testing::Test {
 protected:
  void Launch() { reminders.emplace(folder / "notifications.json", device, &desktop); }
  void Schedule(int id, std::string title, std::chrono::hours delay,
                std::optional<std::chrono::seconds> repeat = {}) {
    reminders->Schedule(
        {.id = id, .title = std::move(title), .fireTime = device.Now() + delay, .repeatInterval = repeat});
  }
  // Asks twice at the same moment, so a reminder that is not marked as shown would appear twice.
  void Play(std::chrono::hours time) {
    device.now += time;
    reminders->ShowDue();
    reminders->ShowDue();
  }

  support::TempFolder folder;
  engine::ManualDevice device;
  Desktop desktop;
  // Comes last so that it is destroyed before the device and the desktop it uses.
  std::optional<Reminders> reminders;
};

TEST_F(StoredReminders, AreShownOnceWhenDueAndCanBeTakenBack) {
  Launch();
  Schedule(0, "replaced", 1h);
  Schedule(0, "soon", 4h);
  Schedule(1, "later", 22h);
  Schedule(2, "cancelled", 2h);
  reminders->CancelScheduled(2);
  Play(3h);
  EXPECT_THAT(desktop.shown, IsEmpty());
  Play(1h);
  reminders->CancelAll();
  Launch();
  Play(30h);
  EXPECT_THAT(desktop.shown, ElementsAre("soon"));
  EXPECT_THAT(desktop.closed, ElementsAre("soon"));
}

TEST_F(StoredReminders, SurviveARestartButThoseMissedMeanwhileAreNotShown) {
  Launch();
  Schedule(0, "missed", 4h);
  Schedule(1, "😎 It’s time", 22h);
  Schedule(2, "daily", 1h, 24h);
  // The restart at 5h drops "missed" and the daily one's turn at 1h. At 24h only the 22h reminder
  // has come due. By 124h the daily one has passed 25h, 49h, 73h, 97h and 121h, yet it is shown
  // once.
  device.now += 5h;
  Launch();
  Play(19h);
  EXPECT_THAT(desktop.shown, ElementsAre("😎 It’s time"));
  Play(100h);
  EXPECT_THAT(desktop.shown, ElementsAre("😎 It’s time", "daily"));
}

TEST_F(StoredReminders, ADamagedOrUnwritableFileCostsOneWarningEach) {
  const support::LogCapture log;
  folder.Write("notifications.json", "[{\"id\": ");
  Launch();
  Launch();
  EXPECT_EQ(log.warnings.size(), 1u);

  // A folder with something in it now stands where the file should go, so saving fails.
  std::filesystem::remove(folder / "notifications.json");
  folder.Write("notifications.json/in the way", "");
  Schedule(0, "kept in memory", 1h);
  Play(1h);
  EXPECT_THAT(desktop.shown, ElementsAre("kept in memory"));
  EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
}  // namespace platform
