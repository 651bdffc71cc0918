/*
 * Drives the single overlay view that the tutorials share. Every access goes through `Root`, which
 * instantiates the view when there is none and keeps it across scenes, while the HUD camera is
 * looked up again at each activation. The show methods position a piece and switch it on, and the
 * hide methods switch it off. `ActivateRoot` has to come before them in each session, since it
 * clears all pieces and turns on the root they hang under.
 */
#include "game/tutorials/overlay/overlay.h"

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/providers.h"
#include "runtime/container.h"
#include "windows/current_scene_container.h"

namespace game::tutorials {
namespace {

using namespace engine;

class TutorialViewRootController final : public ITutorialViewRootController {
 public:
  TutorialViewRootController(assets::IAssetsProvider& assets, Instantiator& instantiator,
                             windows::ICurrentSceneContainerProvider& scene)
      : _assets(assets), _instantiator(instantiator), _scene(scene) {}

  void ActivateRoot() override {
    // The view outlives scenes but the camera belongs to the current one, so it cannot be kept
    // from an earlier activation.
    Camera& hudCamera = _scene.CurrentSceneContainer().Resolve<camera::ICamerasProvider>().HudCamera();
    // Clears what an earlier tutorial left showing. It also switches the root off and resets
    // `_isActive`, so both are set after it.
    HideAll();
    Root().GetNode().SetActive(true);
    Root().Canvas->SetWorldCamera(&hudCamera);
    _isActive = true;
  }

  // Goes through `Root` as well, so calling it first creates the view.
  void HideAll() override {
    HideDarken();
    HideDescription();
    HideHand();
    Root().TutorialMask->GetNode().SetActive(false);
    Root().GetNode().SetActive(false);
    HideRewards();
    _isActive = false;
  }

  bool IsActive() const override { return _isActive; }

  void SetDarkenImmediately(bool withDarken) override { Root().Darken->GetNode().SetActive(withDarken); }
  void HideDarken() override { SetDarkenImmediately(false); }

  void ShowDarken(bool disableRaycast) override {
    // Takes the darkening back out of the mask's circle if `ShowDarkenWithMask` had put it there.
    ShowDarkenUnder(Root().Canvas->GetNode());
    Root().Darken->SetRaycastTarget(!disableRaycast);
  }

  void ShowDarkenWithMask(Vec2 maskWorldPosition, float scaleFactor) override {
    // As a child of the circle, the darkening follows the mask when it is moved and scaled below.
    // `HideDarken` switches off just the darkening; the mask's node stays on until `HideAll`.
    ShowDarkenUnder(Root().TutorialMask->MaskCircle->GetNode());
    Node& mask = Root().TutorialMask->GetNode();
    Place(mask, maskWorldPosition);
    mask.SetLocalScale(Vec2(scaleFactor));
  }

  RectTransform& MaskRectangle() override { return Root().TutorialMask->GetNode().Rect(); }

  DescriptionView& ShowDescription(const std::string& text, Vec2 worldPosition,
                                   PivotType descriptionPivotType, bool hideArrow,
                                   bool withTapAnywhereText) override {
    DescriptionView& bubble = *Root().DescriptionView;
    // The order matters: `Setup` sets the pivot around which the bubble is placed, and
    // `KeepWithin` corrects the final position, so it comes last.
    bubble.Setup(text, descriptionPivotType, hideArrow, withTapAnywhereText);
    Place(bubble.GetNode(), worldPosition);
    bubble.KeepWithin(Root().Canvas->GetNode().Rect().WorldBounds());
    return bubble;
  }

  DescriptionView& ShowDescription(const std::string& text, const RectTransform& targetRect,
                                   PivotType descriptionPivotType, bool hideArrow,
                                   bool withTapAnywhereText) override {
    return ShowDescription(text, DescriptionView::WorldPositionDescription(targetRect, descriptionPivotType),
                           descriptionPivotType, hideArrow, withTapAnywhereText);
  }

  void HideDescription() override { Root().DescriptionView->GetNode().SetActive(false); }

  // Angle and position are set before `Animate`, because the sway derives its direction and start
  // from them and the drag its middle.
  void ShowHandAt(Vec2 worldPosition, float angle, HandAnimation handAnimation) override {
    TutorialHandView& hand = *Root().TutorialHandView;
    hand.GetNode().SetLocalRotation(angle);
    Place(hand.GetNode(), worldPosition);
    hand.Animate(handAnimation);
  }

  void HideHand() override { Root().TutorialHandView->GetNode().SetActive(false); }

  void ShowRewards(const TutorialRewardModel& model) override {
    Root().TutorialRewardView->GetNode().SetActive(true);
    Root().TutorialRewardView->Setup(model);
  }

  void HideRewards() override { Root().TutorialRewardView->GetNode().SetActive(false); }

 private:
  TutorialViewRoot& Root() {
    // True on first use, and again if the view has been destroyed, in which case a new one is
    // made.
    if (!_root) {
      _root = _instantiator.Instantiate<TutorialViewRoot>(_assets.GetAsset<Template>("TutorialViewRoot"));
      _root->GetNode().KeepAcrossScenes();
    }
    return *_root;
  }

  // Index 0 puts the darkening behind its siblings, so the other pieces under the same parent are
  // drawn over it. Position and scale are reset after the change of parent, so nothing remains of
  // its place under the former one.
  void ShowDarkenUnder(Node& parent) {
    Node& darken = Root().Darken->GetNode();
    darken.SetParent(parent);
    darken.SetSiblingIndex(0);
    darken.SetLocalPosition(Vec2(0));
    darken.SetLocalScale(Vec2(1));
    darken.SetActive(true);
  }

  static void Place(Node& piece, Vec2 worldPosition) {
    piece.SetPosition(worldPosition);
    piece.SetActive(true);
  }

  assets::IAssetsProvider& _assets;
  Instantiator& _instantiator;
  windows::ICurrentSceneContainerProvider& _scene;
  runtime::Ref<TutorialViewRoot> _root;
  bool _isActive = false;
};

}  // namespace

void TutorialOverlayInstaller::InstallBindings(runtime::Container& container) {
  // Creating the controller early costs little: its constructor stores references, and the view
  // itself waits for the first call of `Root`.
  container.Bind<TutorialViewRootController, ITutorialViewRootController>().Eager();
}

}  // namespace game::tutorials
