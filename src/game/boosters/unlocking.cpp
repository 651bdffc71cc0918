/*
 * Unlocks boosters as the player reaches set episodes of the story. When an episode starts, the
 * unlocker asks the provider which booster is due, records it in the saved model and requests a
 * save. The provider compares places in the story's order rather than episode IDs, and reads the
 * saved model to pass over boosters already unlocked.
 */
#include "game/boosters/unlocking.h"

#include <array>
#include <string_view>

#include "core/messages/message_receiver.h"
#include "core/user_data/save_trigger.h"
#include "game/boosters/unlocked_user_model.h"
#include "game/episode/messages.h"
#include "game/progress/config/narrative_episode_config.h"

namespace game::boosters {
namespace {

using rewards::BoosterType;
using UnlockedProvider = core::IUserDataProvider<BoostersUnlockedUserModel>;

struct Introduction {
  std::string_view episodeId;
  BoosterType booster;
};

// Order matters: the searches below return the first match, so an earlier row is unlocked before a
// later one.
constexpr auto kIntroductions = std::to_array<Introduction>(
    {{"2", BoosterType::Hint}, {"3", BoosterType::Magnet}, {"4", BoosterType::Compass}});

class BoosterUnlockByEpisodeProvider final : public IBoosterUnlockByEpisodeProvider {
 public:
  BoosterUnlockByEpisodeProvider(progress::INarrativeEpisodesConfigsProvider& story, UnlockedProvider& saved)
      : _story(story), _saved(saved) {}

  std::optional<BoosterType> WithUnlockBoosterOnEpisode(
      const flow::IEpisodeSettings& episodeSettings) const override {
    const auto* narrative = episodeSettings.AsNarrative();
    if (!narrative) return std::nullopt;
    const int launched = _story.NumberOrderOf(narrative->ID);
    // A player who starts episode "4" with nothing unlocked gets Hint, on the next start Magnet,
    // then Compass, provided the story orders these episodes as the table does.
    for (const auto& [episodeId, booster] : kIntroductions)
      if (!_saved.Data().IsUnlocked(booster) && launched >= _story.NumberOrderOf(episodeId)) return booster;
    return std::nullopt;
  }

  std::optional<BoosterType> BoosterEpisodeIsUnlockingOrUnlockedBefore(
      const flow::IEpisodeSettings& episodeSettings) const override {
    const auto* narrative = episodeSettings.AsNarrative();
    if (!narrative) return std::nullopt;
    const int launched = _story.NumberOrderOf(narrative->ID);
    // Needs an exact match and ignores the saved model, so the answer is the same before and after
    // the unlock.
    for (const auto& [episodeId, booster] : kIntroductions)
      if (launched == _story.NumberOrderOf(episodeId)) return booster;
    return std::nullopt;
  }

 private:
  progress::INarrativeEpisodesConfigsProvider& _story;
  UnlockedProvider& _saved;
};

class BoosterUnlocker final : public core::MessageReceiver<episode::EpisodeStartedMessage> {
 public:
  BoosterUnlocker(core::IMessageBrokerService& broker, IBoosterUnlockByEpisodeProvider& unlocks,
                  UnlockedProvider& saved, core::ISaveTriggerProvider& saveTrigger)
      : MessageReceiver(broker), _unlocks(unlocks), _saved(saved), _saveTrigger(saveTrigger) {}

 private:
  // The provider's answer depends on what is unlocked, so each start that unlocks something moves
  // the next one on to the following booster.
  void OnReceive(const episode::EpisodeStartedMessage& message) override {
    const auto booster = _unlocks.WithUnlockBoosterOnEpisode(message.EpisodeSettings);
    if (!booster) return;
    _saved.Data().Unlock(*booster);
    _saveTrigger.RequestSave();
  }

  IBoosterUnlockByEpisodeProvider& _unlocks;
  UnlockedProvider& _saved;
  core::ISaveTriggerProvider& _saveTrigger;
};

}  // namespace

void BoostersCommonInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<BoosterUnlockByEpisodeProvider, IBoosterUnlockByEpisodeProvider>();
  // Eager because it works only by listening: it has to exist before the first episode starts,
  // without anyone asking for it.
  container.Bind<BoosterUnlocker>().Eager();
}

}  // namespace game::boosters
