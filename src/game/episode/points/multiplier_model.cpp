/*
 * Turns a run of quick finds into a score multiplier that falls back to 1 when its bar runs out.
 * Finds are counted until a streak starts; from then on each one restarts the bar. Listeners learn
 * of changes through the reactive properties.
 */
#include "game/episode/points/multiplier_model.h"

#include <algorithm>

namespace game::episode {
namespace {

constexpr int kFindsToStartStreak = 2;
constexpr int kBeginnerEpisodes = 3;
constexpr int kBeginnerWindowSeconds = 12;
constexpr int kWindowSeconds = 5;

}  // namespace

std::unique_ptr<EpisodePointsMultiplierModel> EpisodePointsMultiplierModel::Factory::Create() {
  const bool isBeginner = _progress.Data().CountOfCompletedEpisodesOfAllTypes < kBeginnerEpisodes;
  return std::make_unique<EpisodePointsMultiplierModel>(isBeginner ? kBeginnerWindowSeconds : kWindowSeconds,
                                                        _tasks);
}

void EpisodePointsMultiplierModel::OnItemFound() {
  if (_isActive.Value()) {
    IncrementMultiplier();
  } else if (++_findsTowardStreak >= kFindsToStartStreak) {
    // Cleared here so that the next streak needs two fresh finds again.
    _findsTowardStreak = 0;
    // Raised before the streak is announced, so listeners to the active flag already read 2.
    IncrementMultiplier();
    _isActive.Set(true);
  } else {
    _window.Dispose();
    _window = _scope.After(_windowSeconds, [this] { _findsTowardStreak = 0; });
  }
}

void EpisodePointsMultiplierModel::Stop() {
  _bar.Kill();
  _layerToTop.Set(true);
}

void EpisodePointsMultiplierModel::IncrementMultiplier() {
  _multiplier.Set(std::min(MaxValue, _multiplier.Value() + 1));
  _progress.Set(1);
  // Two bars must not write the same progress.
  _bar.Kill();
  _bar = runtime::TweenFromTo(_scope, 1.f, 0.f, static_cast<float>(_windowSeconds), [this](float left) {
           _progress.Set(left);
         }).OnComplete([this] { DecrementMultiplier(); });
}

void EpisodePointsMultiplierModel::DecrementMultiplier() {
  _multiplier.Set(1);
  _isActive.Set(false);
}

}  // namespace game::episode
