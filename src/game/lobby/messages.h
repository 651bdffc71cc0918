#pragma once

#include <string>
#include <utility>

#include "core/messages/message.h"

namespace game::lobby {

/// A season has been bought and is recorded in the progress; the map has yet to show it.
struct MessageSeasonUnlocked final : core::IMessagePlacement {
  explicit MessageSeasonUnlocked(std::string seasonId) : SeasonID(std::move(seasonId)) {}
  std::string_view Placement() const override { return ""; }

  std::string SeasonID;
};

}  // namespace game::lobby
