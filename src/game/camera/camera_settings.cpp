/*
 * Derives the zoom limits: the minimum is fixed, while the maximum is worked out afresh at each
 * call from the episode's size, the screen's aspect and the bottom panel's share.
 */
#include "game/camera/camera_settings.h"

#include <algorithm>

#include "game/camera/episode_size.h"

namespace game::camera {
namespace {

constexpr float kMinCameraSize = 5;

}  // namespace

float CameraSettings::MinCameraSize() const { return kMinCameraSize; }

float CameraSettings::MaxCameraSize() const {
  return std::min(MaxCameraSizeByWidth(), MaxCameraSizeByHeight());
}

float CameraSettings::MaxCameraSizeByWidth() const {
  return EpisodeStaticUtils::EpisodeStandardSize.x / 2 / _screen.Aspect();
}

// With a bottom share of 0.2 this is 18.46 / 0.8 = 23.075; the share must stay below 1.
float CameraSettings::MaxCameraSizeByHeight() const {
  return EpisodeStaticUtils::EpisodeStandardSize.y / 2 /
         (1 - _hud.BottomHudPanelWithUnsafeAreaHeightPercentage());
}

}  // namespace game::camera
