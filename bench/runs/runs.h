#pragma once

#include <filesystem>

// Each is a process's whole life, and ends by reporting its figures.
namespace bench {

/// The engine alone, without a window: 1,200 sprites under a panning camera.
void RunSprites();

/// A new player's start, up to the lobby's first frame, which it records.
void RunLaunch(const std::filesystem::path& recording);
/// The lobby in a window that is then taken off the screen.
void RunMinimised();

/// The busiest episode, zoomed out: the way in, standing still, panning (which it records), and its finds.
void RunEpisode(const std::filesystem::path& recording);
/// Panning over that episode as it is, and with ten of each prop, without rasterising.
void RunCrowd();
/// From the lobby into that episode and back, again and again.
void RunRoundTrips();

}  // namespace bench
