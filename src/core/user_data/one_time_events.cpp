/*
 * Keeps the IDs of completed one-time events in the saved model. `Complete` only publishes a
 * message; the subscription made in the constructor brings it to `Record`, which stores the ID and
 * requests a save.
 */
#include "core/user_data/one_time_events.h"

#include <algorithm>

namespace core {

bool OneTimeEventsUserModel::IsCompleted(std::string_view eventId) const {
  return std::ranges::find(CompletedEvents, eventId) != CompletedEvents.end();
}

void OneTimeEventsUserModel::MarkCompleted(std::string_view eventId) {
  if (!IsCompleted(eventId)) CompletedEvents.emplace_back(eventId);
}

OneTimeEventsProvider::OneTimeEventsProvider(IUserDataProvider<OneTimeEventsUserModel>& userData,
                                             ISaveTriggerProvider& saveTrigger, IMessageBrokerService& broker)
    : _userData(userData), _saveTrigger(saveTrigger), _broker(broker) {
  _recording =
      broker.Receive<IOneTimeEvent>().Subscribe([this](const IOneTimeEvent& event) { Record(event); });
}

bool OneTimeEventsProvider::IsCompleted(const IOneTimeEvent& oneTimeEvent) const {
  // The model is fetched anew on each call, because an override replaces it.
  return _userData.Data().IsCompleted(oneTimeEvent.ID());
}

void OneTimeEventsProvider::Record(const IOneTimeEvent& oneTimeEvent) {
  // A repeated event ends here and causes no save.
  if (IsCompleted(oneTimeEvent)) return;
  _userData.Data().MarkCompleted(oneTimeEvent.ID());
  _saveTrigger.RequestSave();
}

}  // namespace core
