#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "runtime/random.h"
#include "support/app/player.h"

namespace abuse {

/// Does to the game whatever hands can do, in any order and without waiting for anything: the same for
/// the same seed. It aims at buttons and items often enough to get through the whole game.
class Monkey {
 public:
  Monkey(support::Player& player, uint64_t seed);

  /// One gesture or pause. A finger may stay down afterwards.
  void Act();
  /// Lifts every finger, and gives the focus back.
  void LetGo();

  /// All that the game has run, over restarts.
  int64_t Frames() const;
  /// The last things it did, oldest first.
  const std::deque<std::string>& RecentActs() const { return _recentActs; }

 private:
  struct Habit;

  void TapControl();
  void TapTwoControlsAtOnce();
  void Search();
  void TapAnywhere();
  void PutFingerDown();
  void Swipe();
  void Pinch();
  void Wheel();
  void Back();
  void Pause();
  void Doze();
  void Stutter();
  void SwitchAway();
  void Resize();
  void Restart();

  bool OneIn(int count) { return _random.Below(count) == 0; }
  engine::Vec2 AnyPoint();
  /// On a button, toggle or slider that a tap would reach; anywhere when there is none.
  engine::Vec2 PointOnControl();
  void Tap(engine::Vec2 point);

  support::Player& _player;
  runtime::Random _random;
  int64_t _framesOfEarlierRuns = 0;
  std::set<int> _fingersDown;
  std::deque<std::string> _recentActs;
};

}  // namespace abuse
