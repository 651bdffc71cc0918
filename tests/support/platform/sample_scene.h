#pragma once

#include "engine/engine.h"

namespace support {

/// Starts a fresh engine on a scene from data: 600 props, and a HUD with the label "Taps: 0" and the button
/// "Count". A tap on the button counts, plays the clip "tap", and is kept in the preference "Taps".
/// A second button, "Covered", lies under a panel.
void StartSampleScene(engine::Engine& engine);

}  // namespace support
