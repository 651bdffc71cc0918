#pragma once

#include "core/messages/message.h"
#include "runtime/reactive_property.h"

namespace runtime {
class Container;
}

namespace game::episode {

/// Sent for every window that opens over an episode, and once when the last has finished closing.
struct MessageGameplayPauseChanged final : core::IMessage {
  explicit MessageGameplayPauseChanged(bool isPaused) : IsPaused(isPaused) {}

  bool IsPaused;
};

/// The clock and the streak stand still while a window is open.
class IGameplayPauseProvider {
 public:
  virtual ~IGameplayPauseProvider() = default;
  /// Changes after the message has been delivered.
  virtual const runtime::ReactiveProperty<bool>& IsPaused() const = 0;
};

/// For the game scene.
struct GameplayPauseInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
