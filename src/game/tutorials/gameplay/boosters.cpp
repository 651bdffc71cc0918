/*
 * Runs a short tutorial for one of three boosters: it finds that booster's view in the HUD,
 * darkens the scene, shows the stock with a text, highlights the view and waits for a release of
 * input. TutorialBooster holds the whole sequence, and the subclasses supply just the type, which
 * selects the view, the text and the amount. The overlay, the highlight and the inert button are
 * scoped holds, so leaving Present by any path undoes them.
 */
#include <stdexcept>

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

// The booster is only being shown, so a tap on it must not set it off. The reference is tested
// again on disposal, because the button may have been destroyed in the meantime.
Hold MakeInert(Ref<Button> button) {
  button->SetInteractable(false);
  return Hold::OnDispose([button] {
    if (button) button->SetInteractable(true);
  });
}

class TutorialBooster : public ITutorial<> {
 public:
  TutorialBooster(ITutorialViewRootController& overlay,
                  core::IUserDataProvider<economy::BoosterStorage>& storage, camera::HudFacade& hud,
                  const Input& input)
      : _overlay(overlay), _storage(storage), _hud(hud), _input(input) {}

  Task<Outcome> Execute() override {
    // With no matching view there is nothing to show, yet the result is still Passed, so the
    // launcher records the tutorial and does not offer it again.
    if (const Ref view = FindView()) {
      co_await Present(view);
      // Present has released its holds by now; one more frame goes by before the next tutorial can
      // start.
      co_await NextFrame();
    }
    co_return Outcome::Passed;
  }

 private:
  virtual rewards::BoosterType BoosterType() const = 0;

  const char* Text() const {
    switch (BoosterType()) {
      case rewards::BoosterType::Hint:
        return TutorialTexts::BoosterHintBottom;
      case rewards::BoosterType::Magnet:
        return TutorialTexts::BoosterMagnetBottom;
      case rewards::BoosterType::Compass:
        return TutorialTexts::BoosterCompassBottom;
    }
    throw std::out_of_range("BoosterType");
  }

  boosters::BoosterView* FindView() const {
    for (auto* view : _hud->GetNode().GetComponentsInChildren<boosters::BoosterView>())
      if (view->BoosterType == BoosterType()) return view;
    return nullptr;
  }

  Task<> Present(Ref<boosters::BoosterView> view) {
    const Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    _overlay.ShowRewards(
        {{rewards::Boosters(BoosterType(), _storage.Data().GetAmount(BoosterType()))}, Text()});
    // Locals are destroyed in reverse order: the highlight goes first, then the button becomes
    // interactable again, and the overlay is let go last.
    const Hold inert = MakeInert(view->Button);
    const Hold highlight = Highlight(view->GetNode());
    co_await NextRelease(_input);
    // The button stays inert for one frame more, so that the release which ended the wait cannot
    // also click it.
    co_await NextFrame();
  }

  ITutorialViewRootController& _overlay;
  core::IUserDataProvider<economy::BoosterStorage>& _storage;
  Ref<camera::HudFacade> _hud;
  const Input& _input;
};

class TutorialHint final : public TutorialBooster {
 public:
  using TutorialBooster::TutorialBooster;
  rewards::BoosterType BoosterType() const override { return rewards::BoosterType::Hint; }
};

class TutorialMagnet final : public TutorialBooster {
 public:
  using TutorialBooster::TutorialBooster;
  rewards::BoosterType BoosterType() const override { return rewards::BoosterType::Magnet; }
};

class TutorialCompass final : public TutorialBooster {
 public:
  using TutorialBooster::TutorialBooster;
  rewards::BoosterType BoosterType() const override { return rewards::BoosterType::Compass; }
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialHint(Container& scene) { return scene.Create<TutorialHint>(); }

std::unique_ptr<ITutorial<>> CreateTutorialMagnet(Container& scene) { return scene.Create<TutorialMagnet>(); }

std::unique_ptr<ITutorial<>> CreateTutorialCompass(Container& scene) {
  return scene.Create<TutorialCompass>();
}

}  // namespace game::tutorials
