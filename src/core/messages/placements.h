/*
 * Names the texts that messages carry as their placement, so that senders and receivers share one
 * spelling. The views refer to string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace core {

/// The well-known values of `IMessagePlacement::Placement`.
struct Placements {
  struct Common {
    static constexpr std::string_view RewardEffect = "msg_reward_effect";
  };
  struct Game {
    static constexpr std::string_view EpisodeCompleted = "msg_episode_completed";
    static constexpr std::string_view EpisodeTimeOut = "msg_episode_timeout";
    static constexpr std::string_view EpisodeStarted = "msg_episode_started";
    static constexpr std::string_view EpisodeAbandoned = "msg_episode_abandoned";
    static constexpr std::string_view ItemFound = "msg_item_found";
    static constexpr std::string_view WrongTap = "msg_wrong_tap";
    static constexpr std::string_view Match = "msg_match";
    static constexpr std::string_view Deadlock = "msg_deadlock";
    static constexpr std::string_view LobbyEntered = "msg_lobby_entered";
    // The text is not just the constant's name in snake case: it has an extra `item`.
    static constexpr std::string_view ValuableFound = "msg_valuable_item_found";
  };
};

}  // namespace core
