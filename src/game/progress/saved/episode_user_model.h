#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/progress/items/episode_items_user_model.h"

namespace runtime {
class JsonWriter;
}

namespace game::progress {

/// Saved counters are read as at most this, so that adding to one cannot overflow.
inline constexpr int kLargestSavedCount = 1'000'000'000;

/// The saved state of an episode in play. It stays at one address for the whole run.
class EpisodeUserModel {
 public:
  virtual ~EpisodeUserModel() = default;

  /// Forgets the points and the items, and moves on.
  void Complete();

  int Points = 0;
  /// Never null. `Complete` replaces it: keep a copy of the pointer to go on using the old items.
  std::shared_ptr<EpisodeItemsUserModel> Items = std::make_shared<EpisodeItemsUserModel>();

 protected:
  virtual void OnComplete() = 0;
};

class StandardEpisodeUserModel final : public EpisodeUserModel {
 public:
  /// The pool's next episode, from 1.
  int Number = 1;

 private:
  void OnComplete() override { ++Number; }
};

/// Told when a dialogue has been played.
class IPendingEpisodesDialogues {
 public:
  virtual ~IPendingEpisodesDialogues() = default;
  virtual void ClearStartDialogue() = 0;
  virtual void ClearFinishDialogue() = 0;
};

/// The player's place in the story.
class NarrativeEpisodeUserModel final : public EpisodeUserModel, public IPendingEpisodesDialogues {
 public:
  bool IsValid() const { return !ID.empty(); }
  /// Makes `id` the episode to play, with its start dialogue pending.
  void Activate(std::string id);
  void ClearStartDialogue() override { PendingIDDialogueStart = ""; }
  void ClearFinishDialogue() override { PendingIDForDialogueFinish = ""; }

  std::string ID;
  /// True only between `Complete` and the next `Activate`.
  bool IsCompleted = false;
  /// The episodes whose dialogues are still to be played. Absent and empty both mean none.
  std::optional<std::string> PendingIDForDialogueFinish;
  std::optional<std::string> PendingIDDialogueStart;
  /// How often the story has begun again after its last episode.
  int Loop = 0;

 private:
  void OnComplete() override;
};

void ReadJson(const runtime::JsonReader& reader, StandardEpisodeUserModel& model);
void WriteJson(runtime::JsonWriter& member, const StandardEpisodeUserModel& model);
void ReadJson(const runtime::JsonReader& reader, NarrativeEpisodeUserModel& model);
void WriteJson(runtime::JsonWriter& member, const NarrativeEpisodeUserModel& model);

}  // namespace game::progress
