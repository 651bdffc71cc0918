/*
 * Has the player tap the nearest unmarked item and then points out the goals in the HUD's bottom
 * panel. Execute runs ShowItem and, unless every item has been found by then, ShowGoals. The first
 * step goes through Spotlight with points in the scene, the second places its text by a HUD
 * rectangle. Each activates the overlay for itself, so there is no darkening between them.
 */
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/markable_founder.h"
#include "game/camera/hud_facade.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/tutorials/gameplay/gameplay_tutorials.h"
#include "game/tutorials/gameplay/spotlight.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kHoleScale = 0.5f;

class TutorialFirstSearchedItem final : public ITutorial<> {
 public:
  TutorialFirstSearchedItem(ITutorialViewRootController& overlay, Spotlight& spotlight,
                            camera::HudFacade& hud, boosters::IMarkableFounder& founder,
                            const episode::IEpisodeItemsProvider& items, const Input& input)
      : _overlay(overlay),
        _spotlight(spotlight),
        _hud(hud),
        _founder(founder),
        _items(items),
        _input(input) {}

  Task<Outcome> Execute() override {
    const Ref item(NearestItem());
    // With no item to point at, the goals are skipped as well and the tutorial counts as passed.
    if (!item) co_return Outcome::Passed;
    co_await ShowItem(item);
    if (!_items.EpisodeItemsUserModel().AllItemsFound()) co_await ShowGoals();
    co_return Outcome::Passed;
  }

 private:
  /// Null when only producers are left.
  episode::SearchedItemViewModel* NearestItem() const {
    const auto nearest = _founder.FindNearestUnmarkedModel();
    const auto& viewModels = _items.ViewModelsByModels();
    // The founder's nearest model need not be a searched item. The cast turns a model of another
    // kind, or no model at all, into null, and a lookup that misses becomes a null result.
    const auto found = viewModels.find(dynamic_cast<const progress::SearchedItemModel*>(nearest.get()));
    return found == viewModels.end() ? nullptr : found->second;
  }

  Task<> ShowItem(Ref<episode::SearchedItemViewModel> item) {
    // These two holds are not const, unlike those in ShowGoals, because they are let go by hand
    // after the find. The pause that follows then runs with the overlay gone and only touches
    // locked.
    Hold overlay = Activate(_overlay);
    Hold scene = _spotlight.LockScene();
    co_await _spotlight.FlyTo(item->Model()->Position());
    // The camera flies to the model's position, but the hole and the hand follow the view model's,
    // read once the flight is over.
    _spotlight.CutHole(item->Position().Value(), kHoleScale);
    _spotlight.AskForTap(item->Position().Value(), TutorialTexts::ItemTap);
    co_await _spotlight.NextFind();
    overlay.Dispose();
    scene.Dispose();
    co_await _spotlight.PauseAfterFind();
  }

  Task<> ShowGoals() {
    const Hold highlight = Highlight(_hud->BottomPanel->GetNode());
    const Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    DescribeAbove(_overlay, TutorialTexts::Goals, *_hud->BottomPanel);
    // A release of input anywhere ends the step; no target has to be hit.
    co_await NextRelease(_input);
  }

  ITutorialViewRootController& _overlay;
  Spotlight& _spotlight;
  Ref<camera::HudFacade> _hud;
  boosters::IMarkableFounder& _founder;
  const episode::IEpisodeItemsProvider& _items;
  const Input& _input;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialFirstSearchedItem(Container& scene) {
  return scene.Create<TutorialFirstSearchedItem>();
}

}  // namespace game::tutorials
