#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "assets/assets_provider.h"
#include "core/common/simple_timer.h"
#include "engine/scene/instantiator.h"
#include "engine/ui/image.h"
#include "game/camera/hud_facade.h"
#include "windows/controls/disposable_view.h"
#include "windows/controls/text_views.h"

namespace game::episode {

/// "1:00", "0:09"
std::string EpisodeTimerString(std::chrono::seconds time);

/// The clock of a timed episode and its introduction. In the template everything stands where it ends up.
class EpisodeTimerLauncherView final : public windows::DisposableView {
 public:
  /// The clock in the HUD.
  runtime::Ref<windows::TextView> TimerToTick;
  /// The time allowed, inside the panel.
  runtime::Ref<windows::TextView> TimerDescriptionValue;
  /// Its text is a format: "{0}" stands for the seconds until the start.
  runtime::Ref<windows::TextView> TextRoundStartsAt;
  /// The panel.
  runtime::Ref<engine::Node> DescriptionTransform;
  /// Dims the screen and catches all touches during the introduction.
  runtime::Ref<engine::Image> Darker;

 private:
  void Describe(engine::Settings& setting) override;
};

class EpisodeTimerViewFactory {
 public:
  static constexpr std::string_view Address = "EpisodeTimerLauncherView";

  EpisodeTimerViewFactory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator,
                          camera::HudFacade& hud)
      : _assets(assets), _instantiator(instantiator), _hud(hud) {}

  EpisodeTimerLauncherView& Create();

 private:
  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  runtime::Ref<camera::HudFacade> _hud;
};

/// Plays the introduction and runs the countdown. Everything it starts ends with its view.
class EpisodeTimerLauncherPresenter {
 public:
  using Action = std::function<void()>;

  EpisodeTimerLauncherPresenter(EpisodeTimerLauncherView& view, camera::HudFacade& hud);

  /// Ends when the introduction is over and the countdown has begun.
  runtime::Task<> Appear(int timerValue, Action onComplete);
  /// Starts the countdown anew.
  void AddTime(int timerValue, Action onComplete);
  /// Has no effect during the introduction.
  void OnPauseStateChanged(bool isPaused);
  /// Stops the clock for good; `onComplete` is not called.
  void Dispose() { _scope.Dispose(); }

 private:
  runtime::Task<> AppearDescription();
  runtime::Task<> PlayEpisodeStartAtTimer();
  runtime::Task<> AppearTimerTop();
  runtime::Task<> FlyTimerUp();
  runtime::Task<> Hide();
  void CreateAndSubscribeTimer(int timerValue, Action onComplete);
  void ShowStartsIn(int seconds);
  void ShowTimeLeft(int seconds);
  float ScreenWidth() const;

  runtime::Ref<EpisodeTimerLauncherView> _view;
  runtime::Ref<camera::HudFacade> _hud;
  std::string _startsInFormat;
  engine::Color _defaultColor;
  float _defaultFontSize;
  runtime::TaskScope _scope;
  std::unique_ptr<core::SimpleTimer> _timer;
};

}  // namespace game::episode
