/*
 * Joins one booster's view model to its HUD widgets. OnInit() creates the model, points it at the
 * configured booster and then subscribes the widgets to its properties, while clicks travel back
 * to the model. The subscriptions are tied to the component's scope.
 */
#include "game/boosters/booster_view.h"

#include <string>
#include <utility>

#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::boosters {

void BoosterView::Describe(engine::Settings& setting) {
  setting("BoosterType", BoosterType);
  setting("Button", Button);
  setting("AmountHolder", AmountHolder);
  setting("AmountText", AmountText);
  setting("Plus", Plus);
  setting("FreeMarker", FreeMarker);
  setting("NonActiveImage", NonActiveImage);
  setting("ActiveImage", ActiveImage);
}

void BoosterView::OnInit() {
  auto viewModel = Resolve<BoosterViewModel::Factory>().Create();
  viewModel->Bind(BoosterType);
  Bind(std::move(viewModel));
}

void BoosterView::Bind(std::unique_ptr<BoosterViewModel> viewModel) {
  // Stored before subscribing, because the callbacks reach the model through this field.
  _viewModel = std::move(viewModel);
  Button->OnClick().Subscribe(Scope(), [this] { _viewModel->HandleClick(); });
  _viewModel->IsActive().Subscribe(Scope(), [this](bool isActive) { GetNode().SetActive(isActive); });
  _viewModel->Amount().Subscribe(Scope(), [this](int amount) {
    // A change of stock must not overwrite the infinity sign.
    if (!_viewModel->IsInfinity().Value()) AmountText->SetText(std::to_string(amount));
  });
  _viewModel->IsInfinity().Subscribe(Scope(), [this](bool isInfinite) {
    // Only true writes here; the number comes from the amount's own callback.
    if (isInfinite) AmountText->SetText("∞");
  });
  _viewModel->IsNotEnough().Subscribe(Scope(), [this](bool isNotEnough) { Plus->SetActive(isNotEnough); });
  _viewModel->IsFreeUsage().Subscribe(Scope(), [this](bool isFree) {
    // The free marker and the amount take turns, so exactly one is active.
    FreeMarker->SetActive(isFree);
    AmountHolder->SetActive(!isFree);
  });
}

}  // namespace game::boosters
