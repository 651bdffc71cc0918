#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "game/progress/items/item_configs.h"
#include "runtime/observable.h"

namespace game::episode {

/// In screen pixels: how far a finger may slip between the press and the release of a tap.
constexpr float kTapSlack = 20;

class ITapsHandler {
 public:
  virtual ~ITapsHandler() = default;
  virtual runtime::Observable<> Clicked() const = 0;
  /// Throws `std::out_of_range` for an unknown gesture.
  virtual runtime::Observable<> GetInteractionObservable(
      progress::UserInteractionType interactionType) const = 0;
};

/// Decides what is a tap on its node, and shares each tap with everything else under the finger, so
/// that one object never shields another. Each of them hears of it once.
class TapsHandler final : public engine::Component, public ITapsHandler, public engine::IPointerClickHandler {
 public:
  runtime::Observable<> Clicked() const override { return _clicked; }
  runtime::Observable<> LongTapped() const { return _longTapped; }
  runtime::Observable<> GetInteractionObservable(
      progress::UserInteractionType interactionType) const override;

  /// These two are for a long-press gesture, which the game does not have. The first raises `LongTapped`.
  void HandleLongPress() { _longTapped.Emit(); }
  bool IsPointerDown = false;

 private:
  void OnPointerClick(const engine::PointerEvent& event) override;
  /// To all other receivers but the tap handlers, which it gives back to front.
  std::vector<runtime::Ref<TapsHandler>> PassOn(const engine::PointerEvent& event);

  runtime::Subject<> _clicked;
  runtime::Subject<> _longTapped;
  bool _isSilenced = false;
};

}  // namespace game::episode
