/*
 * Listens on the message broker and turns analytics messages into calls on the analytics service.
 * The facade offers each message to its sender modules, asking first whether they want it. The one
 * module here tells messages apart by concrete type and has the factory work out the mission's
 * arguments before it calls the service.
 */
#include "game/analytics/analytics_facade.h"

#include <array>
#include <memory>

#include "core/messages/message_receiver.h"
#include "game/analytics/analytics_journal.h"
#include "game/analytics/mission_event_args_factory.h"
#include "game/episode/finish/complete_progress.h"
#include "game/episode/messages.h"
#include "game/flow/messages.h"
#include "runtime/container.h"

namespace game::analytics {
namespace {

using core::IAnalyticsEventMessage;

class ZelksSenderModule final : public IAnalyticsSenderModule {
 public:
  ZelksSenderModule(const MissionEventArgsFactory& missions, IAnalyticsService& service)
      : _missions(missions), _service(service) {}

  // Accepts everything, as the choice is made in TrySendEvent().
  bool IsEventNeedsBeSent(const IAnalyticsEventMessage&) const override { return true; }

  void TrySendEvent(const IAnalyticsEventMessage& message) override {
    // A cast to the wrong type gives null and falls through to the next test. A message that
    // matches none of them is ignored.
    if (const auto* started = dynamic_cast<const episode::EpisodeStartedMessage*>(&message))
      _service.MissionStarted(_missions.CreateMissionEventArgs(started->EpisodeSettings));
    else if (const auto* completed = dynamic_cast<const episode::MessageAnalyticsMissionCompleted*>(&message))
      _service.MissionCompleted(_missions.CreateMissionEventArgs(completed->EpisodeSettings));
    else if (dynamic_cast<const flow::MessageAnalyticsAppStarted*>(&message))
      _service.GameStart();
  }

 private:
  const MissionEventArgsFactory& _missions;
  IAnalyticsService& _service;
};

class AnalyticsFacade final : public core::MessageReceiver<IAnalyticsEventMessage> {
 public:
  AnalyticsFacade(core::IMessageBrokerService& broker, runtime::Container& container)
      : MessageReceiver(broker), _modules{container.Create<ZelksSenderModule>()} {}

 private:
  void OnReceive(const IAnalyticsEventMessage& message) override {
    for (const auto& sender : _modules)
      if (sender->IsEventNeedsBeSent(message)) sender->TrySendEvent(message);
  }

  std::array<std::unique_ptr<IAnalyticsSenderModule>, 1> _modules;
};

}  // namespace

void AnalyticsInstaller::InstallBindings(runtime::Container& container) {
  // Bound under the interface, so the sender module reaches the journal without naming it. Another
  // service would be chosen here.
  container.Bind<AnalyticsJournal, IAnalyticsService>();
  container.Bind<MissionEventArgsFactory>();
  container.Bind<AnalyticsFacade>();
}

}  // namespace game::analytics
