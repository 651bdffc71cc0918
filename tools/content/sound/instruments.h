#pragma once

#include <string_view>

#include "content/sound/audio.h"

namespace content::sound {

struct Instrument;

/// Throws when there is none of that name.
const Instrument& FindInstrument(std::string_view name);

/// One note, held for `seconds` and then left to fade. `key` counts semitones, 60 being middle C.
Samples PlayNote(const Instrument& instrument, int key, double seconds);

}  // namespace content::sound
