#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ports/notifications.h"

namespace platform {

/// Where reminders are shown when they fall due.
class INotifier {
 public:
  using Handle = uint32_t;

  virtual ~INotifier() = default;
  /// Nothing when nobody took it.
  virtual std::optional<Handle> Show(const engine::Notification& notification) = 0;
  virtual void Close(Handle shown) = 0;
};

/// The notification service of the desktop's session bus, which is first contacted for a `Show`.
std::unique_ptr<INotifier> MakeDesktopNotifier(std::string applicationName);

}  // namespace platform
