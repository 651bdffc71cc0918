/*
 * Turns the pending episode IDs in the saved progress into playable dialogue models. The provider
 * looks up the episode, then its dialogue row, and builds a model that keeps a copy of that row
 * but reads phrases and the season lock on demand. Once a dialogue has been told, OnComplete
 * clears the pending mark that led to it, so the next chain leaves it out.
 */
#include "game/dialogues/dialogue_model.h"

#include <algorithm>
#include <exception>

#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/container.h"

namespace game::dialogues {
namespace {

using namespace progress;

// Collects one string member of the phrases, skipping values already in the result. Speakers
// Player, Grandpa, Player give Player, Grandpa. The search is linear, which suits the few phrases
// of a dialogue, and keeps the order without a second container.
std::vector<std::string> Distinct(const std::vector<PhraseData>& phrases, std::string PhraseData::* member) {
  std::vector<std::string> values;
  for (const PhraseData& phrase : phrases)
    if (std::ranges::find(values, phrase.*member) == values.end()) values.push_back(phrase.*member);
  return values;
}

class DialogueModelProvider final : public IDialogueModelProvider {
 public:
  DialogueModelProvider(const core::ISheetDataProvider<DialogConfig>& dialogues,
                        const core::ISheetDataProvider<PhraseData>& phrases,
                        const INarrativeEpisodesConfigsProvider& episodes,
                        core::IUserDataProvider<GameProgressUserModel>& progress)
      : _dialogues(dialogues), _phrases(phrases), _episodes(episodes), _progress(progress) {}

  std::optional<DialoguesChain> TryCreateChain() const override {
    const NarrativeEpisodeUserModel& story = _progress.Data().NarrativeEpisodeUserModel;
    DialoguesChain chain;
    // The order of these two steps is the playing order, as the launcher walks the chain from
    // front to back.
    if (auto finish = TryCreateModel(story.PendingIDForDialogueFinish, DialogueReason::EpisodeFinish))
      chain.Add(std::move(*finish));
    if (auto start = TryCreateModel(story.PendingIDDialogueStart, DialogueReason::EpisodeStart))
      chain.Add(std::move(*start));
    if (chain.DialogueModels.empty()) return std::nullopt;
    return chain;
  }

 private:
  // Gives nothing when no episode is pending, the episode is unknown, or it names no dialogue that
  // the table has.
  std::optional<DialogueModel> TryCreateModel(const std::optional<std::string>& episodeId,
                                              DialogueReason reason) const {
    if (!episodeId || episodeId->empty()) return std::nullopt;
    try {
      const NarrativeEpisodeConfig& episode = _episodes.GetConfig(*episodeId);
      const std::string& key =
          reason == DialogueReason::EpisodeFinish ? episode.DialogueFinish : episode.DialogueStart;
      // An empty key means that the episode has no dialogue for this reason, so the table is not
      // asked.
      const DialogConfig* dialogue = key.empty() ? nullptr : _dialogues.TryGetValue(key);
      if (!dialogue) return std::nullopt;
      // The season ID is copied into the check, but progress is read anew at each call, so a
      // season unlocked later counts. The check holds this provider's pointer, so the provider
      // must outlive the models and their copies.
      return DialogueModel(*dialogue, _phrases, reason, [this, seasonId = episode.SeasonEpisode.SeasonID] {
        return _progress.Data().IsSeasonUnlocked(seasonId);
      });
    } catch (const std::exception&) {
      // A save may name an episode that the story no longer has.
      return std::nullopt;
    }
  }

  const core::ISheetDataProvider<DialogConfig>& _dialogues;
  const core::ISheetDataProvider<PhraseData>& _phrases;
  const INarrativeEpisodesConfigsProvider& _episodes;
  core::IUserDataProvider<GameProgressUserModel>& _progress;
};

}  // namespace

// Keeps the phrase table by pointer: copies of the model share it, and it must outlive them all.
DialogueModel::DialogueModel(DialogConfig config, const core::ISheetDataProvider<PhraseData>& phrases,
                             dialogues::DialogueReason reason, std::function<bool()> canBePlayed)
    : _config(std::move(config)), _phrases(&phrases), _reason(reason), _canBePlayed(std::move(canBePlayed)) {}

// Looks the rows up again at each call and returns copies, in the order of the dialogue's ID list.
std::vector<PhraseData> DialogueModel::Phrases() const {
  std::vector<PhraseData> phrases;
  phrases.reserve(_config.Phrases.size());
  for (const std::string& id : _config.Phrases) phrases.push_back(_phrases->GetValue(id));
  return phrases;
}

std::vector<std::string> DialogueModel::AllCharacterIDs() const {
  return Distinct(Phrases(), &PhraseData::CharacterID);
}

std::vector<std::string> DialogueModel::AllPhrasesIDs() const { return Distinct(Phrases(), &PhraseData::ID); }

// Clears just the mark that matches the reason, so a finish dialogue leaves a pending start
// dialogue alone.
void DialogueModel::OnComplete(IPendingEpisodesDialogues& pending) const {
  if (_reason == DialogueReason::EpisodeFinish)
    pending.ClearFinishDialogue();
  else
    pending.ClearStartDialogue();
}

void BindDialogueModelProvider(runtime::Container& container) {
  container.Bind<DialogueModelProvider, IDialogueModelProvider>();
}

}  // namespace game::dialogues
