#pragma once

#include <string>

#include "content/sound/audio.h"

namespace content::sound {

/// The bytes of an Ogg Vorbis file of exactly the same length in frames; equal sounds give equal bytes.
std::string EncodeOgg(const Audio& audio);

}  // namespace content::sound
