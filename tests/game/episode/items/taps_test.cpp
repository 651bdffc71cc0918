/*
 * Sends touches with chosen slips and durations and checks who answers: items, producers, animals
 * or the wrong-tap marker. One touch can reach several things lying over each other, but each of
 * them once. The item lock stops finds and releases and leaves animals alone. A touch that hits
 * nothing counts as a wrong tap, under stricter limits than a find, and puts a marker on the
 * field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/episode/items/decor_view.h"
#include "game/episode/items/items_locker.h"
#include "game/episode/items/wrong_marker.h"
#include "game/episode/items/wrong_tap.h"
#include "game/episode/messages.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/episode/point_matchers.h"

namespace game::episode {
namespace {

using namespace engine;
using namespace support;
using namespace testing;

// The screen point, in pixels, that shows world (0, 0).
constexpr Vec2 kMiddle{540, 960};

TEST(Taps, FindAnItemUnlessTheFingerSlipsMoreThanTwentyPixels) {
  // 20 pixels still count as a find and 20.5 do not, and a finger that slips off an item is not a
  // wrong tap either.
  for (const auto [slip, finds] : {std::pair{20.f, 1}, {20.5f, 0}}) {
    EpisodeRig rig({ItemAt("apple", {0, 0})});
    rig.Play();
    const auto& found = rig.Record<EpisodeItemFoundMessage>();
    const auto& wrong = rig.Record<MessageWrongTap>();
    rig.Press(kMiddle);
    rig.Release(kMiddle + Vec2(slip, 0));
    EXPECT_THAT(found, SizeIs(finds)) << slip;
    EXPECT_THAT(wrong, IsEmpty());
  }
}

TEST(Taps, ReachEverythingUnderTheFinger) {
  EpisodeRig rig({ItemAt("apple", {0, 0}), ItemAt("key", {0, 0}), AnimalAt("cow", {0, 0})});
  rig.Play();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  const auto& sounds = rig.Record<MessageInteractableSoundTapped>();
  rig.Tap(kMiddle);
  EXPECT_THAT(found, SizeIs(2));
  EXPECT_THAT(sounds, SizeIs(1));
}

TEST(Taps, ReachEachThingOnceHoweverManyLieOverIt) {
  EpisodeRig rig({HeapAt("Heap", "apple", {0, 0}, {{0, 4}, {2, 0}, {-2, 0}}), ItemAt("apple", {0, 0}),
                  ItemAt("key", {0, 0})});
  rig.Play();
  rig.Tap(kMiddle);
  // The heap holds three items, so a tap delivered to it more than once would show up as a higher
  // count.
  EXPECT_THAT(rig.UserModel().Items->ProducedNotFoundSearchedItems(), SizeIs(1));
}

TEST(Taps, LockedItemsAndProducersIgnoreThemWhileAnAnimalStillAnswersOncePerHop) {
  EpisodeRig rig({ItemAt("apple", {-2, 0}), ChestAt("Chest", "key", {0, 0}), AnimalAt("cow", {2, 0})});
  rig.Play();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  const auto& produced = rig.Record<EpisodeItemProducedMessage>();
  const auto& sounds = rig.Record<MessageInteractableSoundTapped>();
  rig.Get<IItemsLocker>().SetLocked(true);
  // The cow is tapped twice within one hop and answers the first tap only.
  for (const char* name : {"Item", "Chest", "cow", "cow"}) rig.TapNode(name);
  EXPECT_THAT(found, IsEmpty());
  EXPECT_THAT(produced, IsEmpty());
  ASSERT_THAT(sounds, SizeIs(1));
  EXPECT_EQ(sounds[0].Placement(), "cow");

  // Lets the hop end, so that the cow can answer again.
  rig.Seconds(0.7);
  rig.Get<IItemsLocker>().SetLocked(false);
  for (const char* name : {"Item", "Chest", "cow"}) rig.TapNode(name);
  EXPECT_THAT(found, SizeIs(1));
  EXPECT_THAT(produced, SizeIs(1));
  EXPECT_THAT(sounds, SizeIs(2));
}

TEST(WrongTaps, AreQuickAndStill) {
  EpisodeRig rig({ItemAt("apple", {3, 3})});
  rig.Play();
  // Not const, since each round clears the list that the rig goes on filling.
  auto& wrong = rig.Record<MessageWrongTap>();
  // Both limits are exclusive: 29 frames count and 30 do not, 19 pixels count and 20 do not,
  // although a find still allows 20.
  for (const auto [slip, frames, count] :
       {std::tuple{19.f, 18, 1}, {0.f, 29, 1}, {0.f, 30, 0}, {20.f, 1, 0}}) {
    wrong.clear();
    rig.Press(kMiddle);
    rig.Frames(frames - 1);
    rig.Release(kMiddle + Vec2(0, slip));
    EXPECT_THAT(wrong, SizeIs(count)) << slip << " pixels, " << frames << " frames";
  }
}

TEST(WrongTaps, AFindIsNoneEvenInTheClocksFirstHalfSecond) {
  EpisodeRig rig({ItemAt("apple", {0, 0})});
  rig.Play();
  const auto& found = rig.Record<EpisodeItemFoundMessage>();
  const auto& wrong = rig.Record<MessageWrongTap>();
  rig.Tap(kMiddle);
  // Confirms that the tap did fall in the first half second; with a slower start the test would
  // pass without covering that case.
  ASSERT_LT(rig.Engine().Clock().Time(), 0.45);
  EXPECT_THAT(found, SizeIs(1));
  EXPECT_THAT(wrong, IsEmpty());
}

TEST(WrongTaps, EachShowsAFadingMarkerThatIsLaterReused) {
  EpisodeRig rig({ItemAt("apple", {3, 3})});
  rig.Play();
  const auto markers = [&](Node::Search search) {
    return rig.Engine().Scenes().FindAll<WrongMarker>(search);
  };
  rig.Tap(kMiddle);
  // 96 pixels are one world unit on this screen, which puts the second marker at (1, 0).
  rig.Tap(kMiddle + Vec2(96, 0));
  ASSERT_THAT(markers(Node::Search::Active), SizeIs(2));
  Node& second = markers(Node::Search::Active)[1]->GetNode();
  EXPECT_THAT(second.Position(), IsAt({1, 0}));
  rig.Seconds(0.5);
  EXPECT_THAT(second.LocalScale(), IsAt(Vec2(0.75f)));
  EXPECT_NEAR(second.RequireComponent<SpriteRenderer>().Alpha(), 0.5, 0.01);

  // About 3.1 s after the taps both markers are inactive but still exist; the next tap takes one
  // of them again and has to restore its full alpha.
  rig.Seconds(2.6);
  EXPECT_THAT(markers(Node::Search::Active), IsEmpty());
  rig.Tap(kMiddle);
  EXPECT_THAT(markers(Node::Search::All), SizeIs(2));
  EXPECT_EQ(markers(Node::Search::Active).at(0)->GetNode().RequireComponent<SpriteRenderer>().Alpha(), 1);
}

TEST(WrongTaps, TheOtherKindsOfMarkerPlayTheirOwnSteps) {
  EpisodeRig rig({ItemAt("apple", {3, 3})});
  rig.Play();
  const WrongMarkerBehaviourFactory behaviours;
  for (const auto [type, seconds, scale] : {std::tuple{WrongMarkerType::Default, 0.3, 1.1f},
                                            {WrongMarkerType::Default, 0.6, 1.f},
                                            {WrongMarkerType::CircleDecreasing, 0.1, 0.6f},
                                            {WrongMarkerType::CircleDecreasing, 0.3, 0.8f}}) {
    // Made straight from its template, without a tap. Each row starts a new marker, so its seconds
    // count from its own Play.
    auto& marker = rig.Get<Instantiator>().Instantiate<WrongMarker>(
        rig.Assets().GetAsset<Template>(std::string(WrongMarkerViewFactory::GetAddress(type))));
    marker.Play(*behaviours.Create(type));
    rig.Seconds(seconds);
    EXPECT_THAT(marker.GetNode().LocalScale(), IsAt(Vec2(scale))) << seconds;
  }
  EXPECT_THROW(behaviours.Create(static_cast<WrongMarkerType>(3)), std::out_of_range);
}

}  // namespace
}  // namespace game::episode
