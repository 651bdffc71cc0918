/*
 * Fills the collections window from the save and opens it from a button. On opening, each saved
 * collection that the table still has gets a panel with its title, items, main item and claim
 * button. The views receive pointers to the saved flags, so the saved collections must stay in
 * place while the window is shown. One saved flag links the two classes: a find raises it, the
 * button shows it as a mark, and opening the window lowers it.
 */
#include "game/collections/window_collections.h"

#include "core/user_data/save_trigger.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/text.h"
#include "game/collections/item_view.h"
#include "runtime/log.h"
#include "windows/windows_service.h"

using namespace engine;

namespace game::collections {

using SavedCollections = core::IUserDataProvider<AllCollectionsUserModel>;

void CollectionPanelView::Describe(Settings& setting) {
  setting("Title", Title);
  setting("ItemsParent", ItemsParent);
  setting("MainItemParent", MainItemParent);
  setting("CollectionClaimButtonView", CollectionClaimButtonView);
}

void WindowCollections::Describe(Settings& setting) {
  BaseWindow::Describe(setting);
  setting("CollectionsParent", _collectionsParent);
  setting("Tutorial", Tutorial);
  setting("_collectionPanelViewTemplate", _collectionPanelViewTemplate);
}

void WindowCollections::OnOpening(const Payload&) {
  AllCollectionsUserModel& saved = Resolve<SavedCollections>().Data();
  const auto& configs = Resolve<ICollectionConfigProvider>();
  for (auto entry = saved.Collections.begin(); entry != saved.Collections.end(); ++entry) {
    // The map's iterators give only const access through the pair, so value() is needed for a
    // collection that can be changed.
    CollectionUserModel& collection = entry.value();
    // Asked first because fetching the config of an unknown ID throws, which would cut the opening
    // short. The skipped collection stays in the save.
    if (configs.HasCollection(collection.CollectionID))
      AddPanel(collection, configs.GetCollectionConfigByID(collection.CollectionID));
    else
      runtime::LogWarning("The saved collection {} is not in the table and is not shown", entry.key());
  }
  // With nothing new to show the save data is unchanged here, so no save is requested. The marks
  // on single items have their own flags and are not affected.
  if (!saved.NotShownInWindowItemExists.Value()) return;
  saved.NotShownInWindowItemExists.Set(false);
  Resolve<core::ISaveTriggerProvider>().RequestSave();
}

void WindowCollections::AddPanel(CollectionUserModel& collection, const CollectionConfig& config) {
  auto& panel = Resolve<Instantiator>().Instantiate<CollectionPanelView>(_collectionPanelViewTemplate,
                                                                         _collectionsParent.Get());
  // Set by the first panel alone, so later panels leave it as it is.
  if (!FirstPanel) FirstPanel = panel;

  const auto* main = Resolve<core::ISheetDataProvider<CollectionItemConfig>>().TryGetValue(config.ItemMain);
  // When the table has no row for the main item, the title keeps the template's text.
  if (main) panel.Title->SetText(main->Localization);

  auto& items = Resolve<CollectionItemView::Factory>();
  const auto& models = Resolve<CollectionItemModel::Factory>();
  for (CollectionItemUserModel& item : collection.Items)
    items.Create(*panel.ItemsParent, models.Create(item.ItemID, &item.IsFound, &item.IsShownAsFoundInWindow,
                                                   /*isItemMain=*/false));
  items.Create(*panel.MainItemParent, models.Create(config.ItemMain, nullptr, nullptr, /*isItemMain=*/true));
  panel.CollectionClaimButtonView->Bind(
      Resolve<CollectionClaimButtonViewModel::Factory>().Create(collection));
}

void ButtonCollections::Describe(Settings& setting) {
  ActionButton::Describe(setting);
  setting("_alert", _alert);
}

void ButtonCollections::OnInitHook() {
  // Bound to the button's scope, because the saved flag can outlive the button that the callback
  // uses.
  Resolve<SavedCollections>().Data().NotShownInWindowItemExists.Subscribe(
      Scope(), [this](bool waiting) { _alert->SetActive(waiting); });
}

void ButtonCollections::Execute() {
  // The payload is built from the stored hooks, which stay in place for the next opening.
  Resolve<windows::IWindowsService>().OpenInCurrentLayer<WindowCollections>(
      WindowCollections::Payload(_payload));
}

}  // namespace game::collections
