#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"
#include "support/app/saved_game.h"

namespace game::episode {
class TappableView;
}

namespace game::progress {
struct EpisodeItemsUserModel;
struct GameProgressUserModel;
}  // namespace game::progress

namespace support {

/// Plays the whole game as a person would. It may look at anything, but acts by pointer input alone.
/// Whatever it cannot do in good time throws an error that says what was on the screen.
class Player : public playtest::Driver {
 public:
  /// A new player.
  explicit Player(playtest::DriverOptions options = {});
  /// One who comes back to `saved`.
  explicit Player(const SavedGame& saved, playtest::DriverOptions options = {});

  /// While set, it gets past dialogues and tutorials by itself whenever it waits for something else.
  bool attentive = true;

  /// Runs frames until `done`; `what` names that in the error.
  void WaitFor(std::string_view what, const std::function<bool()>& done, double maxSeconds = 30);
  /// These three wait until it is there and takes touches; the first two, until no window is open.
  void WaitForLobby();
  void WaitForEpisode();
  void WaitForWindow(std::string_view className);

  /// Lets the time pass in a few long frames, which costs far less than `Wait`.
  void Idle(double seconds);

  /// Taps the first node with that component, and that ID if one is given, as soon as a tap reaches it.
  /// What stands on the map it first brings into view.
  void TapOn(std::string_view className, std::string_view id = {});
  /// Taps the node of that name in the top window.
  void TapInWindow(std::string_view nodeName);
  /// The same for a node at hand.
  void TapWhenReached(const runtime::Ref<engine::Node>& node);
  /// Drags the map until a point of the main camera's world is as near the middle as it will come.
  void PanTo(engine::Vec2 worldPoint);
  /// By wheel or by pinch, as the device allows.
  void ZoomIn();

  /// From the lobby, through a pin and the start window, into the episode.
  void StartEpisode(std::string_view pinClass, std::string_view season = {});
  void StartStoryEpisode() { StartEpisode("NarrativeEpisodePinView"); }
  /// From the lobby, through the season's lock and its window, until its pins stand.
  void BuySeason(std::string_view season);
  /// From the lobby to the lobby: takes the reward of every collection that is complete.
  void ClaimCollections();

  /// Finds the nearest item, opening a producer first when none lies in the open.
  void FindItem();
  void FindAllItems();
  /// Taps the nearest producer that still holds an item, and does not wait for the release.
  void OpenProducer();
  /// Through the episode's end window, once that has opened.
  void LeaveEndWindow();
  /// Through the button of the episode's HUD.
  void GoBackToLobby();
  /// From the lobby to the lobby.
  void PlayStoryEpisode();

  /// Does what the tutorial on the screen asks for now: taps where its hand does, zooms, or taps to go on.
  /// False when none asks for anything.
  bool FollowTutorial();
  /// Where the tutorial's hand touches the picture, while it is shown.
  std::optional<engine::Vec2> TutorialFingertip();

  bool IsIn(std::string_view stateName);
  bool IsInDialogue();
  bool IsInTutorial();
  /// Whether a visible label contains `text`.
  bool Reads(std::string_view text);
  int Coins();
  /// Their IDs.
  std::vector<std::string> ClaimedCollections();
  game::progress::GameProgressUserModel& Progress();
  /// Those of the episode in play.
  game::progress::EpisodeItemsUserModel& Items();

 private:
  /// Takes one step through whatever stands in the way. False when nothing does.
  bool AttendToInterruption();
  bool AttendToTutorial();
  /// A hand in the lobby points the way that `StartStoryEpisode` or `BuySeason` takes anyway, and is left
  /// for them to follow.
  bool IsShownTheRoad();

  bool IsFreeIn(std::string_view stateName);
  std::string DescribeScreen();
  engine::Vec2 PictureCentre();
  engine::Vec2 PicturePointOf(engine::Vec2 worldPoint);
  bool IsMapAt(engine::Vec2 point);
  /// None when no point of the map can be touched.
  std::optional<engine::Vec2> FreePointOnMap();
  /// Pans and zooms until a tap reaches the item or producer, and taps it until that `hasWorked`.
  void TapInEpisode(const runtime::Ref<game::episode::TappableView>& view,
                    const std::function<bool()>& hasWorked);
};

}  // namespace support
