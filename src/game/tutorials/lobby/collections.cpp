/*
 * Leads the player from the collections button into the window and on to the claim button of its
 * first panel. Execute checks the first collection's state, hooks and highlights the button, then
 * awaits Finished. From there the window's callbacks drive the tutorial: the start of opening
 * clears the hints on the button, the opened window gets hints of its own, and a claim or a
 * closing window ends the wait through Finish.
 */
#include "game/collections/collections.h"

#include "core/common/node_extensions.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "game/collections/window_collections.h"
#include "game/tutorials/lobby/lobby_tutorials.h"
#include "game/tutorials/lobby/window_guide.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"
#include "windows/controls/text_views.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;
using namespace collections;

// In normalized coordinates: the middle of a rectangle's right edge, where the bubble and the hand
// are placed.
constexpr Vec2 kRightMiddle{1, 0.5f};
constexpr Vec2 kBubbleFromButton{0.2f, 0};

/// Scrolling would carry the panel from under the hand, and out of reach.
Hold StopScrolling(const Node& entry) {
  const Ref list(entry.GetComponentInParent<ScrollRect>());
  // An entry outside a scroll list has nothing to stop, and the empty Hold does nothing when
  // disposed.
  if (!list) return {};
  list->SetEnabled(false);
  return Hold::OnDispose([list] {
    if (list) list->SetEnabled(true);
  });
}

Hold ShowOn(Ref<Node> note, Node& panel) {
  note->SetActive(true);
  note->SetParent(panel);
  // Disposal hides the note but leaves it parented to the panel.
  return Hold::OnDispose([note] {
    if (note) note->SetActive(false);
  });
}

class TutorialCollections final : public ITutorial<>, public WindowGuide<WindowCollections> {
 public:
  TutorialCollections(ITutorialViewRootController& overlay,
                      core::IUserDataProvider<AllCollectionsUserModel>& saved,
                      const ICollectionConfigProvider& configs, SceneManager& scenes)
      : _overlay(overlay), _saved(saved), _configs(configs), _button(scenes.Find<ButtonCollections>()) {}

  Task<Outcome> Execute() override {
    CollectionUserModel* first = FirstCollection();
    // Passed here means that there is nothing left to teach: no configured collection, no button,
    // or a reward already claimed. A collection not yet ready for claiming gives StillDue instead,
    // which the launcher does not record, so the tutorial is tried again later.
    if (!first || !_button || first->State().Value() == CollectionState::Claimed) co_return Outcome::Passed;
    if (first->State().Value() != CollectionState::WaitClaiming) co_return Outcome::StillDue;

    const Hold overlay = Activate(_overlay);
    // Kept in a member so that OnWindowBeginOpening can let go of it while Execute is still
    // waiting.
    _hooks = HandHooksTo(_button, &ButtonCollections::SetWindowPayload, /*disableClose=*/false);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    co_await NextFrame();

    _highlight = Highlight(_button->GetNode());
    const Vec2 edge = core::WorldPositionForNormalizedPointInRect(_button->GetNode().Rect(), kRightMiddle);
    _overlay.ShowDescription(TutorialTexts::Collections, edge + kBubbleFromButton, PivotType::MiddleLeft,
                             /*hideArrow=*/false, /*withTapAnywhereText=*/false);
    co_return co_await Finished();
  }

 private:
  /// The one on the window's first panel.
  CollectionUserModel* FirstCollection() const {
    auto& all = _saved.Data().Collections;
    // Walks the saved collections in their stored order and takes the first that the configuration
    // knows. With 7, 3 and 5 saved and only 3 and 5 configured, it returns 3.
    for (auto entry = all.begin(); entry != all.end(); ++entry)
      if (_configs.HasCollection(entry->second.CollectionID)) return &entry.value();
    return nullptr;
  }

  // Only the hints are taken down. The overlay itself stays active through the hold in Execute,
  // ready for OnWindowOpened to darken again.
  void OnWindowBeginOpening() override {
    _hooks.Dispose();
    _highlight.Dispose();
    _overlay.HideDescription();
    _overlay.HideDarken();
  }

  void OnWindowOpened(WindowCollections& window) override {
    Node& panel = window.FirstPanel->GetNode();
    CollectionClaimButtonView& claim = *window.FirstPanel->CollectionClaimButtonView;
    _overlay.ShowDarken(/*disableRaycast=*/false);
    // What is set up for the window is gathered in _inWindow, the click subscription included, so
    // that it is undone together.
    _inWindow.Add(Highlight(panel));
    // Highlighted along with the panel, so that the player can still leave without claiming.
    _inWindow.Add(Highlight(window.CloseButton()->GetNode()));
    _inWindow.Add(StopScrolling(panel));
    _inWindow.Add(ShowOn(window.Tutorial, panel));
    PointAt(_overlay, claim.GetNode(), kRightMiddle);
    claim.Button->OnClickExecute().Subscribe(_inWindow, [this] { Finish(Outcome::Passed); });
  }

  void OnWindowBeginClosing() override { Finish(Outcome::StillDue); }

  ITutorialViewRootController& _overlay;
  core::IUserDataProvider<AllCollectionsUserModel>& _saved;
  const ICollectionConfigProvider& _configs;
  Ref<ButtonCollections> _button;
  Hold _hooks;
  Hold _highlight;
  CompositeDisposable _inWindow;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialCollections(Container& scene) {
  return scene.Create<TutorialCollections>();
}

}  // namespace game::tutorials
