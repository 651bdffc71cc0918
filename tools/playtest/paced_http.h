#pragma once

#include <memory>

#include "engine/ports/http.h"

namespace playtest {

/// A real client under a virtual clock. While a request is under way each poll takes a frame of real time,
/// so that the game does not outrun the server.
std::unique_ptr<engine::IHttpClient> MakePacedHttp(std::unique_ptr<engine::IHttpClient> real,
                                                   double frameSeconds);

}  // namespace playtest
