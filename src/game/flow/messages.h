#pragma once

#include "core/messages/message.h"

namespace game::flow {

/// The common assets are loaded; the player's progress is about to be.
struct MessageAnalyticsAppStarted final : core::IAnalyticsEventMessage {
  core::AnalyticsEvent AnalyticsEventType() const override { return core::AnalyticsEvent::InitializationApp; }
};

}  // namespace game::flow
