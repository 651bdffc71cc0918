/*
 * Shows one shared text bubble over a point in the world. Show writes to a view model, and the
 * binder's subscriptions carry the text, position and visibility on to the view. The view is made
 * on the first Show and then reused; a press or the back key only hides it. A layout hook then
 * shifts the bubble within its node to keep it on the screen.
 */
#include "game/collections/tooltip.h"

#include <algorithm>

#include "assets/assets_provider.h"
#include "engine/input/input.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "windows/ui_root.h"

using namespace engine;
using namespace runtime;

namespace game::collections {
namespace {

/// Canvas units kept free between the bubble and the screen's sides.
constexpr float kScreenMargin = 16;

class UITooltip final : public IUITooltip, public IPostFrameTickable {
 public:
  UITooltip(assets::IAssetsProvider& assets, Instantiator& instantiator, windows::IUIRootFactory& uiRoot,
            Input& input)
      : _assets(assets), _instantiator(instantiator), _uiRoot(uiRoot), _input(input) {}

  void Show(const std::string& text, Vec2 position) override {
    if (!_view) {
      _view = _instantiator.Instantiate<UITooltipView>(_assets.GetAsset<Template>("UITooltipView"),
                                                       &_uiRoot.UIRoot());
      TooltipBinder::Bind(*_view, _viewModel);
    }
    _viewModel.Text.Set(text);
    // Forced: the canvas may have moved with its camera since this point was last shown.
    _viewModel.Position.SetAndForceNotify(position);
    // Comes last, so that the bubble does not appear with the previous text or at the previous
    // place.
    _viewModel.IsActive.Set(true);
  }

  void PostFrameTick() override {
    if (_input.WasPrimaryPressed() || _input.WasBackPressed()) _viewModel.IsActive.Set(false);
  }

 private:
  assets::IAssetsProvider& _assets;
  Instantiator& _instantiator;
  windows::IUIRootFactory& _uiRoot;
  Input& _input;
  UITooltipViewModel _viewModel;
  Ref<UITooltipView> _view;
};

}  // namespace

void UITooltipView::Describe(Settings& setting) {
  setting("Text", Text);
  setting("Bubble", _bubble);
}

void TooltipBinder::Bind(UITooltipView& view, const UITooltipViewModel& viewModel) {
  // The subscriptions live in the view's own scope, because the callbacks hold a plain reference
  // to the view.
  viewModel.Text.Subscribe(view.Scope(), [&view](const std::string& text) { view.Text->SetText(text); });
  viewModel.IsActive.Subscribe(view.Scope(), [&view](bool active) { view.GetNode().SetActive(active); });
  viewModel.Position.Subscribe(view.Scope(),
                               [&view](Vec2 position) { view.GetNode().SetPosition(position); });
}

void UITooltipView::UpdateLayout() {
  // The bubble's width follows from its text, so it has to be laid out before its size is read
  // below.
  ForceLayout(*_bubble);
  RectTransform& bubble = _bubble->Rect();
  const float reach =
      std::max(0.f, (GetNode().Parent()->Rect().Size().x - bubble.Size().x) / 2 - kScreenMargin);
  const float x = GetNode().LocalPosition().x;
  // With a parent 1000 wide and a bubble of 300, reach is 350 - 16 = 334. A point at x = 450 is
  // clamped to 334, so the bubble moves by -116 while the node stays on the point. When the bubble
  // leaves no room, reach is 0 and the bubble is centred on the parent; a negative reach would
  // break std::clamp.
  bubble.SetAnchoredPosition({std::clamp(x, -reach, reach) - x, bubble.AnchoredPosition().y});
}

void TooltipInstaller::InstallBindings(Container& container) { container.Bind<UITooltip, IUITooltip>(); }

}  // namespace game::collections
