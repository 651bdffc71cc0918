/*
 * Shows a bubble with name and count at each found item, and keeps bubbles inside the visible
 * screen. A find message waits until its view model reports readiness; then a bubble is rented,
 * placed, filled and given a timer that returns it to the pool. Independently of that,
 * `BubbleArrow` recomputes the places of the bubble's body and arrow from the room around the node
 * they belong to.
 */
#include "game/episode/items/name_bubbles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/messages/message_receiver.h"
#include "engine/engine.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/camera/hud_facade.h"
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
    // If the camera started at size 5 and now shows 10, the scale is 2, which makes up for
    // everything looking half as large.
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
    // Readiness may come long after the message, so the handler keeps its own copy of it.
    message.SearchedItemViewModel->IsReadyToShowBubbleOnFound().Subscribe(_tasks,
                                                                          [this, message](bool isReady) {
                                                                            if (isReady) Show(message);
                                                                          });
  }

  void Show(const EpisodeItemFoundMessage& message) {
    ItemNameBubbleView& bubble = _pool.Rent();
    bubble.GetNode().SetPosition(message.SearchedItemViewModel->PositionByMainCamera() + kAboveItem);
    // Puts the newest bubble after its siblings, so that it is drawn over older ones.
    bubble.GetNode().SetAsLastSibling();
    bubble.SetupItemName(message.ItemModel->ID(), _items);
    bubble.TextCount->SetText(message.CurrentItemProgress.ToText());
    // All last equally long, so the one whose time is up is the oldest.
    _shown.push_back({bubble, _tasks.After(Duration, [this] { HideOldest(); })});
    // A fourth bubble sends the oldest away before its time.
    if (_shown.size() > MaxCountOnScreen) HideOldest();
  }

  void HideOldest() {
    // A copy, because the erase below would leave a reference dangling. The list must not be empty
    // here.
    const Shown oldest = _shown.front();
    _shown.erase(_shown.begin());
    _pool.Return(*oldest.bubble);
    // A bubble pushed out early still has its timer running; left alone, it would later hide a
    // newer bubble before its time.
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
  // The arrow hangs on the body, and the body on the node that the bubble names.
  RectTransform& body = GetNode().Parent()->Rect();
  const Node& target = *body.GetNode().Parent();
  const std::optional<Affine> toScreen = GetEngine().WorldToScreen(target);
  // Without a mapping to the screen there is nothing to measure against, so the last layout stays.
  if (!toScreen) return;

  Bounds onScreen = GetEngine().GetScreen().SafeArea();
  // The HUD's top panel covers the scene under it.
  if (const auto* hud = GetContainer().TryResolve<camera::HudFacade>(); hud && hud->FieldSafeArea) {
    const Node& field = hud->FieldSafeArea->GetNode();
    if (const std::optional<Affine> fieldToScreen = GetEngine().WorldToScreen(field))
      onScreen.max.y = std::min(onScreen.max.y, fieldToScreen->Box(field.Rect().WorldBounds()).max.y);
  }
  // Brings the visible area from screen units into the target's own, in which the body's size and
  // offsets are given.
  const Bounds room = (*toScreen * target.ToWorld()).Inverse().Box(onScreen);
  const float half = body.Size().x / 2;
  // With a half width of 100 and room from -60 to 500, the left term gives -60 + 8 + 100 = 48 and
  // the right one 0, so the bubble moves right by 48. In room too narrow for it both terms count,
  // and their sum centres it.
  const float shift =
      std::max(room.min.x + kScreenMargin + half, 0.f) + std::min(room.max.x - kScreenMargin - half, 0.f);

  // Above the find, unless the top of the screen would cut it: then below, its arrow pointing up.
  if (!_upright) _upright = Upright{body.AnchoredPosition().y, arrow.AnchoredPosition().y};
  const float height = body.Size().y;
  // Measured from the remembered template values, since this method overwrites the current
  // positions on each pass.
  const float reachUp = _upright->bodyRise + height;
  // Hanging below needs room there too. With a rise of 20 and a height of 60 the bubble reaches up
  // to 80; in room from -100 to 70 it goes below, spanning -80 to -20. In room from -80 to 70 it
  // would not fit there either, so it stays above and `lift` lowers it by 18.
  const bool below = reachUp > room.max.y - kScreenMargin && -reachUp >= room.min.y + kScreenMargin;
  const float top = below ? -_upright->bodyRise : reachUp;
  const float lift = std::max(room.min.y + kScreenMargin - (top - height), 0.f) +
                     std::min(room.max.y - kScreenMargin - top, 0.f);
  // The pivot sits on the edge that faces the target, so the anchored height below is that edge's.
  body.SetPivot({0.5f, below ? 1.f : 0.f});
  body.SetAnchoredPosition({shift, top - (below ? 0 : height) + lift});

  // The arrow keeps off the rounded corners, so near the edge it points beside the find.
  const float reach = std::max(half - kCornerRoom, 0.f);
  const float edge = below ? 1.f : 0.f;
  arrow.SetAnchors({0.5f, edge}, {0.5f, edge});
  arrow.GetNode().SetLocalRotation(below ? 180 : 0);
  // Moving by `-shift` undoes the body's slide. At a half width of 100 the reach is 16, so a shift
  // of 48 moves the arrow back by 16 only and it points 32 beside the find.
  arrow.SetAnchoredPosition(
      {std::clamp(-shift, -reach, reach), below ? -_upright->arrowTuck : _upright->arrowTuck});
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
