#pragma once

#include <array>

#include "game/flow/episode_settings.h"
#include "runtime/enum_names.h"
#include "runtime/task.h"

namespace game::flow {

enum class TutorialType {
  WhatIsQuest = 1,
  SeasonUnlock = 2,
  Hint = 3,
  Magnet = 4,
  Compass = 5,
  Collections = 6,
  FirstSingleItem = 7,
  Producer = 8,
  Zoom = 9,
};

/// Players' saves record passed tutorials under these names.
constexpr auto EnumNames(TutorialType) {
  using enum TutorialType;
  return std::to_array<runtime::EnumName<TutorialType>>({{WhatIsQuest, "WhatIsQuest"},
                                                         {SeasonUnlock, "SeasonUnlock"},
                                                         {Hint, "Hint"},
                                                         {Magnet, "Magnet"},
                                                         {Compass, "Compass"},
                                                         {Collections, "Collections"},
                                                         {FirstSingleItem, "FirstSingleItem"},
                                                         {Producer, "Producer"},
                                                         {Zoom, "Zoom"}});
}

class ITutorialLobbyLauncher {
 public:
  virtual ~ITutorialLobbyLauncher() = default;
  /// Runs the lobby's tutorials that are due, one after another.
  virtual runtime::Task<> TryLaunch() = 0;
  /// It has not been passed, and its narrative episode is the active one.
  virtual bool MustBeShown(TutorialType tutorialType) const = 0;
};

class ITutorialGamePlayLauncher {
 public:
  virtual ~ITutorialGamePlayLauncher() = default;
  /// Runs the tutorials that are due in this episode, one after another.
  virtual runtime::Task<> TryLaunch(IEpisodeSettings episodeSettings) = 0;
};

}  // namespace game::flow
