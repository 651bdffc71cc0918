/*
 * Checks the story's dialogues as a player meets them: which are told and when, their text, faces
 * and voices, and how taps, zooms and quitting affect them. The clip started last tells which
 * phrase is on, so the tests follow a dialogue by its voice. ExpectDialogue walks through one
 * phrase by phrase against the config tables, and leaves it with the last tap. Progress keeps the
 * ids of dialogues still to be told, and the restarts show that these are neither lost nor told
 * twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/user_data/save_trigger.h"
#include "engine/world/sprite_renderer.h"
#include "game/camera/providers.h"
#include "game/dialogues/dialogue_root_view.h"
#include "game/dialogues/phrase_text_provider.h"
#include "game/lobby/pins_setup.h"
#include "game/lobby/season_locker_presenter.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace game;
using engine::Vec2;
using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kAnywhere{200, 300};

/// A new player, but for the tutorials.
const SavedGame kAtTheBeginning{};

// Throws when no overlay is on the screen, so a dialogue must have begun before this is called.
dialogues::DialogueRootView& Overlay(Player& player) {
  return player.Find("DialogueRootView").at(0).node->RequireComponent<dialogues::DialogueRootView>();
}

/// The clip started last.
const std::string& Voice(Player& player) { return player.Audio().started.back(); }

void WaitForVoice(Player& player, const std::string& phraseId) {
  player.attentive = false;
  // The list is checked first because back() on an empty vector is undefined. Only the latest clip
  // counts, so a phrase that another clip has already followed is not noticed.
  player.WaitFor(phraseId, [&] { return !player.Audio().started.empty() && Voice(player) == phraseId; });
}

/// Hears the dialogue out, with one tap after each phrase is written, and compares it with the tables.
void ExpectDialogue(Player& player, const std::string& dialogueId) {
  const auto& dialogue = player.Get<core::ISheetDataProvider<dialogues::DialogConfig>>().GetValue(dialogueId);
  for (const std::string& id : dialogue.Phrases) {
    SCOPED_TRACE(id);
    const auto& phrase = player.Get<core::ISheetDataProvider<dialogues::PhraseData>>().GetValue(id);
    // The voice comes first: once it is heard, the overlay shows this phrase and not the one
    // before. The text is then awaited to its last character, because a tap on a half-written
    // phrase would only complete it, and the next voice would never come.
    WaitForVoice(player, id);
    const dialogues::DialogueRootView& overlay = Overlay(player);
    const engine::Text& text = *overlay.Text;
    player.WaitFor("the whole phrase", [&] { return text.VisibleCharacters() == text.CharacterCount(); });
    EXPECT_EQ(text.GetText(),
              player.Get<dialogues::IPhraseTextProvider>().GetTextByKey(phrase.LocalizationKey));
    // A shown size below the set one means that the text was shrunk to fit.
    EXPECT_EQ(text.ShownFontSize(), text.FontSize()) << "it does not fit the panel";

    // Gathers the main faces that have a sprite and are fully opaque. ElementsAre with one name
    // then checks three things together: the right character, the right emotion, and no second
    // face left visible.
    std::vector<std::string> faces;
    for (const auto* sprite : overlay.GetNode().GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite->GetNode().Name() == "FaceMain" && sprite->GetSprite() && sprite->Alpha() == 1)
        faces.push_back(sprite->GetNode().Parent()->Name() + sprite->GetSprite()->name);
    EXPECT_THAT(faces, ElementsAre(phrase.CharacterID + "Face" + runtime::NameOf(phrase.Emotion)));
    player.Tap(kAnywhere);
  }
}

/// Stops paying attention on the way to the lobby.
void FinishTheStoryEpisode(Player& player) {
  player.StartStoryEpisode();
  player.FindAllItems();
  player.WaitForWindow("WindowLevelComplete");
  player.attentive = false;
  player.TapInWindow("Next");
}

TEST(Story, AfterAnEpisodeItsFinishAndTheNextStartAreToldOnce) {
  Player player(kAtTheBeginning);
  FinishTheStoryEpisode(player);
  ExpectDialogue(player, "finish_1");
  ExpectDialogue(player, "start_2");
  player.WaitForLobby();

  player.Restart();
  player.WaitForLobby();
  // The lobby's music is the latest clip, so no phrase was voiced after the restart.
  EXPECT_EQ(Voice(player), "bg_lobby");
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(Story, EveryDialogueHasItsTextsFacesAndVoices) {
  // With the four seasons open, no start dialogue is held back until a purchase.
  Player player(SavedGame{.story = "1", .seasons = {{"Spring"}, {"Summer"}, {"Autumn"}, {"Winter"}}});
  // A copy, because each round restarts the game while the loop is still going through the
  // episodes.
  const auto episodes = player.Get<core::ISheetDataProvider<progress::NarrativeEpisodeConfig>>().SheetData();
  for (const auto& [id, episode] : episodes) {
    player.WaitForLobby();
    progress::NarrativeEpisodeUserModel& story = player.Progress().NarrativeEpisodeUserModel;
    // Marks both dialogues of the episode as still to be told, so that one restart plays the
    // finish and then the start without the episode being played.
    story.PendingIDForDialogueFinish = story.PendingIDDialogueStart = id;
    // The restarted game reads the save, so the marks have to be written before it.
    player.Get<core::ISaveTriggerProvider>().RequestSave();
    player.Restart();
    ExpectDialogue(player, episode.DialogueFinish);
    ExpectDialogue(player, episode.DialogueStart);
  }
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(Story, NoTapSkipsAPhraseHoweverFastOrWithHoweverManyFingers) {
  Player player(kAtTheBeginning, {.touch = true});
  WaitForVoice(player, "start_1_1");
  // Long enough for the phrase to be written out, so that the next press moves on instead of
  // completing it.
  player.Wait(6);
  player.Press(kAnywhere, 0);
  player.Press(kAnywhere * 2.f, 1);
  player.Release(0);
  player.Release(1);
  // Two fingers pressed together count as one step, from the first phrase to the second. The check
  // after another wait shows that the second press was not kept for later and that phrases do not
  // move on by themselves.
  EXPECT_EQ(Voice(player), "start_1_2");
  player.Wait(6);
  EXPECT_EQ(Voice(player), "start_1_2");

  // A written phrase takes one tap, an unfinished one two.
  for (const char* voice : {"start_1_3", "start_1_3", "start_1_4", "start_1_4"}) {
    // The second phrase is written, so the first tap starts start_1_3. The second tap completes
    // its text and leaves the voice, the third starts start_1_4, and the fourth completes that.
    player.Tap(kAnywhere);
    EXPECT_EQ(Voice(player), voice);
  }
  player.Wait(6);
  EXPECT_TRUE(player.IsInDialogue());
}

TEST(Story, TheOverlayKeepsTouchesFromTheLobbyAndItsPlaceThroughAZoom) {
  Player player(kAtTheBeginning);
  WaitForVoice(player, "start_1_1");
  // An empty tap point means that a tap cannot reach the control, here because the overlay lies
  // over the lobby.
  for (const char* control : {"NarrativeEpisodePinView", "ButtonCoins", "ButtonSettings"})
    EXPECT_EQ(player.Find(control).at(0).tap, std::nullopt) << control;

  const engine::Camera& camera = player.Get<camera::ICamerasProvider>().MainCamera();
  const Vec2 place = camera.GetNode().Position();
  player.Drag({540, 300}, {540, 900});
  EXPECT_EQ(camera.GetNode().Position(), place);

  const auto speaker = [&] {
    return playtest::RectOf(player.GetEngine(), Overlay(player).NpcSpawnPoint->Child(0));
  };
  const engine::Bounds before = speaker();
  const float size = camera.OrthographicSize();
  player.Wheel(1);
  // The zoom must really have changed the camera; otherwise an unmoved speaker would prove
  // nothing.
  ASSERT_NE(camera.OrthographicSize(), size);
  // Adds up the shifts of two opposite corners, so that a change of size shows as well as a change
  // of place.
  EXPECT_LT(glm::distance(speaker().min, before.min) + glm::distance(speaker().max, before.max), 1);
}

TEST(Story, AStartDialogueWaitsUntilItsSeasonIsBoughtAndTheCloudsAreGone) {
  Player player(SavedGame{.story = "2", .seasons = {{"Spring"}}});
  FinishTheStoryEpisode(player);
  ExpectDialogue(player, "finish_2");
  player.WaitForLobby();
  // The third episode belongs to Summer, which is still locked. Its start stays marked as pending
  // instead of being told or dropped.
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.PendingIDDialogueStart, "3");

  const lobby::SeasonLockerView locker = player.Get<lobby::IPinsSetup>().GetLockerPresenter("Summer").View();
  player.TapWhenReached(locker.LockImageView->GetNode());
  player.WaitForWindow("WindowSeasonUnlock");
  player.TapInWindow("Buy");
  player.WaitFor("a dialogue", [&] { return player.IsInDialogue(); });
  // The dialogue may begin only when the clouds are fully gone and touches are free again, since
  // it needs taps to go on.
  EXPECT_EQ(locker.Clouds->GetComponentInChildren<engine::SpriteRenderer>()->Alpha(), 0);
  EXPECT_FALSE(player.State().touchLocked);
  ExpectDialogue(player, "start_3");
  player.StartStoryEpisode();
  EXPECT_THAT(player.Errors(), IsEmpty());
}

TEST(Story, ADialogueCutOffByQuittingIsToldAgain) {
  Player player(kAtTheBeginning);
  WaitForVoice(player, "start_1_1");
  player.Wait(6);
  player.Tap(kAnywhere);
  ASSERT_EQ(Voice(player), "start_1_2");
  player.Restart();
  // Quitting at the second phrase brings the dialogue back from its first one: what is remembered
  // is the dialogue, not the place in it.
  ExpectDialogue(player, "start_1");
  // A few frames after the last tap the overlay is still fading out. Quitting even then counts as
  // not told, so the dialogue comes once more.
  player.Frames(5);
  ASSERT_TRUE(player.IsInDialogue()) << "it is fading out";
  player.Restart();
  ExpectDialogue(player, "start_1");
  player.WaitForLobby();
  EXPECT_THAT(player.Errors(), IsEmpty());
}

}  // namespace
