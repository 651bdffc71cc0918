#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message_broker.h"
#include "core/user_data/data_container.h"
#include "core/user_data/save_trigger.h"

namespace core {

/// A message about something that happens once per player.
struct IOneTimeEvent : virtual IMessage {
  virtual std::string ID() const = 0;
};

struct OneTimeEventsUserModel {
  bool IsCompleted(std::string_view eventId) const;
  void MarkCompleted(std::string_view eventId);

  void Describe(auto& member) { member("CompletedEvents", CompletedEvents); }

  /// In the order of their first completion.
  std::vector<std::string> CompletedEvents;
};

using OneTimeEventsUserData = UserData<"OneTimeEventsUserData", OneTimeEventsUserModel>;

class IOneTimeEventsProvider {
 public:
  virtual ~IOneTimeEventsProvider() = default;

  /// Publishes the event; it is recorded by the time this returns.
  template <std::derived_from<IOneTimeEvent> Event>
  void Complete(const Event& oneTimeEvent) {
    Broker().Publish(oneTimeEvent);
  }
  virtual bool IsCompleted(const IOneTimeEvent& oneTimeEvent) const = 0;

 protected:
  virtual IMessageBrokerService& Broker() const = 0;
};

/// From its construction on, records every `IOneTimeEvent` that anyone publishes and has it saved.
class OneTimeEventsProvider final : public IOneTimeEventsProvider, public runtime::IDisposable {
 public:
  OneTimeEventsProvider(IUserDataProvider<OneTimeEventsUserModel>& userData,
                        ISaveTriggerProvider& saveTrigger, IMessageBrokerService& broker);

  bool IsCompleted(const IOneTimeEvent& oneTimeEvent) const override;
  void Dispose() override { _recording.Dispose(); }

 private:
  IMessageBrokerService& Broker() const override { return _broker; }
  void Record(const IOneTimeEvent& oneTimeEvent);

  IUserDataProvider<OneTimeEventsUserModel>& _userData;
  ISaveTriggerProvider& _saveTrigger;
  IMessageBrokerService& _broker;
  runtime::Subscription _recording;
};

}  // namespace core
