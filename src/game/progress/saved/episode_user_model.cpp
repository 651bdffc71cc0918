/*
 * Carries an episode's saved state from one episode to the next, and reads and writes it.
 * `Complete` does the reset common to both kinds, then `OnComplete` either raises the number or
 * queues the finish dialogue. A narrative episode stays completed until `Activate` names the next
 * one. Reading clamps the counters after they are filled in.
 */
#include "game/progress/saved/episode_user_model.h"

#include <algorithm>
#include <utility>

#include "runtime/json.h"

namespace game::progress {
namespace {

void ReadPlay(const runtime::JsonReader& member, EpisodeUserModel& model) {
  member("Points", model.Points);
  // Reads into the existing object, so the pointer itself is not replaced and stays non-null.
  member("Items", *model.Items);
  model.Points = std::clamp(model.Points, 0, kLargestSavedCount);
}

void WritePlay(runtime::JsonWriter& member, const EpisodeUserModel& model) {
  member("Points", model.Points);
  member("Items", model.Items);
}

}  // namespace

void EpisodeUserModel::Complete() {
  Items = std::make_shared<EpisodeItemsUserModel>();
  Points = 0;
  OnComplete();
}

void NarrativeEpisodeUserModel::Activate(std::string id) {
  ID = std::move(id);
  // Copies from `ID`, because `id` has just been moved from.
  PendingIDDialogueStart = ID;
  IsCompleted = false;
}

void NarrativeEpisodeUserModel::OnComplete() {
  // A copy, so that the finish dialogue can stay pending after `Activate` has overwritten `ID`.
  PendingIDForDialogueFinish = ID;
  IsCompleted = true;
}

void ReadJson(const runtime::JsonReader& reader, StandardEpisodeUserModel& model) {
  reader("Number", model.Number);
  // The numbers start at 1, so a saved 0 or -5 becomes 1.
  model.Number = std::clamp(model.Number, 1, kLargestSavedCount);
  ReadPlay(reader, model);
}

void WriteJson(runtime::JsonWriter& member, const StandardEpisodeUserModel& model) {
  member.BeginObject();
  member("Number", model.Number);
  WritePlay(member, model);
  member.EndObject();
}

void ReadJson(const runtime::JsonReader& reader, NarrativeEpisodeUserModel& model) {
  reader("ID", model.ID);
  reader("IsCompleted", model.IsCompleted);
  reader("PendingIDForDialogueFinish", model.PendingIDForDialogueFinish);
  reader("PendingIDDialogueStart", model.PendingIDDialogueStart);
  reader("Loop", model.Loop);
  model.Loop = std::clamp(model.Loop, 0, kLargestSavedCount);
  ReadPlay(reader, model);
}

void WriteJson(runtime::JsonWriter& member, const NarrativeEpisodeUserModel& model) {
  member.BeginObject();
  // An empty ID is handed to the writer as no value instead of an empty string.
  member("ID", model.IsValid() ? std::optional(model.ID) : std::nullopt);
  member("IsCompleted", model.IsCompleted);
  member("PendingIDForDialogueFinish", model.PendingIDForDialogueFinish);
  member("PendingIDDialogueStart", model.PendingIDDialogueStart);
  member("Loop", model.Loop);
  WritePlay(member, model);
  member.EndObject();
}

}  // namespace game::progress
