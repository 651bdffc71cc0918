#pragma once

#include <gtest/gtest.h>

#include "support/game/progress/progress_services.h"

namespace game::progress {

class ProgressFixture : public testing::Test {
 protected:
  /// Starts the game, or starts it again, on whatever is stored; `saved` replaces the stored progress.
  void Start(const std::string& saved = {}) {
    rig.Restart();
    if (!saved.empty()) support::StoreSavedData(rig, "GameProgressUserData", saved);
    support::InstallCore<GameProgressUserData>(rig);
    support::InstallSmallWorld(rig);
    support::InstallProgress(rig);
    states = &support::InstallRecordedFlow(rig);
    rig.Engine().Start();
  }
  GameProgressUserModel& Progress() { return support::SavedProgress(rig); }

  support::EngineRig rig;
  support::RecordedFlow* states = nullptr;
};

}  // namespace game::progress
