#include "playtest/game_probes.h"

#include "engine/engine.h"

namespace playtest {

void ProbeGame(engine::Engine&, GameState&) {}

std::string IdOf(engine::Component&) { return {}; }

}  // namespace playtest
