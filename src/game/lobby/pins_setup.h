#pragma once

#include <string>

#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::lobby {

class NarrativeEpisodePinView;
class SeasonLockerPresenter;

/// Decides what stands on each season of the map: its pins, or a locker.
class IPinsSetup {
 public:
  virtual ~IPinsSetup() = default;
  /// Also puts the camera on the season of the active narrative episode.
  virtual void CreatePins() = 0;
  /// Clears the locker of a season that has just been bought, then gives it its pins.
  virtual runtime::Task<> UnlockRegion(std::string seasonId) = 0;
  /// Null while no unlocked season holds an active narrative episode.
  virtual NarrativeEpisodePinView* PinNarrative() const = 0;
  /// Null unless the season was locked when the pins were created.
  virtual SeasonLockerPresenter* FindLockerPresenter(const std::string& seasonId) const = 0;
  /// Throws where `FindLockerPresenter` gives null.
  SeasonLockerPresenter& GetLockerPresenter(const std::string& seasonId) const;
};

struct PinsSetupInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::lobby
