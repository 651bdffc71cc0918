/*
 * Gives the tests of the economy and the collections one fixture: a rig that can be launched, quit
 * and launched again on the same saved data, with helpers for tapping and checking the layout.
 * Tables and saved data a test brings along go in before `Launch`.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/logging/logger.h"
#include "game/rewards/reward.h"
#include "support/game/economy/economy_rig.h"
#include "windows/ui_root.h"
#include "windows/windows_service.h"

namespace game::economy {

class EconomyTest : public testing::Test, public support::EconomyRig {
 protected:
  void Launch() {
    Install();
    Start();
  }
  /// Leaves a fresh engine, ready for the next `Launch`.
  void Quit() {
    Restart();
    Project().Install<core::LoggerInstaller>();
    support::InstallAssets(Project());
  }

  int Count(rewards::BoosterType booster) { return Boosters().GetAmount(booster); }
  engine::Node& UI() { return Get<windows::IUIRootFactory>().UIRoot(); }
  /// Puts a piece of the kit on the screen, under the windows.
  engine::Node& Place(const std::string& piece) {
    engine::Node& node = Spawn(R"({"template": "kit/)" + piece + "\"}", &UI());
    node.SetSiblingIndex(0);
    Frames();
    return node;
  }
  void TapAndSettle(const engine::Node& node) {
    Tap(node);
    support::SettleWindows(*this);
  }
  void ExpectSoundLayoutAtEverySize() {
    // The frame lets the layout follow the new size before it is checked. The last size stays in
    // force after the loop.
    for (const engine::Vec2 size : support::kScreenSizes) {
      Engine().GetScreen().size = size;
      Frames();
      EXPECT_THAT(support::LayoutFaults(*this, UI()), testing::IsEmpty()) << size.x << "x" << size.y;
    }
  }
};

}  // namespace game::economy
