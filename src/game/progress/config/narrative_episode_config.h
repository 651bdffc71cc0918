#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/sheet_data_provider.h"
#include "game/progress/config/season_episode.h"
#include "game/rewards/rewardable_sheet_data.h"

namespace game::progress {

/// What a narrative episode asks of the player.
struct NarrativeTaskConfig : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"NarrativeTasksTexts"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("Text", Text);
  }

  std::string Text;
};

/// One link of the story; the table's order is the story's.
struct NarrativeEpisodeConfig : rewards::RewardableSheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"NarrativeEpisodes"};

  /// Throws when `tasks` lacks the row.
  const std::string& NarrativeTaskText(const core::ISheetDataProvider<NarrativeTaskConfig>& tasks) const {
    return tasks.GetValue(NarrativeTaskLocalization).Text;
  }

  void Describe(auto& member) {
    RewardableSheetData::Describe(member);
    member("SeasonEpisode", SeasonEpisode);
    member("DialogueStart", DialogueStart);
    member("DialogueFinish", DialogueFinish);
    member("NarrativeTaskLocalization", NarrativeTaskLocalization);
    member("CharacterID", CharacterID);
  }

  progress::SeasonEpisode SeasonEpisode;
  /// Rows of the "Dialogues" table; empty for none.
  std::string DialogueStart;
  std::string DialogueFinish;
  /// The row of the task's text, and the key of its voiced line.
  std::string NarrativeTaskLocalization;
  /// Who gives the task.
  std::string CharacterID;
};

class INarrativeEpisodesConfigsProvider {
 public:
  virtual ~INarrativeEpisodesConfigsProvider() = default;
  virtual const NarrativeEpisodeConfig& FirstNarrativeEpisodeInGame() const = 0;
  /// The next row; null after the last one and for an unknown ID.
  virtual const NarrativeEpisodeConfig* HasNextAfter(std::string_view currentId) const = 0;
  /// Throws for an unknown ID.
  virtual const NarrativeEpisodeConfig& GetConfig(const std::string& id) const = 0;
  /// The row's place in the story, from 0; -1 for an unknown ID.
  virtual int NumberOrderOf(std::string_view id) const = 0;
};

class NarrativeEpisodesConfigsProvider final : public INarrativeEpisodesConfigsProvider {
 public:
  explicit NarrativeEpisodesConfigsProvider(const core::ISheetDataProvider<NarrativeEpisodeConfig>& table);

  const NarrativeEpisodeConfig& FirstNarrativeEpisodeInGame() const override;
  const NarrativeEpisodeConfig* HasNextAfter(std::string_view currentId) const override;
  const NarrativeEpisodeConfig& GetConfig(const std::string& id) const override;
  int NumberOrderOf(std::string_view id) const override;

 private:
  const core::ISheetDataProvider<NarrativeEpisodeConfig>& _table;
  std::vector<NarrativeEpisodeConfig> _chain;
};

}  // namespace game::progress
