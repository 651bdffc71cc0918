#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/device.h"

namespace core {

/// One reminder that the system shows while the game is not in use.
class NotificationInfo {
 public:
  virtual ~NotificationInfo() = default;

  virtual int ID() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Body() const = 0;
  virtual bool Repeats() const = 0;
  /// The smallest span means none.
  virtual std::chrono::seconds RepeatIntervalAndroidOnly() const = 0;
  virtual bool MustBeSent() const = 0;
  virtual std::chrono::system_clock::time_point GetNextPushTime() const = 0;
};

using NotificationList = std::vector<std::shared_ptr<const NotificationInfo>>;

/// Shown once, some hours after the player has left.
class NotificationInfoExitNHours : public NotificationInfo {
 public:
  explicit NotificationInfoExitNHours(const engine::IDevice& device) : _device(device) {}

  virtual int Hours() const = 0;

  bool Repeats() const override { return false; }
  std::chrono::seconds RepeatIntervalAndroidOnly() const override { return std::chrono::hours(24); }
  bool MustBeSent() const override { return true; }
  std::chrono::system_clock::time_point GetNextPushTime() const override {
    return _device.Now() + std::chrono::hours(Hours());
  }

 private:
  const engine::IDevice& _device;
};

class NotificationInfoExit4 final : public NotificationInfoExitNHours {
 public:
  using NotificationInfoExitNHours::NotificationInfoExitNHours;

  int ID() const override { return 0; }
  int Hours() const override { return 4; }
  std::string Title() const override { return "😍 Find them all! 😍"; }
  std::string Body() const override { return "🤔 Can you find all these objects?"; }
};

class NotificationInfoExit22 final : public NotificationInfoExitNHours {
 public:
  using NotificationInfoExitNHours::NotificationInfoExitNHours;

  int ID() const override { return 1; }
  int Hours() const override { return 22; }
  std::string Title() const override { return "😎 It’s time to relax!"; }
  std::string Body() const override { return "😲 You just need to find and tap! 😲"; }
};

}  // namespace core
