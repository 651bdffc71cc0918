/*
 * Carries taps from views to their view models, and the view models' state back to the scene. Taps
 * pass `WhileUnlocked` before they reach a view model, and the subscriptions live in the view's
 * scope. A producer's release goes through `ShowRelease`, which has the producer play it and then
 * binds the item's view just like an item that stood in the scene from the start.
 */
#include "game/episode/items/items_binder.h"

#include <memory>
#include <utility>

#include "runtime/log.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

void ReadView(const SearchedItemView& view, SearchedItemViewModel& viewModel) {
  viewModel.UpdateViewValues(view.Size(), view.GetNode().LocalScale(), view.GetNode().Position());
}

void ShowOnLayer(Node& node, RenderLayer layer) {
  LogDebug("[IsSearchedItemFound LayerMaskValue");
  if (node.ChildCount() > 0) LogDebug("[IsSearchedItemFound LayerMaskValue {}", static_cast<int>(layer));
  node.SetLayerOfSubtree(layer);
}

}  // namespace

void ItemsBinder::Bind(SearchedItemView& view, SearchedItemViewModel& viewModel) {
  TaskScope& scope = view.Scope();
  Node& node = view.GetNode();
  DrawOrderGroup& group = view.DrawOrderGroup();

  // The scene's layer and placement go into the view model first, because the subscriptions below
  // write its values back onto the node.
  viewModel.SetLayerMaskValue(node.Layer());
  WhileUnlocked(view.TapsHandler().Clicked()).Subscribe(scope, [&] { viewModel.HandleUserInteraction(); });
  ReadView(view, viewModel);

  viewModel.IsDeactivated().Subscribe(scope, [&](bool isDeactivated) { view.SetActive(!isDeactivated); });
  viewModel.Position().Subscribe(scope, [&](Vec2 position) { node.SetPosition(position); });
  viewModel.Scale().Subscribe(scope, [&](Vec2 scale) { node.SetLocalScale(scale); });
  viewModel.LayerMaskValue().Subscribe(scope, [&](RenderLayer layer) { ShowOnLayer(node, layer); });
  // Skipping the value present at binding leaves the group's own order alone until a new one is
  // set.
  viewModel.SortingLayerData().Skip(1).Subscribe(scope, [&](SortingLayerData order) {
    group.SetEnabled(true);
    group.SetOrder(order);
    group.SetSortAtRoot(true);
  });
  viewModel.IsMarked().Subscribe(scope, [&](bool isMarked) {
    if (!viewModel.IsDeactivated().Value()) view.MarkerViewHolder().SetMarkerActive(isMarked);
  });
  // An item already marked when it is bound gets its circle above, but no message.
  viewModel.IsMarked().Skip(1).Subscribe(scope, [this, &node](bool isMarked) {
    if (isMarked) _broker.Publish(MarkedItemMessage(node));
  });
  view.Destroyed().Subscribe(scope, [&] { viewModel.ReturnToPool(); });
}

void ItemsBinder::Bind(ProducerView& view, ProducerViewModel& viewModel, OnProduced onProduced) {
  TaskScope& scope = view.Scope();
  WhileUnlocked(view.TapsHandler().GetInteractionObservable(view.UserInteractionType()))
      .Subscribe(scope, [&] { viewModel.HandleUserInteraction(); });
  view.Destroyed().Subscribe(scope, [&] { viewModel.ReturnToPool(); });
  viewModel.Produced().Subscribe(scope, [this, &view, &viewModel, onProduced = std::move(onProduced)](
                                            const ProducerViewModel::Release& release) {
    ShowRelease(view, viewModel.CreateViewModelForSearchedItem(release.Item), release, onProduced);
  });
  viewModel.IsMarked().Subscribe(scope,
                                 [&](bool isMarked) { view.MarkerViewHolder().SetMarkerActive(isMarked); });
  viewModel.Interrupted().Subscribe(scope, [&](int index) { view.Interrupt(index); });
  // This comes last because it emits earlier releases during the call, and they need the
  // `Produced` subscription above.
  viewModel.Initialize();
}

void ItemsBinder::ShowRelease(ProducerView& producer, SearchedItemViewModel& viewModel,
                              const ProducerViewModel::Release& release, const OnProduced& onProduced) {
  // Until it is bound, the view model follows the view. The release may finish inside `Produce`.
  const auto following = std::make_shared<TaskScope>(producer.Scope());
  const auto onFinished = [this, following, &viewModel, item = release.Item,
                           onProduced](SearchedItemView& view) {
    // The per-frame reading must stop before `Bind`, after which the view model drives the view
    // and no longer follows it.
    following->Dispose();
    Bind(view, viewModel);
    if (onProduced) onProduced(*item, viewModel);
    // Set after `onProduced`, so whoever waits for this flag finds the item bound and already
    // reported.
    item->IsProducingFinished.Set(true);
  };
  const Ref view(producer.Produce(release.Index, release.Immediately, onFinished));
  following->EveryFrame([view, &viewModel] { ReadView(*view, viewModel); });
  ReadView(*view, viewModel);
}

Observable<> ItemsBinder::WhileUnlocked(const Observable<>& taps) const {
  // The lock is asked at each tap, so switching it takes effect without binding anew.
  return taps.Where([this](Unit) { return !_locker.IsLocked(); });
}

}  // namespace game::episode
