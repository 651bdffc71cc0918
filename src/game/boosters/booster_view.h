#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/boosters/booster_view_model.h"
#include "runtime/ref.h"

namespace game::boosters {

/// One booster's button in the HUD. Its node is inactive until the booster is unlocked.
class BoosterView final : public engine::Component {
 public:
  rewards::BoosterType BoosterType{};
  runtime::Ref<engine::Button> Button;
  runtime::Ref<engine::Node> AmountHolder;
  runtime::Ref<engine::Text> AmountText;
  runtime::Ref<engine::Node> Plus;
  runtime::Ref<engine::Node> FreeMarker;
  /// The button's face and its picture, which no state changes.
  runtime::Ref<engine::Image> NonActiveImage;
  runtime::Ref<engine::Image> ActiveImage;

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  void Bind(std::unique_ptr<BoosterViewModel> viewModel);

  std::unique_ptr<BoosterViewModel> _viewModel;
};

}  // namespace game::boosters
