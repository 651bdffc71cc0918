#include "game/episode/items/name_bubbles.h"

#include <algorithm>
#include <vector>

#include "core/messages/message_receiver.h"
#include "engine/engine.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/episode/loaded_template.h"
#include "game/episode/messages.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

class ItemNameBubbleViewPool : public ObjectPool<ItemNameBubbleView> {
 public:
  ItemNameBubbleViewPool(ItemNameBubbleViewFactory& factory, Instantiator& instantiator)
      : ObjectPool([&]() -> ItemNameBubbleView& {
          return instantiator.Instantiate(*factory.Create(Environment::World));
        }) {}
};

class ItemBubbleNamesSpawner final : public core::MessageReceiver<EpisodeItemFoundMessage>,
                                     public IPostFrameTickable {
 public:
  static constexpr size_t MaxCountOnScreen = 3;
  static constexpr double Duration = 2;

  ItemBubbleNamesSpawner(core::IMessageBrokerService& broker, ItemNameBubbleViewPool& pool,
                         camera::ICamerasProvider& cameras,
                         core::ISheetDataProvider<progress::ItemConfig>& items, TaskScope& tasks)
      : MessageReceiver(broker),
        _pool(pool),
        _cameras(cameras),
        _items(items),
        _tasks(tasks),
        _initialCameraSize(cameras.MainCamera().OrthographicSize()) {}

  /// Bubbles keep their size on screen whatever the zoom.
  void PostFrameTick() override {
    const Vec2 scale(_cameras.MainCamera().OrthographicSize() / _initialCameraSize);
    for (const Shown& shown : _shown) shown.bubble->GetNode().SetLocalScale(scale);
  }

 private:
  static constexpr Vec2 kAboveItem{0, 0.5f};

  struct Shown {
    Ref<ItemNameBubbleView> bubble;
    WeakSubscription timer;
  };

  void OnReceive(const EpisodeItemFoundMessage& message) override {
    message.SearchedItemViewModel->IsReadyToShowBubbleOnFound().Subscribe(_tasks,
                                                                          [this, message](bool isReady) {
                                                                            if (isReady) Show(message);
                                                                          });
  }

  void Show(const EpisodeItemFoundMessage& message) {
    ItemNameBubbleView& bubble = _pool.Rent();
    bubble.GetNode().SetPosition(message.SearchedItemViewModel->PositionByMainCamera() + kAboveItem);
    bubble.GetNode().SetAsLastSibling();
    bubble.SetupItemName(message.ItemModel->ID(), _items);
    bubble.TextCount->SetText(message.CurrentItemProgress.ToText());
    // All last equally long, so the one whose time is up is the oldest.
    _shown.push_back({bubble, _tasks.After(Duration, [this] { HideOldest(); })});
    if (_shown.size() > MaxCountOnScreen) HideOldest();
  }

  void HideOldest() {
    const Shown oldest = _shown.front();
    _shown.erase(_shown.begin());
    _pool.Return(*oldest.bubble);
    oldest.timer.Dispose();
  }

  ItemNameBubbleViewPool& _pool;
  camera::ICamerasProvider& _cameras;
  core::ISheetDataProvider<progress::ItemConfig>& _items;
  TaskScope& _tasks;
  float _initialCameraSize;
  /// Oldest first.
  std::vector<Shown> _shown;
};

}  // namespace

void ItemNameBubbleView::Describe(Settings& setting) {
  setting("TextItemName", TextItemName);
  setting("TextCount", TextCount);
}

void ItemNameBubbleView::SetupItemName(const std::string& itemID,
                                       const core::ISheetDataProvider<progress::ItemConfig>& items) {
  const progress::ItemConfig* row = items.TryGetValue(itemID);
  TextItemName->SetText(row ? row->ItemName : itemID);
}

void BubbleArrow::UpdateLayout() {
  // In canvas units: the gap to the screen's edge, and how near the arrow may come to the bubble's end.
  constexpr float kScreenMargin = 8;
  constexpr float kCornerRoom = 84;

  RectTransform& arrow = GetNode().Rect();
  RectTransform& body = GetNode().Parent()->Rect();
  const Node& target = *body.GetNode().Parent();
  const std::optional<Affine> toScreen = GetEngine().WorldToScreen(target);
  if (!toScreen) return;

  const Bounds room = (*toScreen * target.ToWorld()).Inverse().Box(GetEngine().GetScreen().SafeArea());
  const float half = body.Size().x / 2;
  const float shift =
      std::max(room.min.x + kScreenMargin + half, 0.f) + std::min(room.max.x - kScreenMargin - half, 0.f);
  // The arrow keeps off the rounded corners, so near the edge it points down beside the find.
  const float reach = std::max(half - kCornerRoom, 0.f);
  body.SetAnchoredPosition({shift, body.AnchoredPosition().y});
  arrow.SetAnchoredPosition({std::clamp(-shift, -reach, reach), arrow.AnchoredPosition().y});
}

std::shared_ptr<const ItemNameBubbleView> ItemNameBubbleViewFactory::Create(Environment environment) const {
  return LoadedTemplate<ItemNameBubbleView>(_assets,
                                            environment == Environment::UI ? ADDRESS_UI : ADDRESS_WORLD);
}

void ItemBubblesInstaller::InstallBindings(Container& container) {
  container.Bind<ItemNameBubbleViewFactory>();
  container.Bind<ItemNameBubbleViewPool>();
  container.Bind<ItemBubbleNamesSpawner>();
}

}  // namespace game::episode
