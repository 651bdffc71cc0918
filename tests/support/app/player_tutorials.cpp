/*
 * Plays along with whatever tutorial is active: it looks up the overlay's views in the running
 * scenes, picks one gesture from what is visible, and performs it. FollowTutorial makes that
 * single gesture, while AttendToTutorial wraps it for callers that want tutorials handled along
 * the way. Nothing is remembered between calls, so each decision rests on the screen as it is at
 * that moment.
 */
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/collections/window_collections.h"
#include "game/lobby/window_episode_start.h"
#include "game/tutorials/overlay/overlay.h"
#include "support/app/player.h"

// How the player reads the tutorials' overlay.
namespace support {
namespace {

using namespace engine;
using namespace game;

/// Null unless one is on the screen.
template <class T>
T* Shown(Player& player) {
  return player.GetEngine().Scenes().Find<T>();
}

}  // namespace

bool Player::IsInTutorial() { return Get<tutorials::ITutorialViewRootController>().IsActive(); }

std::optional<Vec2> Player::TutorialFingertip() {
  const auto* hand = Shown<tutorials::TutorialHandView>(*this);
  if (!hand) return std::nullopt;
  return playtest::RectOf(GetEngine(), *hand->GetNode().Find("Touch")).Center();
}

bool Player::FollowTutorial() {
  if (!IsInTutorial()) return false;
  const auto* hand = Shown<tutorials::TutorialHandView>(*this);
  const auto* startWindow = Shown<lobby::WindowEpisodeStart>(*this);
  auto* collectionsButton = Shown<collections::ButtonCollections>(*this);
  const bool hasText = Shown<tutorials::DescriptionView>(*this) ||
                       (startWindow && startWindow->TextTutorial->GetNode().IsActive());

  // A pinch or mouse hint is tested before the plain hand, whose fingertip would otherwise be
  // tapped. Text comes last, so the picture's centre is tapped only when nothing more specific is
  // pointed at.
  if (hand && (hand->GetNode().Find("Pinch")->IsActive() || hand->GetNode().Find("Mouse")->IsActive()))
    ZoomIn();
  else if (hand)
    Tap(*TutorialFingertip());
  else if (collectionsButton && collectionsButton->GetNode().GetComponent<Canvas>())
    Tap(collectionsButton->GetNode());
  else if (hasText)
    Tap(PictureCentre());
  else
    return false;
  return true;
}

bool Player::IsShownTheRoad() {
  return IsInTutorial() && IsIn("LobbySceneState") && TutorialFingertip() &&
         !Shown<collections::WindowCollections>(*this);
}

bool Player::AttendToTutorial() {
  if (!IsInTutorial() || IsShownTheRoad()) return false;
  FollowTutorial();
  // Asked again because the gesture itself may have ended the tutorial, and a collections window
  // can then still be open.
  if (!IsInTutorial() && Shown<collections::WindowCollections>(*this)) TapInWindow("Close");
  return true;
}

}  // namespace support
