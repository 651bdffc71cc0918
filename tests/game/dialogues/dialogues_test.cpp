/*
 * Plays whole dialogues through the launcher and checks what is seen, heard and saved. A test
 * calls `Start` once to build the game with a pending finish and start dialogue, then `Launch` to
 * begin telling them, and moves on with taps and simulated seconds. The launched task is kept in
 * `run`, and voice messages collect in `voices` in the order they are sent. The saved progress
 * decides what the next `Launch` tells, so the tests launch repeatedly to see what is still
 * pending.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/world/sprite_renderer.h"
#include "game/camera/providers.h"
#include "game/dialogues/characters_asset_loader.h"
#include "game/dialogues/components.h"
#include "game/dialogues/dialogue_launcher.h"
#include "game/dialogues/dialogue_player.h"
#include "game/dialogues/dialogue_root_view.h"
#include "game/dialogues/installers.h"
#include "game/dialogues/messages.h"
#include "support/assets/assets_rig.h"
#include "support/game/progress/progress_services.h"
#include "support/runtime/started.h"

namespace game::dialogues {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fade itself takes about 0.3 seconds, since the overlay is half visible after 0.15; the rest
// is a margin for whole frames.
constexpr double kFade = 0.35;
/// Every text takes a second to be written.
constexpr double kReveal = 1.05;

/// The real overlay and characters, with a story of the test's own.
class Dialogues : public testing::Test {
 protected:
  /// Episode "1" is over and `next` begins; the lists are those dialogues' phrases, as JSON.
  void Start(const std::string& finishPhrases, const std::string& startPhrases,
             const std::string& next = "2") {
    // Components, services and tables all have to be installed before the engine starts. Progress
    // is changed only afterwards, when the services can be fetched.
    RegisterComponents(rig.Engine().Components());
    support::InstallCore<progress::GameProgressUserData>(rig);
    support::InstallSmallWorld(rig);
    support::InstallRecordedFlow(rig);
    support::InstallProgress(rig);
    // Doubled braces are literal ones for fmt. With `next` as "2" the rows are `finish_1` and
    // `start_2`, so any other pending ID has no row.
    support::InstallTable<DialogConfig>(
        rig,
        fmt::format(
            R"({{"finish_1": {{"ID": "finish_1", "Phrases": {0}}}, "start_{1}": {{"ID": "start_{1}", "Phrases": {2}}}}})",
            finishPhrases, next, startPhrases));
    // Three flaws are possible here: Ghost has no template, the key "lost" has no text, and a
    // phrase such as "unwritten" has no row at all.
    support::InstallTable<PhraseData>(rig, R"({
      "hello": {"ID": "hello", "LocalizationKey": "a", "CharacterID": "Grandpa", "Emotion": "Happy"},
      "sigh": {"ID": "sigh", "LocalizationKey": "b", "CharacterID": "Grandpa", "Emotion": "Sad"},
      "gasp": {"ID": "gasp", "LocalizationKey": "b", "CharacterID": "Player", "Emotion": "Astonishment"},
      "meow": {"ID": "meow", "LocalizationKey": "a", "CharacterID": "Cat", "Emotion": "Neutral"},
      "boo": {"ID": "boo", "LocalizationKey": "a", "CharacterID": "Ghost", "Emotion": "Neutral"},
      "mute": {"ID": "mute", "LocalizationKey": "lost", "CharacterID": "Player", "Emotion": "Neutral"}})");
    support::InstallTable<PhrasesTextsData>(rig, R"({
      "a": {"ID": "a", "Text": "Twenty letters, this"}, "b": {"ID": "b", "Text": "And twenty more here"}})");
    // Even "boo" and "mute" get a clip, so that their dialogues fail for the character or the text
    // and not for the voice.
    for (const std::string id : {"hello", "sigh", "gasp", "meow", "boo", "mute"})
      rig.content.AddClip("Phrases/" + id + ".ogg");
    // The Cat's template is empty and so has no `FaceMain` node, which makes it the one character
    // whose emotion cannot be set.
    rig.content.AddTemplate("Cat", "{}");
    rig.content.AddSheet("Cat", {"FaceNeutral"});
    rig.Project().Install<DialoguesCommonInstaller>();
    rig.Engine().Start();

    support::SavedProgress(rig).GetOrUnlockSeasonUserModel("Farm");
    Story().PendingIDForDialogueFinish = "1";
    Story().Activate(next);
    rig.Load("DialogueRoot");
    // The characters are preloaded before the scene with the dialogue installer is loaded; the
    // frames that follow let this task get on.
    rig.Project().Tasks().Start(rig.Get<ICharactersAssetLoader>().Preload());
    rig.Frames(10);

    rig.LoadScene(R"({"children": [{"name": "Camera", "components": {"Camera": {"Size": 11}}}]})",
                  [this](runtime::Container& scene) {
                    Camera& main = *rig.Engine().Scenes().FindAll<Camera>().at(0);
                    // One camera fills both places in the provider.
                    scene.BindValue<camera::CamerasProvider, camera::ICamerasProvider>({main, main});
                    scene.Install<DialoguesInstaller>();
                  });
    // A stopped voice is recorded as "stop", any other message by its phrase. The subscription is
    // held by the fixture and so lasts for the whole test.
    rig.Get<core::IMessageBrokerService>().Receive<MessagePhrase>().Subscribe(
        listening, [this](const MessagePhrase& phrase) {
          voices.emplace_back(phrase.IsStopped ? "stop" : phrase.Placement());
        });
  }

  void Launch() {
    // Replaces the previous run. The task starts at once, so a launch with nothing to play is
    // already done when this returns.
    run.emplace(rig.Get<runtime::TaskScope>(), rig.Get<IDialogueLauncher>().TryPlayDialogue());
  }
  void Tap() { rig.Tap({100, 100}); }
  void TapToTheEnd() {
    // More taps than phrases are needed, because taps during a fade are ignored and an early tap
    // only completes the text. The limit turns a dialogue that never ends into a failure instead
    // of an endless loop.
    for (int taps = 0; taps < 200 && !run->IsDone(); ++taps) Tap();
    ASSERT_TRUE(run->IsDone());
  }

  progress::NarrativeEpisodeUserModel& Story() {
    return support::SavedProgress(rig).NarrativeEpisodeUserModel;
  }
  DialogueRootView& View() { return *rig.Engine().Scenes().FindAll<DialogueRootView>().at(0); }
  bool IsActive() { return rig.Get<IDialogueStateProvider>().IsActive().Value(); }
  bool CatchesTouches() { return !rig.Engine().Raycast({100, 1800}).empty(); }

  /// The side and name of everyone who can be seen, and their face when they have one.
  std::vector<std::string> Stage() {
    std::vector<std::string> seen;
    for (const auto& [side, spawnPoint] :
         {std::pair("npc", View().NpcSpawnPoint), std::pair("player", View().PlayerSpawnPoint)}) {
      for (const Node* character : spawnPoint->Children()) {
        // A character who has spoken stays under the spawn point, hidden, so children have to be
        // filtered by activity.
        if (!character->IsActiveInHierarchy()) continue;
        const Node* face = character->Find("FaceMain");
        seen.push_back(fmt::format("{} {} {}", side, character->Name(),
                                   face ? face->RequireComponent<SpriteRenderer>().GetSprite()->name : "-"));
      }
    }
    return seen;
  }

  support::AssetsRig rig;
  std::vector<std::string> voices;
  runtime::CompositeDisposable listening;
  std::optional<support::Started<bool>> run;
};

TEST_F(Dialogues, TheFinishIsToldAndSavedBeforeTheStartBegins) {
  Start(R"(["hello"])", R"(["gasp"])");
  Launch();
  EXPECT_TRUE(IsActive());
  EXPECT_THAT(Stage(), ElementsAre("npc Grandpa FaceHappy"));
  rig.Seconds(0.15);
  EXPECT_NEAR(View().CanvasGroup->Alpha(), 0.5, 0.06);
  EXPECT_EQ(View().Text->GetText(), "");
  // This is the second half of the fade plus the whole text, so the next tap ends the dialogue and
  // does not merely complete the phrase.
  rig.Seconds(0.15 + kReveal);
  Tap();
  EXPECT_EQ(Story().PendingIDForDialogueFinish, "1") << "not before it has faded out";

  // Covers the first dialogue fading out, the second fading in and its text being written.
  rig.Seconds(2 * kFade + kReveal);
  EXPECT_THAT(support::StoredSavedData(rig, "GameProgressUserData"),
              HasSubstr(R"("PendingIDForDialogueFinish":"","PendingIDDialogueStart":"2")"));
  EXPECT_THAT(Stage(), ElementsAre("player Player FaceAstonishment"));
  // Grandpa is gone altogether, not just hidden: the characters of the finished dialogue are
  // removed before the next one plays.
  EXPECT_EQ(View().NpcSpawnPoint->ChildCount(), 0u);
  EXPECT_TRUE(CatchesTouches());

  Tap();
  rig.Seconds(kFade);
  EXPECT_TRUE(run->Result());
  EXPECT_FALSE(IsActive() || CatchesTouches());
  // There is no "stop" here, because both taps came after the text was complete.
  EXPECT_THAT(voices, ElementsAre("hello", "gasp"));
  EXPECT_THAT(support::StoredSavedData(rig, "GameProgressUserData"),
              HasSubstr(R"("PendingIDDialogueStart":"")"));
  EXPECT_THAT(rig.log.errors, IsEmpty());

  Launch();
  EXPECT_FALSE(run->Result()) << "nothing is left to tell";
}

TEST_F(Dialogues, AnEarlyTapOnlyCompletesTheTextAndStopsTheVoice) {
  Start(R"(["hello", "sigh"])", "[]");
  Launch();
  Tap();
  rig.Seconds(0.3 + 0.5);
  EXPECT_THAT(voices, ElementsAre("hello")) << "a tap during the fade counts for nothing";
  // Twenty letters a second for the half second after the fade makes ten.
  EXPECT_NEAR(View().Text->VisibleCharacters(), 10, 1);

  Tap();
  EXPECT_THAT(voices, ElementsAre("hello", "stop"));
  // The tap does not show the rest at once but hurries it: at the usual pace 0.22 seconds would
  // add only four or five letters, yet all twenty are there afterwards.
  EXPECT_NEAR(View().Text->VisibleCharacters(), 11, 2);
  rig.Seconds(0.22);
  EXPECT_EQ(View().Text->VisibleCharacters(), 20);
  // However long the wait, a complete phrase stays until it is tapped away.
  rig.Seconds(5);
  EXPECT_EQ(View().Text->GetText(), "Twenty letters, this");

  Tap();
  // The next phrase of the same dialogue begins directly on the tap, with no fade between and its
  // text still hidden.
  EXPECT_THAT(voices, ElementsAre("hello", "stop", "sigh"));
  EXPECT_EQ(View().Text->GetText(), "And twenty more here");
  EXPECT_EQ(View().Text->VisibleCharacters(), 0);
}

TEST_F(Dialogues, OnlyTheSpeakerIsSeenOnTheirOwnSide) {
  Start(R"(["hello", "sigh", "meow", "gasp", "hello"])", "[]");
  Launch();
  rig.Seconds(kFade);
  for (const std::string speaker : {"npc Grandpa FaceHappy", "npc Grandpa FaceSad", "npc Cat -",
                                    "player Player FaceAstonishment", "npc Grandpa FaceHappy"}) {
    rig.Seconds(kReveal);
    EXPECT_THAT(Stage(), ElementsAre(speaker));
    const bool isPlayer = speaker.starts_with("player");
    const RectTransform& text = View().Text->GetNode().Rect();
    // The text leaves 40 units free on the speaker's side: on the left for the player, on the
    // right for the others.
    EXPECT_EQ(Vec2(text.OffsetMin().x, text.OffsetMax().x), isPlayer ? Vec2(40, 0) : Vec2(0, -40));
    EXPECT_EQ(View().TapToPlayTextRectangle->WorldBounds().Center().x < 0, isPlayer);
    Tap();
  }
  // Grandpa and the Cat, although Grandpa speaks three of the phrases.
  EXPECT_EQ(View().NpcSpawnPoint->ChildCount(), 2u) << "a character is made once";
  // The single error comes from the Cat, who is shown all the same.
  EXPECT_THAT(rig.log.errors, ElementsAre("SetEmotion Failed"));
}

TEST_F(Dialogues, ADialogueInALockedSeasonWaitsWithItsAssetsLoaded) {
  Start(R"(["hello"])", R"(["gasp"])", "3");
  Launch();
  TapToTheEnd();
  // The finish is already told, so this launch has only the locked start left. It ends at once and
  // reports true, but plays nothing and leaves the ID pending.
  Launch();
  EXPECT_TRUE(run->Result());
  EXPECT_THAT(voices, ElementsAre("hello", "stop"));
  EXPECT_EQ(Story().PendingIDDialogueStart, "3");
  // The clip of the waiting dialogue is held in memory, while "sigh", which neither dialogue uses,
  // was not loaded.
  EXPECT_TRUE(rig.Assets().HasAsset<AudioClip>("gasp"));
  EXPECT_FALSE(rig.Assets().HasAsset<AudioClip>("sigh"));

  // Unlocking the season is all it takes for the same pending dialogue to be told.
  support::SavedProgress(rig).GetOrUnlockSeasonUserModel("Coast");
  Launch();
  TapToTheEnd();
  EXPECT_THAT(voices, Contains("gasp"));
  EXPECT_EQ(Story().PendingIDDialogueStart, "");

  rig.Get<ICharactersAssetLoader>().ReleaseAll();
  rig.Frames(5);
  EXPECT_FALSE(rig.Assets().HasAsset<AudioClip>("gasp") || rig.Assets().HasAsset<Template>("Player") ||
               rig.Assets().HasAsset<Sprite>("GrandpaFaceSad"));
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(Dialogues, OneWithoutPhrasesCountsAsToldAndOneWithoutARowIsPassedOver) {
  Start("[]", "[]");
  // Replaces the "2" set by `Start`, so the start dialogue has no row. The result is still true,
  // thanks to the empty finish dialogue, whose ID is cleared without the overlay appearing.
  Story().PendingIDDialogueStart = "3";
  Launch();
  EXPECT_TRUE(run->Result());
  EXPECT_EQ(Story().PendingIDForDialogueFinish, "");
  EXPECT_FALSE(CatchesTouches());

  // With the finish cleared, a start without a row is all that is left: the launch reports false,
  // keeps the ID and logs nothing.
  for (const std::string episode : {"3", "no such episode"}) {
    Story().PendingIDDialogueStart = episode;
    Launch();
    EXPECT_FALSE(run->Result());
    EXPECT_EQ(Story().PendingIDDialogueStart, episode);
  }
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

// One way for the finish dialogue to be broken.
struct Flaw {
  std::string phrases;
  // What the logged error has to mention. It also names the test case, so it must be unique and
  // consist of letters, digits or underscores.
  std::string missing;
};

class BrokenDialogue : public Dialogues, public testing::WithParamInterface<Flaw> {};

// A broken finish dialogue does not hold up the start dialogue, which is told and cleared as
// usual. The finish keeps its ID, so the second launch meets the same flaw again and must still
// end without an error escaping and with the overlay gone.
TEST_P(BrokenDialogue, IsLoggedAndStaysPendingWhileTheLobbyGoesOn) {
  Start(GetParam().phrases, R"(["gasp"])");
  Launch();
  TapToTheEnd();
  EXPECT_THAT(rig.log.errors, Contains(testing::AllOf(HasSubstr("finish_1"), HasSubstr(GetParam().missing))));
  EXPECT_EQ(Story().PendingIDForDialogueFinish, "1");
  EXPECT_THAT(voices, Contains("gasp"));
  EXPECT_EQ(Story().PendingIDDialogueStart, "");

  Launch();
  TapToTheEnd();
  EXPECT_EQ(run->Error(), std::nullopt);
  EXPECT_FALSE(IsActive() || CatchesTouches());
}

// In the last two cases the flaw is in the second phrase, after one that is sound.
INSTANTIATE_TEST_SUITE_P(Missing, BrokenDialogue,
                         testing::Values(Flaw{R"(["boo"])", "Ghost"}, Flaw{R"(["hello", "mute"])", "lost"},
                                         Flaw{R"(["hello", "unwritten"])", "unwritten"}),
                         [](const auto& flaw) { return flaw.param.missing; });

}  // namespace
}  // namespace game::dialogues
