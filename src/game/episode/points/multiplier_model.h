#pragma once

#include <memory>

#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/reactive_property.h"
#include "runtime/task_scope.h"
#include "runtime/tween.h"

namespace game::episode {

/// The streak. Two finds within the window start it; each further find raises the multiplier and refills
/// the bar, and an empty bar drops it straight back to 1.
class EpisodePointsMultiplierModel {
 public:
  static constexpr int MaxValue = 5;

  /// Gives beginners a longer window.
  class Factory {
   public:
    Factory(core::IUserDataProvider<progress::GameProgressUserModel>& progress, runtime::TaskScope& tasks)
        : _progress(progress), _tasks(tasks) {}

    std::unique_ptr<EpisodePointsMultiplierModel> Create();

   private:
    core::IUserDataProvider<progress::GameProgressUserModel>& _progress;
    runtime::TaskScope& _tasks;
  };

  /// Its timers end with `owner` at the latest.
  EpisodePointsMultiplierModel(int windowSeconds, runtime::TaskScope& owner)
      : _windowSeconds(windowSeconds), _scope(owner) {}

  const runtime::ReactiveProperty<int>& Multiplier() const { return _multiplier; }
  const runtime::ReactiveProperty<bool>& IsActive() const { return _isActive; }
  /// The bar, from 1 down to 0.
  const runtime::ReactiveProperty<float>& ProgressNormalized() const { return _progress; }
  /// The widget is to be drawn above the windows.
  const runtime::ReactiveProperty<bool>& LayerToTop() const { return _layerToTop; }

  void OnItemFound();
  /// Freezes the streak as it stands, for the end window.
  void Stop();
  /// These two hold the bar only; the window that starts a streak runs on.
  void Pause() { _bar.Pause(); }
  void Resume() { _bar.Play(); }
  void UpdateLayer(bool layerTop) { _layerToTop.Set(layerTop); }

 private:
  void IncrementMultiplier();
  void DecrementMultiplier();

  int _windowSeconds;
  int _findsTowardStreak = 0;
  runtime::ReactiveProperty<int> _multiplier{1};
  runtime::ReactiveProperty<bool> _isActive;
  runtime::ReactiveProperty<float> _progress;
  runtime::ReactiveProperty<bool> _layerToTop;
  runtime::WeakSubscription _window;
  runtime::Tween _bar;
  runtime::TaskScope _scope;
};

}  // namespace game::episode
