/*
 * Carries the streak from its model to the screen in two steps. The view model subscribes to the
 * model and adds the looks and the beating scale; the widget subscribes to the view model and
 * passes the values to its text, bar and canvas. Binding the view model and then the widget
 * completes the chain, after which changes flow one way only. The looks come from a data object
 * that must already be loaded.
 */
#include "game/episode/points/multiplier_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/episode/loaded_template.h"
#include "runtime/log.h"

using namespace engine;
using namespace runtime;

namespace game::episode {
namespace {

constexpr int kFirstMultiplier = 2;
constexpr float kBaseScale = 0.8f;
constexpr float kScalePerMultiplier = 0.1f;
constexpr float kPulseGrowth = 0.1f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kShortestBar = 0.1f;
constexpr int kWidgetOrder = 100;

}  // namespace

void MultiplierColorsHolder::Describe(Settings& setting) {
  setting("configs", _configs);
  // GetConfig falls back to the first element, so an empty list is refused as soon as it is read.
  if (setting.IsReading() && _configs.empty()) throw std::runtime_error("configs needs at least one element");
}

const MultiplierConfig& MultiplierColorsHolder::GetConfig(int multiplierValue) const {
  // With four looks, multiplier 2 takes index 0 and 5 takes index 3; 1 gives -1 and falls back to
  // index 0.
  const int index = multiplierValue - kFirstMultiplier;
  return _configs.at(index >= 0 && index < std::ssize(_configs) ? index : 0);
}

void EpisodePointsMultiplierViewModel::Bind(const EpisodePointsMultiplierModel& model) {
  const auto looks = assets::GetConfigAsset<MultiplierColorsHolder>(_assets, "MultiplierColorsHolder");
  if (!looks) throw std::runtime_error("The data object \"MultiplierColorsHolder\" is not loaded");

  model.IsActive().Subscribe(_scope, [this](bool isActive) { IsActive.Set(isActive); });
  model.LayerToTop().Subscribe(_scope, [this](bool isOnTop) {
    StoppedOrPaused.Set(isOnTop);
    // The label stops beating while the widget is on top. Leaving the top does not restart it; the
    // next change of the multiplier does.
    if (isOnTop) _pulse.Kill();
  });
  model.Multiplier().Subscribe(_scope, [this, looks](int multiplier) {
    // Has to be set before PulseScale, which reads the multiplier from this property and not from
    // an argument.
    Multiplier.Set(multiplier);
    PulseScale();
    Sprite.Set(looks->GetConfig(multiplier).sprite);
    ColorText.Set(looks->GetConfig(multiplier).TextColor);
  });
  model.ProgressNormalized().Subscribe(_scope, [this](float left) { ProgressNormalized.Set(left); });
}

void EpisodePointsMultiplierViewModel::PulseScale() {
  // Multiplier 2 gives 0.8 + 0.2 = 1.0 and beats up to 1.1; multiplier 5 beats between 1.3 and
  // 1.4.
  const float scale = kBaseScale + kScalePerMultiplier * static_cast<float>(Multiplier.Value());
  ScaleFactorMultiplierValue.Set(scale);
  _pulse.Kill();
  _pulse = TweenFromTo(_scope, scale, scale + kPulseGrowth, kPulseSeconds, [this](float step) {
             ScaleFactorMultiplierValue.Set(step);
           }).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ProgressBarView::Describe(Settings& setting) {
  setting("SlicedActiveBar", _slicedActiveBar);
  setting("FilledImage", _filledImage);
  setting("slicedActiveBarFullWidth", _slicedActiveBarFullWidth);
  setting("filledImageFullWidth", _filledImageFullWidth);
}

void ProgressBarView::SetValue(float filledAmount) {
  RectTransform& bar = _slicedActiveBar->GetNode().Rect();
  // The width is measured before the first resize below; measured later, it would be the shortened
  // one.
  if (_slicedActiveBarFullWidth == 0) _slicedActiveBarFullWidth = bar.Size().x;
  if (_filledImageFullWidth == 0) _filledImageFullWidth = _filledImage->GetNode().Rect().Size().x;

  // With a full width of 200, an amount of 0.5 gives 100 units at full opacity. At 0.05 the length
  // stays at 0.1, so the bar is 20 units wide with alpha 0.5. The lower limit also keeps the
  // division from meeting zero.
  const float length = std::max(filledAmount, kShortestBar);
  bar.SetSize({length * _slicedActiveBarFullWidth, bar.Size().y});
  _slicedActiveBar->SetAlpha(filledAmount / length);
  _filledImage->SetFillAmount(0);
}

void ProgressBarView::SetSprite(const SpritePtr& sprite) {
  _slicedActiveBar->SetSprite(sprite);
  _filledImage->SetSprite(sprite);
}

EpisodePointsMultiplierView& EpisodePointsMultiplierView::Factory::Create(Node& parent) {
  return _instantiator.Instantiate(
      *LoadedTemplate<EpisodePointsMultiplierView>(_assets, "EpisodePointsMultiplierView"), &parent);
}

void EpisodePointsMultiplierView::Describe(Settings& setting) {
  setting("Value", _value);
  setting("ProgressBarView", _bar);
}

void EpisodePointsMultiplierView::Bind(const EpisodePointsMultiplierViewModel& viewModel) {
  viewModel.IsActive.Subscribe(Scope(), [this](bool isActive) { GetNode().SetActive(isActive); });
  viewModel.Multiplier.Subscribe(Scope(), [this](int value) { _value->SetText(fmt::format("x{}", value)); });
  viewModel.ScaleFactorMultiplierValue.Subscribe(
      Scope(), [this](float scale) { _value->GetNode().SetLocalScale(Vec2(scale)); });
  viewModel.ProgressNormalized.Subscribe(Scope(), [this](float left) { _bar->SetValue(left); });
  viewModel.StoppedOrPaused.Subscribe(Scope(), [this](bool isStopped) {
    LogDebug("[Stopped v{}", isStopped ? "True" : "False");
    // Only the layer changes; the order within it is the same in both.
    GetNode().RequireComponent<Canvas>().SetOrder(
        {isStopped ? DrawLayer::Windows : DrawLayer::HUD, kWidgetOrder});
  });
  viewModel.ColorText.Subscribe(Scope(), [this](Color color) { _value->SetColor(color); });
  viewModel.Sprite.Subscribe(Scope(), [this](const SpritePtr& sprite) { _bar->SetSprite(sprite); });
}

}  // namespace game::episode
