#pragma once

#include <string>

#include "core/user_data/one_time_events.h"
#include "game/flow/tutorial_launchers.h"

namespace game::flow {

/// Recorded once and for good: a passed tutorial does not return when the story starts over.
struct TutorialPassedEventMessage final : core::IOneTimeEvent {
  explicit TutorialPassedEventMessage(TutorialType type) : Type(type) {}
  std::string ID() const override { return runtime::NameOf(Type) + "Passed"; }

  TutorialType Type;
};

}  // namespace game::flow
