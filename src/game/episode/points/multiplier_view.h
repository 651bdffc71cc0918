#pragma once

#include <vector>

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/episode/points/multiplier_model.h"
#include "runtime/factory.h"
#include "runtime/reactive_property.h"
#include "runtime/tween.h"
#include "windows/controls/disposable_view.h"

namespace game::episode {

struct MultiplierConfig {
  void Describe(auto& setting) {
    setting("sprite", sprite);
    setting("TextColor", TextColor);
  }

  /// The bar's.
  engine::SpritePtr sprite;
  engine::Color TextColor;
};

/// A data object: the looks of the multipliers from 2 upward.
class MultiplierColorsHolder final : public engine::Component {
 public:
  /// A multiplier without looks of its own gets the first.
  const MultiplierConfig& GetConfig(int multiplierValue) const;

 private:
  void Describe(engine::Settings& setting) override;

  std::vector<MultiplierConfig> _configs;
};

/// What the streak's widget shows.
class EpisodePointsMultiplierViewModel {
 public:
  using Factory = runtime::Factory<EpisodePointsMultiplierViewModel>;

  EpisodePointsMultiplierViewModel(assets::IAssetsProvider& assets, runtime::TaskScope& tasks)
      : _assets(assets), _scope(tasks) {}

  void Bind(const EpisodePointsMultiplierModel& model);
  /// The label beats, and the larger the higher the multiplier.
  void PulseScale();

  runtime::ReactiveProperty<int> Multiplier{1};
  runtime::ReactiveProperty<bool> IsActive;
  runtime::ReactiveProperty<float> ProgressNormalized;
  runtime::ReactiveProperty<float> ScaleFactorMultiplierValue{1};
  runtime::ReactiveProperty<bool> StoppedOrPaused;
  runtime::ReactiveProperty<engine::SpritePtr> Sprite;
  runtime::ReactiveProperty<engine::Color> ColorText;

 private:
  assets::IAssetsProvider& _assets;
  runtime::Tween _pulse;
  runtime::TaskScope _scope;
};

/// A bar that shrinks to a tenth of its length and then fades.
class ProgressBarView final : public engine::Component {
 public:
  void SetValue(float filledAmount);
  void SetSprite(const engine::SpritePtr& sprite);

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Image> _slicedActiveBar;
  runtime::Ref<engine::Image> _filledImage;
  /// In canvas units; 0 is measured on first use.
  float _slicedActiveBarFullWidth = 0;
  float _filledImageFullWidth = 0;
};

/// The streak's widget. Its node has a canvas of its own, so that it can rise above the windows.
class EpisodePointsMultiplierView final : public windows::DisposableView {
 public:
  class Factory {
   public:
    Factory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator)
        : _assets(assets), _instantiator(instantiator) {}

    EpisodePointsMultiplierView& Create(engine::Node& parent);

   private:
    assets::IAssetsProvider& _assets;
    engine::Instantiator& _instantiator;
  };

  void Bind(const EpisodePointsMultiplierViewModel& viewModel);

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Text> _value;
  runtime::Ref<ProgressBarView> _bar;
};

}  // namespace game::episode
