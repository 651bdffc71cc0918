/*
 * Passes a visual's colour, under one name, to whoever lists its settings.
 */
#include "engine/draw/visual.h"

#include "engine/scene/settings.h"

namespace engine {

void Tinted::Describe(Settings& setting) { setting("Color", _color); }

}  // namespace engine
