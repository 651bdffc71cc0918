/*
 * Builds and drives the picture of one collection item. The factory instantiates the template
 * under a parent and binds a view model to it; the view model turns the saved flags into a sprite,
 * an opacity and a mark, which the view copies to its nodes. A click travels the other way, from
 * the button to the view model and on to the shared tooltip. Binding again first drops the earlier
 * subscriptions, on both levels.
 */
#include "game/collections/item_view.h"

#include <functional>
#include <utility>

#include "assets/assets_provider.h"
#include "core/common/node_extensions.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/collections/tooltip.h"
#include "runtime/log.h"

using namespace engine;

namespace game::collections {
namespace {

constexpr float kMissingOpacity = 0.6f;
// Normalized to the rectangle: halfway across, at its upper edge.
constexpr Vec2 kTopCenter{0.5f, 1};

}  // namespace

CollectionItemModel CollectionItemModel::Factory::Create(std::string itemID, const Flag* isFound,
                                                         Flag* isShownInWindow, bool isItemMain) const {
  return {std::move(itemID), isFound, isShownInWindow, isItemMain};
}

CollectionItemViewModel::CollectionItemViewModel(CollectionItemModel model, assets::IAssetsProvider& assets,
                                                 IUITooltip& tooltip,
                                                 core::ISheetDataProvider<CollectionItemConfig>& items,
                                                 core::ISaveTriggerProvider& saveTrigger)
    : _assets(assets), _tooltip(tooltip), _items(items), _saveTrigger(saveTrigger) {
  BindModel(std::move(model));
}

void CollectionItemViewModel::BindModel(CollectionItemModel model) {
  // The old callbacks read _model through this, so they must be gone before the model is replaced.
  // Otherwise a change in the former item's flag would still alter this one's opacity.
  _subscriptions.Clear();
  _model = std::move(model);
  Sprite.Set(_assets.GetAsset<engine::Sprite>(_model.ItemID));
  // A main item, or one without a found flag, needs the sprite alone: it is neither dimmed nor
  // marked.
  if (_model.IsMainItem || !_model.IsFound) return;

  _model.IsFound->Subscribe(_subscriptions, [this](bool found) { Opacity.Set(found ? 1 : kMissingOpacity); });
  if (!_model.IsFound->Value() || !_model.IsShownAsFoundInWindow) return;
  // Runs at most once for each binding, and only for an item already found when it was bound. The
  // saved flag is set as soon as the mark goes up, not on the click, so the next opening shows the
  // item without a mark.
  _model.IsShownAsFoundInWindow->Where(std::logical_not()).Take(1).Subscribe(_subscriptions, [this] {
    WithAlert.Set(true);
    _model.IsShownAsFoundInWindow->Set(true);
    _saveTrigger.RequestSave();
  });
}

void CollectionItemViewModel::HandleClick(const RectTransform& view) {
  // Comes before the lookup, so the mark goes away even when the item has no row in the table and
  // GetValue throws. LogFailures keeps that failure from leaving the click handler.
  WithAlert.Set(false);
  runtime::LogFailures([&] {
    _tooltip.Show(_items.GetValue(_model.ItemID).Localization,
                  core::WorldPositionForNormalizedPointInRect(view, kTopCenter));
  });
}

CollectionItemView& CollectionItemView::Factory::Create(Node& parent,
                                                        std::unique_ptr<CollectionItemViewModel> viewModel) {
  auto& view = _instantiator.Instantiate<CollectionItemView>(_assets.GetAsset<Template>("CollectionItemView"),
                                                             &parent);
  view.Bind(std::move(viewModel));
  return view;
}

CollectionItemView& CollectionItemView::Factory::Create(Node& parent, CollectionItemModel model) {
  return Create(parent, _viewModels.Create(std::move(model)));
}

void CollectionItemView::Describe(Settings& setting) {
  setting("IconImage", IconImage);
  setting("Button", Button);
  setting("Alert", Alert);
}

void CollectionItemView::Bind(std::unique_ptr<CollectionItemViewModel> viewModel) {
  // The subscriptions belong to the old view model, so they are dropped before the next line
  // destroys it.
  Disposable().Clear();
  _viewModel = std::move(viewModel);
  _viewModel->Sprite.Subscribe(Disposable(),
                               [this](const SpritePtr& sprite) { IconImage->SetSprite(sprite); });
  _viewModel->Opacity.Subscribe(
      Disposable(), [this](float opacity) { IconImage->SetColor(Color::White().WithAlpha(opacity)); });
  _viewModel->WithAlert.Subscribe(Disposable(), [this](bool marked) { Alert->SetActive(marked); });
  Button->OnClick().Subscribe(Disposable(), [this] { _viewModel->HandleClick(GetNode().Rect()); });
}

}  // namespace game::collections
