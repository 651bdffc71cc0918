#include "core/notifications/push_notifications.h"

#include <set>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/instantiator.h"
#include "runtime/waits.h"

namespace core {

void PushNotifications::Initialize(NotificationList allNotifications) {
  Scope().Clear();
  _scheduler = GetContainer().Create<AndroidNotificationsScheduler>(std::move(allNotifications));
  _scheduler->Initialize();
  _scheduler->CancelAll();
  Scope().Start(RequestPermission());

  GetEngine().FocusChanged().Subscribe(Scope(), [this](bool hasFocus) {
    if (hasFocus)
      _scheduler->CancelAll();
    else
      _scheduler->ScheduleAll();
  });
  GetEngine().Quitting().Subscribe(Scope(), [this] { _scheduler->ScheduleAll(); });
}

runtime::Task<> PushNotifications::RequestPermission() {
  auto& center = Resolve<engine::INotificationCenter>();
  center.RequestPermission();
  co_await runtime::WaitWhile(
      [&center] { return center.Permission() == engine::NotificationPermission::Pending; });
}

void PushNotificationsInitializer::Initialize() {
  if (_isInitialized) return;
  NotificationList notifications{_container.Create<NotificationInfoExit4>(),
                                 _container.Create<NotificationInfoExit22>()};
  CheckNotificationsHaveDuplicates(notifications);
  PushesObject().Initialize(std::move(notifications));
  _isInitialized = true;
}

void PushNotificationsInitializer::CheckNotificationsHaveDuplicates(const NotificationList& notifications) {
  std::set<int> seen;
  for (const auto& info : notifications)
    if (!seen.insert(info->ID()).second) throw std::logic_error("Notification with same ID already exists!");
}

PushNotifications& PushNotificationsInitializer::PushesObject() {
  if (auto* existing = _container.Resolve<engine::SceneManager>().Find<PushNotifications>()) return *existing;
  engine::Node& node = _container.Resolve<engine::Instantiator>().CreateNode("PushNotifications");
  node.KeepAcrossScenes();
  return node.AddComponent<PushNotifications>();
}

}  // namespace core
