/*
 * Counts finds for each item ID by listening to the saved item models, and publishes messages when
 * an item is released or every goal is complete. Initialize first fills the table from what is
 * already found, then subscribes to the items and producers. A find raises its goal directly,
 * while the check for the last find runs on EpisodeItemFoundMessage. All subscriptions belong to
 * one scope, which the next Initialize clears.
 */
#include "game/episode/goals/goals_model.h"

#include <algorithm>
#include <utility>

#include "core/messages/message_broker.h"
#include "core/user_data/save_trigger.h"
#include "game/episode/messages.h"

namespace game::episode {

using namespace progress;
using namespace runtime;

namespace {

class EpisodeGoalsModel final : public IEpisodeGoalsModel {
 public:
  EpisodeGoalsModel(core::IMessageBrokerService& broker, core::ISaveTriggerProvider& save, TaskScope& tasks)
      : _broker(broker), _save(save), _episode(tasks) {}

  const ProgressTable& Progresses() const override { return _progresses; }

  void Initialize(flow::IEpisodeSettings episodeSettings, EpisodeUserModel& episodeUserModel) override {
    // Must come first: otherwise finds in the previous episode's items would still raise goals in
    // the new table.
    _episode.Clear();
    _settings = std::move(episodeSettings);
    _userModel = &episodeUserModel;

    const EpisodeItemsUserModel& items = *_userModel->Items;
    _progresses.Clear();
    for (const auto& [id, goal] : episode::Progresses(items)) _progresses.Set(id, goal);
    for (const auto& item : items.SingleSearchedItemModels) Watch(*item);
    for (const auto& producer : items.ProducerModels) Watch(producer);

    // An episode restored with everything found gets no further find to set off the check, so it
    // is made once here. An empty table passes it too.
    CheckAllFound();
    _broker.Receive<EpisodeItemFoundMessage>().Subscribe(_episode, [this] { CheckAllFound(); });
  }

 private:
  void Watch(const SearchedItemModel& item) {
    // Skip(1) drops the value that comes with subscribing. An item already found was counted when
    // the table was filled, and counting it again would turn 1/3 into 2/3.
    item.IsSearchedItemFound().Skip(1).Subscribe(_episode, [this, id = item.ID()](bool isFound) {
      if (!isFound) return;
      // The goal is copied, raised and set again rather than changed in place, so that observers
      // of the table hear of it.
      Progress goal = _progresses.At(id);
      ++goal.Current;
      _progresses.Set(id, goal);
    });
  }

  // Items still inside are watched from the start, since they already count towards the goal's
  // target.
  void Watch(const ProducerPtr& producer) {
    for (const auto& item : producer->ItemsInside()) Watch(*item);
    // The pointer is weak because a shared one, held by a subscription to the producer's own
    // event, could keep the producer alive.
    producer->Produced().Subscribe(_episode,
                                   [this, weak = std::weak_ptr(producer)](const ProducedItem& produced) {
                                     _broker.Publish(EpisodeItemProducedMessage(weak.lock(), produced.Item));
                                     _save.RequestSave();
                                   });
  }

  void CheckAllFound() {
    if (std::ranges::all_of(_progresses, [](const auto& goal) { return goal.second.IsCompleted(); }))
      _broker.Publish(EpisodeAllFoundMessage(_settings, *_userModel));
    // Asked for after the message goes out, so that what its receivers change at once can be saved
    // too, and asked for even when goals remain open.
    _save.RequestSave();
  }

  core::IMessageBrokerService& _broker;
  core::ISaveTriggerProvider& _save;
  ProgressTable _progresses;
  flow::IEpisodeSettings _settings;
  // Not owned. The model has to stay alive until the next Initialize, as each check may use it.
  EpisodeUserModel* _userModel = nullptr;
  TaskScope _episode;
};

}  // namespace

// A goal is created at 0/0 when its ID is first met. A single "key" already found and a producer
// holding two more give one goal at 1/3.
tsl::ordered_map<std::string, Progress> Progresses(const EpisodeItemsUserModel& items) {
  tsl::ordered_map<std::string, Progress> goals;
  const auto count = [](Progress& goal, const SearchedItemModel& item) {
    ++goal.Target;
    if (item.IsSearchedItemFound().Value()) ++goal.Current;
  };
  for (const auto& item : items.SingleSearchedItemModels) count(goals[item->ID()], *item);
  for (const auto& producer : items.ProducerModels) {
    // Items inside count under the producer's SearchedItemID, whereas Watch raises a goal by the
    // item's own ID, so the two have to agree.
    Progress& goal = goals[producer->SearchedItemID()];
    for (const auto& item : producer->ItemsInside()) count(goal, *item);
  }
  return goals;
}

Progress TotalProgress(const IEpisodeGoalsModel& goals) {
  Progress total;
  for (const auto& [id, goal] : goals.Progresses()) {
    total.Target += goal.Target;
    total.Current += goal.Current;
  }
  return total;
}

void EpisodeGoalsInstaller::InstallBindings(Container& container) {
  container.Bind<EpisodeGoalsModel, IEpisodeGoalsModel>();
}

}  // namespace game::episode
