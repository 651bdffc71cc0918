#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sound/audio.h"
#include "content/sound/call.h"
#include "content/sound/instruments.h"

namespace content::sound {

struct Note {
  double start = 0;   ///< Seconds.
  double length = 0;  ///< Seconds.
  int key = 0;        ///< Semitones, 60 being middle C.
  float strength = 1;
};

struct Part {
  const Instrument* instrument = nullptr;
  float level = 1;
  float pan = 0;  ///< -1 is left, 1 right.
  std::vector<Note> notes;
};

/// Everything that makes one clip, be it a tune, an effect or a spoken line.
struct Score {
  std::vector<std::string> labels;
  float loudness = -22;  ///< See `Loudness`.
  float reverb = 0;
  std::optional<double> loopSeconds;
  std::vector<Part> parts;
  std::vector<Call> calls;
};

/// Stereo when a part is panned, otherwise mono.
Audio Perform(const Score& score);

}  // namespace content::sound
