#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "build_paths.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "platform/preferences_file.h"
#include "runtime/json.h"
#include "support/app/player.h"
#include "support/platform/pump_until.h"
#include "support/platform/virtual_display.h"

namespace {

using namespace game;
using namespace testing;
using engine::Vec2;
using progress::GameProgressUserModel;
using support::Player;

constexpr glm::ivec2 kWindowSize{360, 640};
/// Three quarters as high, and so wide that the picture lies mostly to the right of where it was.
constexpr glm::ivec2 kResized{900, 480};
constexpr Vec2 kResizedPicture{270, 480};

struct Item {
  bool IsFoundIn(const GameProgressUserModel& progress) const {
    const auto& all = progress.NarrativeEpisodeUserModel.Items->SingleSearchedItemModels;
    return index < all.size() && all[index]->IsSearchedItemFound().Value();
  }

  Vec2 point{0};
  /// Among the episode's single items.
  size_t index = 0;
};

/// Where a new player clicks, in the window's first size.
struct Route {
  Vec2 pin{0};
  Vec2 play{0};
  Item first;
  Item second;
};

Item TapItem(Player& player, Vec2 point) {
  const auto& all = player.Items().SingleSearchedItemModels;
  const auto left = player.Items().AllNotFoundSearchedItemsIncludingProduced();
  player.Tap(point);
  for (size_t index = 0; index < all.size(); ++index)
    if (all[index]->IsSearchedItemFound().Value() && std::ranges::count(left, all[index]) > 0)
      return {point, index};
  throw std::runtime_error("The tap found nothing");
}

/// Nothing can be asked of the real program, so a twin without a window goes first.
Route Rehearse() {
  playtest::DriverOptions options;
  options.launch.size = kWindowSize;
  Player twin(options);
  Route route;
  twin.WaitForLobby();
  route.pin = twin.Find("NarrativeEpisodePinView").at(0).tap.value();
  twin.TapOn("NarrativeEpisodePinView");
  twin.WaitForWindow("WindowEpisodeStart");
  route.play = twin.Find("TextButtonView").at(0).rect.Center();
  twin.TapInWindow("Play");

  twin.attentive = false;
  twin.WaitFor("the first lesson", [&] { return twin.Reads("Tap on an item"); });
  twin.Wait(1);
  route.first = TapItem(twin, twin.TutorialFingertip().value());
  twin.attentive = true;
  twin.Wait(2);
  twin.WaitForEpisode();
  twin.Wait(2);
  for (const playtest::FoundNode& item : twin.Find("SearchedItemView")) {
    if (!item.tap) continue;
    route.second = TapItem(twin, *item.tap);
    return route;
  }
  throw std::runtime_error("No second item is in view");
}

/// Looks into the save of a game that is running.
class SaveWatcher {
 public:
  explicit SaveWatcher(const std::filesystem::path& file) : _preferences(platform::OpenPreferences(file)) {}

  std::string Text() const { return _preferences->GetString("UserData").value_or(R"({"Containers":[]})"); }
  bool Mentions(std::string_view word) const { return Text().find(word) != std::string::npos; }

  GameProgressUserModel Progress() const {
    const runtime::JsonDocument document(Text(), "the save");
    for (const runtime::JsonReader& container : document.Root().At("Containers").Elements())
      if (container.At("UniqKey").As<std::string>() == progress::GameProgressUserData::kUniqKey)
        return container.At("Data").As<GameProgressUserModel>();
    return {};
  }

 private:
  std::unique_ptr<engine::IPreferences> _preferences;
};

class PlayedInAWindow : public Test {
 protected:
  /// The game ignores clicks while it loads or animates, so they are repeated, the points taking turns. Each
  /// is given longer than the last, lest they pile up in a game that is short of processor time.
  AssertionResult ClickUntil(const std::vector<Vec2>& points, const std::function<bool()>& done) {
    using namespace std::chrono;
    steady_clock::time_point due;
    size_t clicks = 0;
    const auto click = [&] {
      if (steady_clock::now() < due) return;
      display.Click(glm::round(points[clicks++ % points.size()]));
      due = steady_clock::now() + 50ms + clicks * 20ms;
    };
    if (support::PumpUntil(click, [&] { return game.HasEnded() || done(); }) && !game.HasEnded())
      return AssertionSuccess();
    return AssertionFailure() << clicks << " clicks in vain. " << game.Errors();
  }

  const Route route = Rehearse();
  support::VirtualDisplay display;
  support::TempFolder data;
  support::ChildProcess game{{std::string(kProgramsDir) + "/trinket-trail", "--data-dir", data.Path(),
                              "--size", fmt::format("{}x{}", kWindowSize.x, kWindowSize.y)}};
};

TEST_F(PlayedInAWindow, ANewPlayerFindsItemsAroundAResizeAndClosesIt) {
  const std::string window = display.AwaitWindow();
  // The first event is recorded after the game has set up its database.
  ASSERT_TRUE(support::PumpUntil([] {}, [&] { return std::filesystem::exists(data / "analytics.jsonl"); }))
      << game.Errors();
  {
    const SaveWatcher save(data / "preferences.db");
    ASSERT_TRUE(ClickUntil({Vec2(kWindowSize) / 2.f}, [&] {
      return save.Progress().NarrativeEpisodeUserModel.PendingIDDialogueStart == "";
    }));
    ASSERT_TRUE(ClickUntil({route.pin, route.play}, [&] { return save.Mentions("WhatIsQuestPassed"); }));
    ASSERT_TRUE(ClickUntil({route.first.point}, [&] { return save.Mentions("FirstSingleItemPassed"); }));
    ASSERT_TRUE(route.first.IsFoundIn(save.Progress()));
    ASSERT_FALSE(route.second.IsFoundIn(save.Progress()));

    display.Xdotool({"windowsize", "--sync", window, std::to_string(kResized.x), std::to_string(kResized.y)});
    const Vec2 bar = (Vec2(kResized) - kResizedPicture) / 2.f;
    ASSERT_TRUE(ClickUntil({bar + route.second.point * kResizedPicture / Vec2(kWindowSize)},
                           [&] { return route.second.IsFoundIn(save.Progress()); }));
  }
  display.Close(window);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), Not(HasSubstr(" error: ")));

  playtest::DriverOptions options;
  options.launch.dataDir = data.Path();
  Player back(options);
  back.StartStoryEpisode();
  EXPECT_TRUE(route.first.IsFoundIn(back.Progress()));
  EXPECT_TRUE(route.second.IsFoundIn(back.Progress()));
  EXPECT_THAT(back.Errors(), IsEmpty());
}

}  // namespace
