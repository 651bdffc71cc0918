/*
 * Plays a saved game into an episode at one screen size and records what the player's screen
 * covers there. The constructor stores the safe area and the visible HUD images in world units
 * relative to the camera. CanShow and Shows can then try other camera positions by arithmetic
 * alone, without moving the real camera.
 */
#include "content/player_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "game/camera/camera_clamp.h"
#include "game/camera/hud_facade.h"

namespace content_check {
namespace {

using namespace engine;
using namespace game;

/// Until the clock has been introduced and stands in its place.
constexpr double kSettlingSeconds = 5;
/// Across the screen, for the places on it at which a thing is tried.
constexpr int kSteps = 8;

support::SavedGame BeforeATimedEpisode() {
  using enum rewards::BoosterType;
  return {.story = "3",
          .seasons = {{.id = "Spring", .standardEpisode = 5}},
          .boosters = {{Hint}, {Magnet, 10, 1}, {Compass, 10, 1}}};
}

}  // namespace

PlayerView::PlayerView(const Screen& screen)
    : _player(std::make_unique<support::Player>(BeforeATimedEpisode())),
      _name(fmt::format("{}x{}", screen.size.x, screen.size.y)) {
  // Set before the episode starts, so that the camera and the HUD settle for this screen.
  _player->GetEngine().GetScreen() = screen;
  _player->StartEpisode("StandardEpisodePinView", "Spring");
  _player->Wait(kSettlingSeconds);

  const auto& cameras = _player->Get<camera::ICamerasProvider>();
  _startPosition = cameras.MainCamera().GetNode().Position();
  // Reads from right to left: pixels become world positions, then the camera's position is taken
  // off.
  const Affine fromScreen =
      Affine{.origin = -_startPosition} * cameras.MainCamera().WorldToScreen().Inverse();
  // HUD positions pass through pixels, the one space both cameras share.
  const Affine fromHud = fromScreen * cameras.HudCamera().WorldToScreen();
  _screen = fromScreen.Box(screen.SafeArea());

  const Node& hud = _player->Get<camera::HudFacade>().GetNode();
  // The length along x, in the world, of one canvas unit.
  _worldPerCanvasUnit = (fromHud * hud.ToWorld()).x.x;
  for (const Image* image : hud.GetComponentsInChildren<Image>())
    if (image->Alpha() > 0) _hud.push_back(fromHud.Box(image->GetNode().Rect().WorldBounds()));
}

bool PlayerView::CanShow(const Bounds& box) const {
  const auto& clamp = _player->Get<camera::ICameraClamp>();
  // Tries 49 places, from 1/8 to 7/8 of the safe area each way; row 4 and column 4 put the box in
  // the middle. The clamp may move the camera off the wanted position, so Shows tests the position
  // it returns.
  for (int row = 1; row < kSteps; ++row)
    for (int column = 1; column < kSteps; ++column)
      if (Shows(box, clamp.ClampCamera(box.Center() - _screen.At(Vec2(column, row) / Vec2(kSteps)))))
        return true;
  return false;
}

bool PlayerView::Shows(const Bounds& box, Vec2 cameraPosition) const {
  // Shifts the box into the camera-relative space in which _screen and _hud are kept.
  const Bounds seen{box.min - cameraPosition, box.max - cameraPosition};
  return _screen.Contains(seen.min) && _screen.Contains(seen.max) &&
         std::ranges::none_of(_hud, [&](const Bounds& part) { return part.Overlaps(seen); });
}

std::vector<PlayerView> CommonViews() {
  std::vector<PlayerView> views;
  views.emplace_back(Screen{.size = {1080, 1920}});
  views.emplace_back(Screen{.size = {1080, 2400}, .unsafeLow = {0, 70}, .unsafeHigh = {0, 130}});
  views.emplace_back(Screen{.size = {1536, 2048}});
  return views;
}

}  // namespace content_check
