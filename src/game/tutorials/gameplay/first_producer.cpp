/*
 * Teaches the player to tap a producer and then the item that comes out of it. Execute takes the
 * first producer and its first inner item, locks the scene, and runs ShowProducer followed by
 * ShowItem. The overlay is activated in the first step and let go in the second, so the darkening
 * lasts across both. The model is asked before each step, since the player may be ahead of the
 * tutorial.
 */
#include "core/messages/message_broker.h"
#include "engine/scene/scene_manager.h"
#include "game/episode/items/episode_view.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/episode/messages.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/tutorials/gameplay/gameplay_tutorials.h"
#include "game/tutorials/gameplay/spotlight.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"
#include "runtime/waits.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

class TutorialFirstProducer final : public ITutorial<> {
 public:
  TutorialFirstProducer(ITutorialViewRootController& overlay, Spotlight& spotlight,
                        const episode::IEpisodeItemsProvider& items, core::IMessageBrokerService& broker,
                        SceneManager& scenes)
      : _overlay(overlay), _spotlight(spotlight), _items(items), _broker(broker), _scenes(scenes) {}

  Task<Outcome> Execute() override {
    const auto& producers = _items.EpisodeItemsUserModel().ProducerModels;
    // The tests run from left to right, so front() is called only on a list known to have entries.
    // A missing view ends in Passed too: the tutorial is then recorded without having shown
    // anything.
    if (producers.empty() || producers.front()->ItemsInside().empty() || !HasProducerView())
      co_return Outcome::Passed;
    _producerModel = producers.front();
    _itemModel = _producerModel->ItemsInside().front();
    if (IsItemFound()) co_return Outcome::Passed;

    const Hold scene = _spotlight.LockScene();
    co_await ShowProducer();
    if (!IsItemFound()) co_await ShowItem();
    co_return Outcome::Passed;
  }

 private:
  bool HasProducerView() const {
    const auto* view = _scenes.Find<episode::EpisodeView>();
    return view && view->GetNode().GetComponentInChildren<episode::ProducerView>();
  }

  bool IsItemFound() const { return _itemModel->IsSearchedItemFound().Value(); }

  Task<> ShowProducer() {
    co_await _spotlight.FlyTo(_producerModel->Position());
    // Kept in a member and not a local, so that the overlay stays up after this coroutine returns.
    // If ShowItem is skipped, it is released together with the tutorial object.
    _shown = Activate(_overlay);
    _spotlight.CutHole(_producerModel->Position(), kProducerHoleScale);
    // An item that is already out needs no tap on its producer: the hole stays cut and ShowItem
    // takes over from here.
    if (_itemModel->IsProduced) co_return;

    _spotlight.AskForTap(_producerModel->Position(), TutorialTexts::ProducerTap);
    // The message lets the hand and the text go at once. The item's own flag then holds the step
    // until producing has finished, so that ShowItem does not read the position of an item still
    // on its way.
    co_await First(_broker.Receive<episode::EpisodeItemProducedMessage>());
    _overlay.HideHand();
    _overlay.HideDescription();
    co_await WaitUntil([this] { return _itemModel->IsProducingFinished.Value(); });
    co_await NextFrame();
  }

  Task<> ShowItem() {
    const Vec2 item = _items.ViewModelsByModels().at(_itemModel.get())->Position().Value();
    // Some producers carry their item away, and under the darkening it could not be tapped.
    if (!_spotlight.IsInHole(item)) _spotlight.CutHole(item, kProducerHoleScale);
    _spotlight.AskForTap(item, TutorialTexts::ItemInProducerTap);
    co_await _spotlight.NextFind();
    // The overlay goes before the pause, so that the darkening does not cover the found item's
    // flight.
    _shown.Dispose();
    co_await _spotlight.PauseAfterFind();
  }

  ITutorialViewRootController& _overlay;
  Spotlight& _spotlight;
  const episode::IEpisodeItemsProvider& _items;
  core::IMessageBrokerService& _broker;
  SceneManager& _scenes;
  progress::ProducerPtr _producerModel;
  progress::ItemInProducerPtr _itemModel;
  Hold _shown;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialFirstProducer(Container& scene) {
  return scene.Create<TutorialFirstProducer>();
}

}  // namespace game::tutorials
