#pragma once

#include <string>
#include <vector>

#include "support/engine/engine_rig.h"

namespace support {

/// The components and services of windows/, on a rig that has the core and asset services.
void InstallWindows(EngineRig& rig);

/// Runs frames until any window that is opening, closing or replacing another has come to rest.
void SettleWindows(EngineRig& rig);
/// The class names of the open windows, lowest first.
std::vector<std::string> OpenWindowNames(EngineRig& rig);
/// A node of the top window, such as "Close"; "." is the window. Throws when there is none.
engine::Node& WindowNode(EngineRig& rig, const std::string& path);

/// The labels that show at and below `root`, as a player reads them, in the order of the tree.
std::vector<std::string> ShownTexts(const engine::Node& root);
/// What a player would frown at below `root`: a picture off the screen (unless it scrolls), a text that
/// sticks out of its place, a button too small for a thumb. Empty when all is well.
std::vector<std::string> LayoutFaults(EngineRig& rig, const engine::Node& root);

inline constexpr engine::Vec2 kScreenSizes[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {540, 960}};

}  // namespace support
