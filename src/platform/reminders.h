#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "platform/desktop_notifier.h"

namespace platform {

/// Keeps the scheduled reminders in a JSON file, and shows those that fall due while the game runs.
/// A desktop asks for no permission. What fell due while the game was not running is dropped.
class Reminders final : public engine::INotificationCenter {
 public:
  /// Without a notifier the reminders are kept and expire unseen.
  Reminders(std::filesystem::path file, const engine::IDevice& device, INotifier* notifier);

  /// Cheap enough for every frame.
  void ShowDue();

  void Initialize() override {}
  void RegisterChannel(const engine::NotificationChannel& channel) override;
  void Schedule(const engine::Notification& notification) override;
  void CancelScheduled(int id) override;
  void CancelShown(int id) override;
  void CancelAll() override;
  void RequestPermission() override { _permission = engine::NotificationPermission::Allowed; }
  engine::NotificationPermission Permission() const override { return _permission; }

 private:
  void Load();
  void Save();
  void Show(const engine::Notification& notification);
  /// Removes what is due, or moves it to its next turn when it repeats.
  void Expire(std::chrono::system_clock::time_point now);

  std::filesystem::path _file;
  const engine::IDevice& _device;
  INotifier* _notifier;
  std::map<int, engine::Notification> _scheduled;
  std::map<int, INotifier::Handle> _shown;
  std::set<std::string> _blockedChannels;
  engine::NotificationPermission _permission = engine::NotificationPermission::NotRequested;
  bool _saveFailed = false;
};

}  // namespace platform
