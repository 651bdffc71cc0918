/*
 * Renders a score to finished audio. PlayPart mixes a part's notes into one mono track, Place
 * spreads that track or a call over the channels, and Perform then applies reverb, the ending and
 * the loudness to the whole mix, in that order.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace content::sound {
namespace {

Samples PlayPart(const Part& part) {
  Samples played;
  std::map<std::pair<int, size_t>, Samples> known;  // A part repeats few notes many times.
  for (const Note& note : part.notes) {
    // Keyed by frames, so lengths that differ only by rounding share one rendering; strength is
    // left to the mixing.
    Samples& samples = known[{note.key, FramesIn(note.length)}];
    if (samples.empty()) samples = PlayNote(*part.instrument, note.key, note.length);
    MixInto(played, samples, FramesIn(note.start), note.strength);
  }
  return played;
}

void Place(Audio& audio, const Samples& samples, size_t start, float level, float pan) {
  // The squares of the two gains add up to 2 at any pan, which keeps the power even. Mono has pan
  // 0 throughout, hence a gain of 1.
  MixInto(audio.channels[0], samples, start, level * std::sqrt(1 - pan));
  if (audio.channels.size() == 2) MixInto(audio.channels[1], samples, start, level * std::sqrt(1 + pan));
}

}  // namespace

Audio Perform(const Score& score) {
  const bool stereo = std::ranges::any_of(score.parts, [](const Part& part) { return part.pan != 0; });
  Audio audio{std::vector<Samples>(stereo ? 2 : 1)};
  for (const Part& part : score.parts) Place(audio, PlayPart(part), 0, part.level, part.pan);
  for (const Call& call : score.calls) Place(audio, Utter(call), FramesIn(call.start), 1, 0);

  // Before the ending is dealt with, so that the reverb is folded or trimmed with the rest.
  if (score.reverb > 0) AddReverb(audio, score.reverb);
  if (score.loopSeconds) {
    FoldIntoLoop(audio, FramesIn(*score.loopSeconds));
  } else {
    TrimTail(audio);
  }
  Normalize(audio, score.loudness);
  return audio;
}

}  // namespace content::sound
