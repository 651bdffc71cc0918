#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/boosters/booster_view.h"
#include "game/camera/hud_facade.h"
#include "game/economy/user_data.h"
#include "game/tutorials/gameplay/gameplay_tutorials.h"
#include "game/tutorials/steps.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"
#include "runtime/waits.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;
using rewards::BoosterType;

Hold MakeInert(Ref<Button> button) {
  button->SetInteractable(false);
  return Hold::OnDispose([button] {
    if (button) button->SetInteractable(true);
  });
}

class TutorialBooster final : public ITutorial<> {
 public:
  TutorialBooster(BoosterType boosterType, const char* text, ITutorialViewRootController& overlay,
                  core::IUserDataProvider<economy::BoosterStorage>& storage, camera::HudFacade& hud,
                  const Input& input)
      : _boosterType(boosterType),
        _text(text),
        _overlay(overlay),
        _storage(storage),
        _hud(hud),
        _input(input) {}

  Task<Outcome> Execute() override {
    if (const Ref view = FindView()) {
      co_await Present(view);
      co_await NextFrame();
    }
    co_return Outcome::Passed;
  }

 private:
  boosters::BoosterView* FindView() const {
    for (auto* view : _hud->GetNode().GetComponentsInChildren<boosters::BoosterView>())
      if (view->BoosterType == _boosterType) return view;
    return nullptr;
  }

  Task<> Present(Ref<boosters::BoosterView> view) {
    const Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    _overlay.ShowRewards({{rewards::Boosters(_boosterType, _storage.Data().GetAmount(_boosterType))}, _text});
    const Hold inert = MakeInert(view->Button);
    const Hold highlight = Highlight(view->GetNode());
    co_await NextRelease(_input);
    co_await NextFrame();
  }

  BoosterType _boosterType;
  const char* _text;
  ITutorialViewRootController& _overlay;
  core::IUserDataProvider<economy::BoosterStorage>& _storage;
  Ref<camera::HudFacade> _hud;
  const Input& _input;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialHint(Container& scene) {
  return scene.Create<TutorialBooster>(BoosterType::Hint, TutorialTexts::BoosterHintBottom);
}

std::unique_ptr<ITutorial<>> CreateTutorialMagnet(Container& scene) {
  return scene.Create<TutorialBooster>(BoosterType::Magnet, TutorialTexts::BoosterMagnetBottom);
}

std::unique_ptr<ITutorial<>> CreateTutorialCompass(Container& scene) {
  return scene.Create<TutorialBooster>(BoosterType::Compass, TutorialTexts::BoosterCompassBottom);
}

}  // namespace game::tutorials
