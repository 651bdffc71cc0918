/*
 * Plays the game's tutorials through a simulated player and checks that they can be followed, give
 * the screen back and are recorded as passed. kLessons describes them as data; SavedBefore turns
 * an entry into a saved game in which just that one is due, Reach stops at one of its steps, and
 * Pass follows them all. HasPassed reads the stored marker, while ExpectNothingLeft looks at the
 * screen, the locks and the errors. The EachTutorial tests run for every entry, the others for one
 * situation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/user_data/save_trigger.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/boosters/booster_view.h"
#include "game/camera/providers.h"
#include "game/economy/user_data.h"
#include "game/flow/tutorial_passed.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/app/player.h"

namespace {

using namespace engine;
using namespace game;
using flow::TutorialType;
using playtest::DriverOptions;
using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TutorialType;

constexpr auto kHole = "TutorialMask";

// One row of kLessons and the parameter of EachTutorial, so a new row gets all the parameterised
// tests. Steps are recognised by their text: a changed wording in the game has to be changed here
// too.
struct Lesson {
  TutorialType type;
  // The story episode at which the tutorial is due. SavedBefore parses it with std::stoi, so it
  // has to begin with a number.
  std::string story;
  bool isInEpisode;
  /// For each step, a text that is on the screen then.
  std::vector<std::string> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Lesson's namespace.
// PrintToStringParamName makes the test names from the text, which must therefore differ from row
// to row and be valid in a name.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << runtime::NameOf(lesson.type); }

/// In the order in which a new player meets them.
const std::vector<Lesson> kLessons{
    {WhatIsQuest, "1", false, {"Tap on the task bubble.", "Play", "Let’s start!"}},
    {FirstSingleItem, "1", true, {"Tap on an item", "Find all items"}},
    {Producer, "2", true, {"Some animated objects", "Don't forget"}},
    {Hint, "2", true, {"magnifying glasses"}},
    {SeasonUnlock, "3", false, {"100", "Summer, "}},
    {Magnet, "3", true, {"Use the magnet"}},
    {Zoom, "4", true, {"You can zoom"}},
    {Compass, "4", true, {"The compass arrow"}},
    {Collections, "11", false, {"Click here to open", "Take your reward"}},
};

// The type must have a row in kLessons, since the search result is dereferenced at once.
const Lesson& LessonOf(TutorialType type) { return *std::ranges::find(kLessons, type, &Lesson::type); }

/// That tutorial is due and can be passed; all others have been.
SavedGame SavedBefore(TutorialType type) {
  // 100 coins are exactly the price of Summer, which SeasonUnlock needs; tests of a player who is
  // short of it set 99.
  SavedGame saved{.story = LessonOf(type).story, .seasons = {{"Spring"}}, .coins = 100};
  const int episode = std::stoi(saved.story);
  if (episode > 2) saved.boosters.push_back({rewards::BoosterType::Hint});
  if (episode > 3) saved.boosters.push_back({rewards::BoosterType::Magnet});
  // SeasonUnlock and Magnet are both due at story 3, but only SeasonUnlock has to start without
  // Summer, because buying it is what that tutorial teaches.
  if (episode >= 3 && type != SeasonUnlock) saved.seasons.push_back({"Summer"});
  if (type == Collections) {
    saved.seasons.insert(saved.seasons.end(), {{"Autumn"}, {"Winter"}});
    saved.hasMusicBox = true;
  }
  // Takes one marker out of those a SavedGame starts with, so its default has to hold the markers
  // of the other tutorials.
  std::erase(saved.events, flow::TutorialPassedEventMessage(type).ID());
  return saved;
}

bool HasPassed(Player& player, TutorialType type) {
  return player.Get<core::IOneTimeEventsProvider>().IsCompleted(flow::TutorialPassedEventMessage(type));
}

/// From the lobby into the story's episode, leaving its tutorials alone.
void PressPlay(Player& player) {
  // Attentive only on the way through the lobby. It ends up false whatever it was before, so a
  // caller who wants it on sets it again.
  player.attentive = true;
  player.WaitForLobby();
  player.TapOn("NarrativeEpisodePinView");
  player.WaitForWindow("WindowEpisodeStart");
  player.TapInWindow("Play");
  player.attentive = false;
}

// Waits until a tutorial is running and its text can be read; either alone is not enough. A
// dialogue in the way is tapped on at the middle of the screen whenever the condition is tried.
// Leaves attentive off for the caller.
void AwaitStep(Player& player, const std::string& text) {
  player.attentive = false;
  player.WaitFor(text, [&] {
    if (player.IsInDialogue()) player.Tap(player.GetEngine().GetScreen().size / 2.f);
    return player.IsInTutorial() && player.Reads(text);
  });
  player.Wait(0.8);
}

/// Follows the tutorial until that step is on the screen.
void Reach(Player& player, const Lesson& lesson, size_t step = 0) {
  if (lesson.isInEpisode) PressPlay(player);
  // Earlier steps are followed, the wanted one is only awaited. For Collections, step 1 follows
  // "Click here to open" and stops at "Take your reward". The step must be below steps.size().
  for (size_t i = 0; i < step; ++i) {
    AwaitStep(player, lesson.steps[i]);
    player.FollowTutorial();
  }
  AwaitStep(player, lesson.steps[step]);
}

void ExpectWellLaidOut(Player& player) {
  const Vec2 screen = player.GetEngine().GetScreen().size;
  const std::optional<Vec2> fingertip = player.TutorialFingertip();
  for (const playtest::FoundNode& bubble : player.Find("DescriptionView")) {
    // What the bubble and the screen have in common equals the whole bubble only if nothing sticks
    // out. The screen is widened by 1 on each side, so a rounding error does not count.
    EXPECT_TRUE((Bounds{Vec2(-1), screen + 1.f}.Intersection(bubble.rect) == bubble.rect));
    EXPECT_FALSE(fingertip && bubble.rect.Contains(*fingertip));
    for (const playtest::FoundNode& hole : player.Find(kHole)) EXPECT_FALSE(bubble.rect.Overlaps(hole.rect));
  }
}

/// Every step has to yield to one try.
void Pass(Player& player, const Lesson& lesson) {
  for (const std::string& step : lesson.steps) {
    SCOPED_TRACE(step);
    // The order matters: the marker must still be missing while the text is up, even that of the
    // last step, and the layout can only be judged before the step is followed. The marker is
    // awaited after the loop.
    AwaitStep(player, step);
    EXPECT_FALSE(HasPassed(player, lesson.type));
    ExpectWellLaidOut(player);
    ASSERT_TRUE(player.FollowTutorial());
  }
  player.WaitFor("the marker", [&] { return HasPassed(player, lesson.type); }, 2);
}

/// No overlay, no highlight, no lock on touches.
void ExpectNothingLeft(Player& player) {
  EXPECT_FALSE(player.State().tutorial);
  EXPECT_FALSE(player.State().touchLocked);
  // A canvas still lifted to the Tutorial layer is a highlight that was not taken back; the
  // message names its node.
  for (const Canvas* canvas : player.GetEngine().Scenes().FindAll<Canvas>())
    EXPECT_FALSE(canvas->OverridesSorting() && canvas->Order().layer == DrawLayer::Tutorial)
        << canvas->GetNode().Path();
  EXPECT_THAT(player.Errors(), IsEmpty());
}

void ExpectCameraFree(Player& player) {
  player.Wait(1.1);
  const Camera& camera = player.Get<camera::ICamerasProvider>().MainCamera();
  const float size = camera.OrthographicSize();
  player.Wheel(-0.1f);
  player.Wait(0.5);
  EXPECT_NE(camera.OrthographicSize(), size);
  const Vec2 place = camera.GetNode().Position();
  // Pans towards y = 0, so that the edge of the map is not what stops the camera: from y = 4 it
  // aims at 1, from y = -2 also at 1.
  player.PanTo(place + Vec2(0, place.y > 0 ? -3 : 3));
  EXPECT_NE(camera.GetNode().Position(), place);
}

DriverOptions Tablet() {
  DriverOptions options{.touch = true};
  options.launch.size = glm::ivec2(1536, 2048);
  return options;
}

TEST(Tutorials, ANewPlayerPassesAllNine) {
  Player player;
  const auto finishEpisode = [&] {
    player.attentive = true;
    player.FindAllItems();
    player.LeaveEndWindow();
  };
  // The fold over the comma runs from left to right, so the types have to be given in the order in
  // which their tutorials come up.
  const auto pass = [&](auto... types) { (Pass(player, LessonOf(types)), ...); };

  // No PressPlay between these two: the last step of WhatIsQuest already leads into episode 1.
  pass(WhatIsQuest, FirstSingleItem);
  finishEpisode();
  PressPlay(player);
  pass(Producer, Hint);
  finishEpisode();
  pass(SeasonUnlock);
  PressPlay(player);
  pass(Magnet);
  finishEpisode();
  PressPlay(player);
  pass(Zoom, Compass);
  finishEpisode();

  const auto buy = [&](const char* season, int price) {
    while (player.Coins() < price) {
      player.StartEpisode("StandardEpisodePinView", "Summer");
      finishEpisode();
    }
    player.BuySeason(season);
  };
  // This is episode 5. The loop plays 6 to 8, then come 9 and 10, and the story stands at 11,
  // where Collections is due.
  player.PlayStoryEpisode();
  buy("Autumn", 250);
  for (int episode = 6; episode <= 8; ++episode) player.PlayStoryEpisode();
  buy("Winter", 350);
  player.PlayStoryEpisode();
  player.StartStoryEpisode();
  player.FindAllItems();
  player.WaitForWindow("WindowLevelComplete");
  player.TapInWindow("Next");
  pass(Collections);
  ExpectNothingLeft(player);

  player.Restart();
  player.Wait(2);
  for (const Lesson& lesson : kLessons) EXPECT_TRUE(HasPassed(player, lesson.type)) << lesson.steps[0];
  ExpectNothingLeft(player);
}

class EachTutorial : public testing::TestWithParam<Lesson> {};
INSTANTIATE_TEST_SUITE_P(Tutorials, EachTutorial, testing::ValuesIn(kLessons),
                         testing::PrintToStringParamName());

TEST_P(EachTutorial, FitsATabletAndYieldsToFingers) {
  const Lesson& lesson = GetParam();
  Player player(SavedBefore(lesson.type), Tablet());
  if (lesson.isInEpisode) PressPlay(player);
  Pass(player, lesson);
  player.Wait(2);
  ExpectNothingLeft(player);
}

TEST_P(EachTutorial, QuittingAtAnyStepStrandsNobody) {
  const Lesson& lesson = GetParam();
  for (size_t step = 0; step < lesson.steps.size(); ++step) {
    // Each step gets two fresh players, one who quits before acting on it and one who quits right
    // after. The three steps of WhatIsQuest make six runs.
    for (const bool hasActed : {false, true}) {
      SCOPED_TRACE(lesson.steps[step] + (hasActed ? ", done" : ""));
      Player player(SavedBefore(lesson.type));
      Reach(player, lesson, step);
      if (hasActed) player.FollowTutorial();
      player.Restart();

      player.attentive = true;
      player.WaitForLobby();
      // Whether Summer was bought before the restart depends on the step and on hasActed, so this
      // has to be asked first.
      if (lesson.type == SeasonUnlock && !player.Progress().IsSeasonUnlocked("Summer"))
        player.BuySeason("Summer");
      player.StartStoryEpisode();
      player.Frames(2);
      EXPECT_TRUE(HasPassed(player, lesson.type));
      ExpectNothingLeft(player);
      player.FindItem();
      ExpectCameraFree(player);
    }
  }
}

TEST_P(EachTutorial, LeavesNothingBehindWhenItsSceneUnloads) {
  const Lesson& lesson = GetParam();
  for (size_t step = 0; step < lesson.steps.size(); ++step) {
    SCOPED_TRACE(lesson.steps[step]);
    Player player(SavedBefore(lesson.type));
    Reach(player, lesson, step);
    // The scene is replaced in the middle of a step. The overlay and the lock have to go with it,
    // but the marker must stay unset, so that the tutorial is still due the next time.
    player.GetEngine().Scenes().LoadSceneNow("Initial");
    player.Frames(2);
    ExpectNothingLeft(player);
    EXPECT_FALSE(HasPassed(player, lesson.type));
  }
}

TEST(Tutorials, ThePinIsInReachWhateverTheWheelDidDuringTheDialogue) {
  Player player;
  player.attentive = false;
  player.WaitFor("the dialogue", [&] { return player.IsInDialogue(); });
  for (const float axis : {-0.5f, 0.5f})
    for (int turn = 0; turn < 60; ++turn) player.Wheel(axis);
  AwaitStep(player, LessonOf(WhatIsQuest).steps[0]);
  ASSERT_TRUE(player.Find("NarrativeEpisodePinView").at(0).tap);
  Pass(player, LessonOf(WhatIsQuest));
}

TEST(Tutorials, OnlyWhatTheHandShowsAnswersATap) {
  Player player(SavedBefore(FirstSingleItem));
  Reach(player, LessonOf(FirstSingleItem));
  const Bounds hole = player.Find(kHole).at(0).rect;
  // tap holds the point at which a node can be tapped and is empty if there is none. Items may
  // have one only inside the hole.
  for (const playtest::FoundNode& item : player.Find("SearchedItemView"))
    EXPECT_TRUE(!item.tap || hole.Contains(*item.tap)) << item.name;

  // As when the item lies at the edge of the map.
  player.Find("ButtonCoins").at(0).node->SetPosition(player.Find(kHole).at(0).node->Position());
  // Lying in the hole is not enough: a button there would otherwise catch the tap meant for the
  // item.
  for (const playtest::FoundNode& button : player.Find("Button")) EXPECT_FALSE(button.tap) << button.name;
}

TEST(Tutorials, TheFirstTapInTheStartWindowDoesNotPressPlayAndTheBackKeyIsOff) {
  Player player(SavedBefore(WhatIsQuest));
  Reach(player, LessonOf(WhatIsQuest), 1);
  // This tap on the button only moves the tutorial on to its third text, "Let’s start!". The
  // window has to outlast both the tap and the back key.
  player.Tap(player.Find("TextButtonView").at(0).rect.Center());
  player.Back();
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("WindowEpisodeStart"));
  EXPECT_TRUE(player.Reads("Let’s start!"));
}

TEST(Tutorials, TheBackKeyClosesAWindowOnceItHasOpenedButNotUnderATutorial) {
  Player player(SavedBefore(Collections));
  Reach(player, LessonOf(Collections), 1);
  player.Back();
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("WindowCollections"));
  player.FollowTutorial();
  player.Back();
  player.WaitForLobby();

  player.TapOn("ButtonCoins");
  // Pressed while the shop is still opening, the key has to be ignored: the window appears all the
  // same, and only the second press closes it.
  player.Back();
  player.WaitForWindow("WindowShop");
  player.Back();
  player.WaitForLobby();
}

TEST(Tutorials, NoSeasonIsForSaleBeforeItsTutorialIsDue) {
  Player player(SavedGame{.story = "2", .seasons = {{"Spring"}}, .events = {}});
  player.WaitForLobby();
  EXPECT_THAT(player.Find("SeasonLockImageView"), IsEmpty());
}

TEST(Tutorials, APlayerShortOfCoinsEarnsThemBeforeTheSeasonTutorial) {
  SavedGame saved = SavedBefore(SeasonUnlock);
  saved.coins = 99;
  Player player(saved);
  player.attentive = false;
  player.WaitForLobby();
  ExpectNothingLeft(player);
  player.TapOn("SeasonLockImageView");
  player.WaitForWindow("WindowSeasonUnlock");
  player.TapInWindow("Close");

  player.StartEpisode("StandardEpisodePinView", "Spring");
  player.FindAllItems();
  player.attentive = true;
  player.LeaveEndWindow();
  Pass(player, LessonOf(SeasonUnlock));
}

TEST(Tutorials, BuyingASeasonUntaughtPassesItsTutorial) {
  SavedGame saved = SavedBefore(SeasonUnlock);
  saved.coins = 99;
  Player player(saved);
  player.WaitForLobby();
  // The hundredth coin goes straight into the stored currency while the lobby is open, so Summer
  // becomes affordable without an episode being played.
  player.Get<core::IUserDataProvider<economy::CurrencyStorage>>().Data().ChangeAmount(
      rewards::CurrencyType::Coin, 1);
  player.BuySeason("Summer");
  EXPECT_TRUE(HasPassed(player, SeasonUnlock));
}

TEST(Tutorials, SeasonsAreForSaleToAnOwnerOfTheSecondWhoHasNoMarker) {
  for (const char* story : {"3", "6"}) {
    // No marker is saved, so SeasonUnlock has not been passed, yet owning Summer has to be enough
    // for Autumn to be on sale. The 250 coins are just its price.
    Player player(SavedGame{.story = story, .seasons = {{"Spring"}, {"Summer"}}, .coins = 250, .events = {}});
    player.BuySeason("Autumn");
    ExpectNothingLeft(player);
  }
}

TEST(Tutorials, CollectionsWaitForACompleteCollection) {
  SavedGame saved = SavedBefore(Collections);
  saved.hasMusicBox = false;
  Player player(saved);
  player.attentive = false;
  player.WaitForLobby();
  ExpectNothingLeft(player);
  EXPECT_FALSE(HasPassed(player, Collections));
}

TEST(Tutorials, ClosingTheCollectionsLeavesTheirTutorialDueUntilTheRewardIsClaimed) {
  Player player(SavedBefore(Collections));
  Reach(player, LessonOf(Collections), 1);
  player.TapInWindow("Close");
  player.WaitForLobby();
  ExpectNothingLeft(player);

  player.TapOn("ButtonCollections");
  player.WaitForWindow("WindowCollections");
  ExpectNothingLeft(player);
  player.TapInWindow("ClaimButton");
  // Claiming outside the tutorial does not set the marker at once. It is there after the restart,
  // when the reward has already been claimed and nothing is left to teach.
  EXPECT_FALSE(HasPassed(player, Collections));

  player.Restart();
  player.WaitForLobby();
  ExpectNothingLeft(player);
  EXPECT_TRUE(HasPassed(player, Collections));
}

TEST(Tutorials, TheProducersOverlayGoesWhenItsItemIsFoundBeforeItIsAskedFor) {
  Player player(SavedBefore(Producer));
  Reach(player, LessonOf(Producer));
  player.FollowTutorial();
  const auto item = player.Items().ProducerModels.at(0)->ItemsInside().at(0);
  // Aims at the gap between the two steps: the item is out, but the second text is not up yet,
  // which the ASSERT below confirms.
  player.WaitFor("the item", [&] { return item->IsProducingFinished.Value(); });
  ASSERT_FALSE(player.Reads("Don't forget"));
  item->Find();
  player.Frames(3);
  EXPECT_TRUE(HasPassed(player, Producer));
  ExpectNothingLeft(player);
  ExpectCameraFree(player);
}

TEST(Tutorials, OneWithNothingToPointAtEndsAtOnceAndHoldsNoLock) {
  const auto expectOver = [](Player& player, TutorialType type) {
    player.WaitFor("the marker", [&] { return HasPassed(player, type); }, 1);
    ExpectNothingLeft(player);
    ExpectCameraFree(player);
  };
  {
    Player player(SavedBefore(FirstSingleItem));
    Reach(player, LessonOf(FirstSingleItem));
    for (const auto& item : player.Items().SingleSearchedItemModels) item->Mark();
    // Without this save the marks might not outlast the restart, and the tutorial would still have
    // an item to point at.
    player.Get<core::ISaveTriggerProvider>().RequestSave();
    player.Restart();
    PressPlay(player);
    expectOver(player, FirstSingleItem);
  }
  Player player(SavedBefore(Hint));
  PressPlay(player);
  SceneManager& scenes = player.GetEngine().Scenes();
  player.WaitFor("the scene", [&] { return scenes.ActiveSceneName() == "Game"; });
  // The boosters go as soon as the scene is active, so the tutorial finds none to point at and has
  // to end by itself.
  for (auto* button : scenes.FindAll<boosters::BoosterView>(Node::Search::All)) button->GetNode().Destroy();
  expectOver(player, Hint);
}

TEST(Tutorials, TheLastItemOfAnEpisodeHandsOverToItsFinish) {
  Player player(SavedBefore(FirstSingleItem));
  Reach(player, LessonOf(FirstSingleItem));
  while (player.Items().AllNotFoundSearchedItemsIncludingProduced().size() > 1)
    player.Items().AllNotFoundSearchedItemsIncludingProduced().back()->Find();
  player.Restart();

  Reach(player, LessonOf(FirstSingleItem));
  ExpectWellLaidOut(player);
  player.FollowTutorial();
  player.Wait(1.5);
  // The tutorial is over by now, so the lock seen here belongs to the finish, which holds it
  // before the end window opens.
  EXPECT_TRUE(player.State().touchLocked);
  EXPECT_FALSE(player.State().tutorial);
  player.WaitForWindow("WindowLevelComplete");
}

TEST(Tutorials, NothingButZoomingWorksInTheZoomTutorial) {
  Player player(SavedBefore(Zoom));
  Reach(player, LessonOf(Zoom));
  const Node& camera = player.Get<camera::ICamerasProvider>().MainCamera().GetNode();
  const Vec2 place = camera.Position();
  const size_t hidden = player.Items().AllNotFoundSearchedItemsIncludingProduced().size();
  // Counts the taps really made. Checking that there were some keeps the test from passing merely
  // because no item could be tapped.
  int taps = 0;
  for (const playtest::FoundNode& item : player.Find("SearchedItemView"))
    if (item.tap && ++taps) player.Tap(*item.tap);
  player.Drag({500, 700}, {700, 1100});

  EXPECT_GT(taps, 0);
  EXPECT_EQ(player.Items().AllNotFoundSearchedItemsIncludingProduced().size(), hidden);
  EXPECT_EQ(camera.Position(), place);
  for (const playtest::FoundNode& button : player.Find("Button")) EXPECT_FALSE(button.tap) << button.name;

  Pass(player, LessonOf(Zoom));
  player.GoBackToLobby();
}

TEST(Tutorials, AStandardEpisodeTeachesNothingButAZoomInItCounts) {
  SavedGame saved = SavedBefore(Zoom);
  saved.events.clear();
  Player player(saved);
  player.attentive = false;
  player.StartEpisode("StandardEpisodePinView", "Spring");
  player.ZoomIn();
  player.GoBackToLobby();
  PressPlay(player);
  // Compass follows Zoom in episode 4. Had the zoom in the standard episode not counted, Zoom
  // would come up first and the wait for this text would fail.
  Pass(player, LessonOf(Compass));
}

TEST(Tutorials, ABoosterIsShownWithItsStockAndNeitherGrantedNorUsed) {
  Player player(SavedBefore(Hint));
  Reach(player, LessonOf(Hint));
  EXPECT_TRUE(player.Reads("3"));
  // The first tap only ends the tutorial, and no item may be marked by it; the second tap is the
  // one that has to give the hint.
  player.TapOn("BoosterView");
  player.Wait(2);
  ExpectNothingLeft(player);
  const auto isAnyMarked = [&] {
    return std::ranges::any_of(player.Items().SingleSearchedItemModels,
                               [](const auto& item) { return item->IsMarked().Value(); });
  };
  EXPECT_FALSE(isAnyMarked());
  player.TapOn("BoosterView");
  player.WaitFor("the hint", isAnyMarked);
  auto& stock = player.Get<core::IUserDataProvider<economy::BoosterStorage>>().Data();
  EXPECT_EQ(stock.GetAmount(rewards::BoosterType::Hint), 3);
}

}  // namespace
