#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/sheet_data_provider.h"
#include "game/dialogues/dialogue_tables.h"
#include "game/progress/saved/episode_user_model.h"

namespace runtime {
class Container;
}

namespace game::dialogues {

enum class DialogueReason { EpisodeStart = 0, EpisodeFinish = 1 };

/// One dialogue, ready to play. It reads the project's tables and progress when asked; copy it freely.
class DialogueModel {
 public:
  DialogueModel(DialogConfig config, const core::ISheetDataProvider<PhraseData>& phrases,
                dialogues::DialogueReason reason, std::function<bool()> canBePlayed);

  const std::string& ID() const { return _config.ID; }
  dialogues::DialogueReason DialogueReason() const { return _reason; }
  /// Whether its episode's season is unlocked by now.
  bool CanBePlayed() const { return _canBePlayed(); }

  /// These three throw when the table lacks a phrase. The IDs are distinct, in order of first occurrence.
  std::vector<PhraseData> Phrases() const;
  std::vector<std::string> AllCharacterIDs() const;
  std::vector<std::string> AllPhrasesIDs() const;

  /// Marks it as told; the caller requests the save.
  void OnComplete(progress::IPendingEpisodesDialogues& pending) const;

 private:
  DialogConfig _config;
  const core::ISheetDataProvider<PhraseData>* _phrases;
  dialogues::DialogueReason _reason;
  std::function<bool()> _canBePlayed;
};

struct DialoguesChain {
  void Add(DialogueModel model) { DialogueModels.push_back(std::move(model)); }

  std::vector<DialogueModel> DialogueModels;
};

class IDialogueModelProvider {
 public:
  virtual ~IDialogueModelProvider() = default;
  /// The pending finish dialogue, then the pending start dialogue; none rather than an empty chain.
  /// A pending episode or dialogue that the tables lack is passed over.
  virtual std::optional<DialoguesChain> TryCreateChain() const = 0;
};

void BindDialogueModelProvider(runtime::Container& container);

}  // namespace game::dialogues
