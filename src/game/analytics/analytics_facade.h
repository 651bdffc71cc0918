#pragma once

#include "core/messages/message.h"

namespace runtime {
class Container;
}

namespace game::analytics {

/// Turns the game's analytics messages into the calls of one service.
class IAnalyticsSenderModule {
 public:
  virtual ~IAnalyticsSenderModule() = default;
  virtual bool IsEventNeedsBeSent(const core::IAnalyticsEventMessage& analyticsEventMessage) const = 0;
  virtual void TrySendEvent(const core::IAnalyticsEventMessage& analyticsEventMessage) = 0;
};

/// From start-up on, hands every `core::IAnalyticsEventMessage` on the broker to the sender modules.
struct AnalyticsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::analytics
