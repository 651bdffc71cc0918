#pragma once

#include <string>

#include "support/app/player.h"

// What the abuse tests share.
namespace abuse {

/// The number in that environment variable, by which a longer or another run is chosen.
int Setting(const char* variable, int otherwise);

/// The saved document as the running game would write it now, and as it is stored.
std::string LiveDocument(engine::Engine& engine);
std::string StoredDocument(playtest::Driver& game);

/// From wherever the game stands, as a sensible player would: closes what is open, and finishes the episode
/// in play, else the next one of the story, else, without the coins for its season, a standard one.
void FinishNextEpisode(support::Player& player);

}  // namespace abuse
