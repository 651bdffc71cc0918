/*
 * Runs the reminder code in an engine rig and reads back what reaches an in-memory notification
 * port. Launch brings the engine up as a new run; the tests then take focus away, return it or
 * quit, and compare the port's scheduled list after each step. Two checks go below the engine: one
 * hands the duplicate check the same entry twice, the other gives the Android scheduler entries
 * made for the test.
 */
#include <gmock/gmock.h>

#include "core/notifications/push_notifications.h"
#include "support/core/core_services.h"

namespace core {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class Reminders : public Test {
 protected:
  void Launch(bool withExistingNode = false) {
    rig.Restart();
    support::InstallCore(rig);
    rig.Project().Bind<PushNotificationsInitializer>();
    // Spawned before Start, so that the node is already there when the initializer runs; a second
    // node would fail the ElementsAre in the reuse test.
    if (withExistingNode) rig.Spawn(R"({"components": {"PushNotifications": {}}})");
    rig.Engine().Start();
  }

  support::EngineRig rig;
  // Bound once to the port inside rig, so rig has to be declared first.
  engine::MemoryNotifications& system = rig.ports.notifications;
};

TEST_F(Reminders, AreScheduledOnlyWhileThePlayerIsAway) {
  Launch();
  EXPECT_THAT(system.channels,
              ElementsAre(FieldsAre("channel_id", "Notifications Channel", "Generic notifications",
                                    engine::NotificationImportance::High)));
  EXPECT_NE(system.permission, engine::NotificationPermission::NotRequested);
  // Both reminders are still expected below, so a denied permission does not hold back scheduling.
  system.permission = engine::NotificationPermission::Denied;
  rig.LoadScene(R"({"name": "Lobby"})");
  rig.Seconds(1);

  rig.Engine().SetFocus(false);
  // No frame runs between losing focus and this reading, so the fire times can be compared
  // exactly.
  const auto now = rig.ports.device.now;
  ASSERT_THAT(system.scheduled, SizeIs(2));
  EXPECT_THAT(system.scheduled[0],
              FieldsAre(0, "channel_id", "😍 Find them all! 😍", "🤔 Can you find all these objects?",
                        now + 4h, std::nullopt, "icon_small", "icon_large"));
  EXPECT_THAT(system.scheduled[1],
              FieldsAre(1, "channel_id", "😎 It’s time to relax!", "😲 You just need to find and tap! 😲",
                        now + 22h, std::nullopt, "icon_small", "icon_large"));
  rig.Engine().SetFocus(true);
  EXPECT_THAT(system.scheduled, IsEmpty());

  // Focus had emptied the list, so these two entries come from Quit alone.
  rig.Engine().Quit();
  EXPECT_THAT(system.scheduled, SizeIs(2));
  Launch();
  EXPECT_THAT(system.scheduled, IsEmpty());
}

TEST_F(Reminders, ReuseAnExistingNodeAndRefuseTwoOfOneId) {
  Launch(/*withExistingNode=*/true);
  EXPECT_THAT(rig.Engine().Scenes().FindAll<PushNotifications>(),
              ElementsAre(Property(&PushNotifications::IsInitialized, true)));

  const auto twice = std::make_shared<NotificationInfoExit4>(rig.ports.device);
  EXPECT_THAT([&] { PushNotificationsInitializer::CheckNotificationsHaveDuplicates({twice, twice}); },
              ThrowsMessage<std::logic_error>(StrEq("Notification with same ID already exists!")));
}

TEST_F(Reminders, RepeatWhenAskedToAndAreLeftOutWhenTheirTimeIsNotAhead) {
  // The hour count doubles as the ID, so the result tells which entry survived. Zero hours gives a
  // time equal to now, which is not ahead, and is dropped; one hour is kept under ID 1.
  struct Daily : NotificationInfoExitNHours {
    Daily(const engine::IDevice& device, int hours) : NotificationInfoExitNHours(device), hours(hours) {}
    int ID() const override { return hours; }
    int Hours() const override { return hours; }
    std::string Title() const override { return ""; }
    std::string Body() const override { return ""; }
    bool Repeats() const override { return true; }
    int hours;
  };
  const engine::IDevice& device = rig.ports.device;
  AndroidNotificationsScheduler({std::make_shared<Daily>(device, 0), std::make_shared<Daily>(device, 1)},
                                system, device)
      .ScheduleAll();
  EXPECT_THAT(system.scheduled, ElementsAre(Pair(1, Field(&engine::Notification::repeatInterval, 24h))));
}

}  // namespace
}  // namespace core
