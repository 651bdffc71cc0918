/*
 * Builds the goals panel and shows the name of a tapped goal. When an episode starts, the binder
 * replaces the panel's cells with one for each goal in the goals model, each with its own model
 * and presenter. From then on it passes every change of a goal to its cell, delayed by the time an
 * item takes to fly there. The bubble spawner works apart from it and reacts only to the message a
 * tapped cell publishes.
 */
#include "game/episode/goals/all_goals.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "core/messages/message_receiver.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/layout.h"
#include "game/episode/goals/goal_cell.h"
#include "game/episode/goals/goals_model.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/episode/messages.h"
#include "runtime/log.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

class AllGoalsBinder final : public core::MessageReceiver<EpisodeStartedMessage>, public IAllGoals {
 public:
  AllGoalsBinder(IEpisodeGoalsModel& goalsModel, Container& container, core::IMessageBrokerService& broker,
                 SceneManager& scenes, Instantiator& instantiator, TaskScope& tasks)
      : MessageReceiver(broker),
        _goalsModel(goalsModel),
        _container(container),
        _scenes(scenes),
        _instantiator(instantiator),
        _scope(tasks) {}

  Node& GoalTransform(const std::string& itemID) const override {
    return _goals.at(itemID).cell->Icon().GetNode();
  }
  Progress GetProgress(const std::string& itemID) const override {
    return _goalsModel.Progresses().At(itemID);
  }

  // Stops receiving first, so that no EpisodeStartedMessage can build the panel again once it is
  // taken down.
  void Dispose() override {
    MessageReceiver::Dispose();
    DisposeAllModels();
  }

 private:
  // The order of the members matters: they are destroyed in reverse, so the presenter goes before
  // the model and the cell it refers to.
  struct Goal {
    Ref<GoalViewItem> cell;
    std::unique_ptr<GoalModel> model;
    std::unique_ptr<GoalViewPresenter> presenter;
  };

  void OnReceive(const EpisodeStartedMessage&) override { Setup(); }

  void Setup() {
    DisposeAllModels();
    const auto* views = _scenes.Root().GetComponentInChildren<GoalViewsContainer>();
    if (!views) throw std::logic_error("The scene has no GoalViewsContainer");
    for (Node* cell : views->GetNode().Children()) cell->Destroy();
    for (const auto& [id, progress] : _goalsModel.Progresses()) AddGoal(*views, id, progress);
    // Places the cells at once, so that an icon handed out by GoalTransform is already where a
    // flight should end.
    ForceLayout(views->GetNode());

    // A cell shows a find when the item lands in it.
    _goalsModel.Progresses().ObserveReplace().Subscribe(_scope, [this](const auto& raised) {
      // The progress is copied at the moment of the find. Two quick finds of one goal therefore
      // show as 1/3 and then 2/3, each after its own flight, even if the goals model holds 2/3
      // before the first one lands.
      _scope.After(ItemFlyDurations::Total, [this, raised] {
        const Goal& goal = _goals.at(raised.first);
        goal.model->Progress.Set(raised.second);
        goal.presenter->Bounce();
      });
    });
  }

  void AddGoal(const GoalViewsContainer& views, const std::string& id, Progress progress) {
    Goal& goal = _goals[id];
    goal.cell = _instantiator.Instantiate<GoalViewItem>(views.GoalViewItemTemplate, &views.GetNode());
    goal.model = std::make_unique<GoalModel>(id, progress);
    goal.presenter = _container.Create<GoalViewPresenter>(*goal.cell, *goal.model);
    goal.presenter->Initialize();
  }

  // The scope is cleared before the goals because its delayed callbacks look their goal up with
  // at(), which throws once the entry is gone.
  void DisposeAllModels() {
    LogDebug("[AllGoalsBinder DisposeAllModels");
    _scope.Clear();
    _goals.clear();
  }

  IEpisodeGoalsModel& _goalsModel;
  Container& _container;
  SceneManager& _scenes;
  Instantiator& _instantiator;
  std::map<std::string, Goal> _goals;
  // Declared after _goals and so destroyed before it, which keeps the callbacks from outliving the
  // cells they update.
  TaskScope _scope;
};

/// Names the goal whose cell was tapped; a second tap takes the name away.
class GoalItemBubblesSpawner final : public core::MessageReceiver<MessageGoalClicked> {
 public:
  GoalItemBubblesSpawner(core::IMessageBrokerService& broker, ItemNameBubbleViewFactory& factory,
                         core::ISheetDataProvider<progress::ItemConfig>& items, Instantiator& instantiator,
                         TaskScope& tasks)
      : MessageReceiver(broker),
        _factory(factory),
        _items(items),
        _instantiator(instantiator),
        _tasks(tasks) {}

 private:
  static constexpr double kShownSeconds = 3;

  // The old countdown is dropped before anything else, or it would hide the new name too early. If
  // A is tapped at 0 s and B at 2 s, the bubble moves to B and stays until 5 s, not 3 s.
  void OnReceive(const MessageGoalClicked& message) override {
    _hideTimer.Dispose();
    if (_shownID == message.ItemId) return Hide();

    const RectTransform& cell = *message.GoalCellRect;
    // One bubble serves all goals: it is made on the first tap and afterwards only moved under the
    // tapped cell.
    if (!_bubble) _bubble = _instantiator.Instantiate(*_factory.Create(Environment::UI), &cell.GetNode());
    Node& bubble = _bubble->GetNode();
    bubble.SetParent(cell.GetNode());
    // Half the cell's height above its origin: 60 for a cell 120 high, which is the top edge if
    // the origin is at the centre.
    bubble.SetLocalPosition({0, cell.Size().y / 2});
    _bubble->SetupItemName(message.ItemId, _items);
    bubble.SetActive(true);
    _shownID = message.ItemId;
    _hideTimer = _tasks.After(kShownSeconds, [this] { Hide(); });
  }

  void Hide() {
    if (_bubble) _bubble->GetNode().SetActive(false);
    // Without this, the next tap on the same goal would count as a second tap and hide a bubble
    // that is already hidden.
    _shownID.clear();
  }

  ItemNameBubbleViewFactory& _factory;
  core::ISheetDataProvider<progress::ItemConfig>& _items;
  Instantiator& _instantiator;
  TaskScope& _tasks;
  Ref<ItemNameBubbleView> _bubble;
  std::string _shownID;
  WeakSubscription _hideTimer;
};

}  // namespace

void GoalsPanelInstaller::InstallBindings(Container& container) {
  container.Bind<AllGoalsBinder, IAllGoals>();
  container.Bind<GoalItemBubblesSpawner>();
}

}  // namespace game::episode
