#pragma once

#include <cstddef>
#include <vector>

namespace content::sound {

inline constexpr int kSampleRate = 44100;

/// One channel; full scale is 1.
using Samples = std::vector<float>;

/// One or two channels of equal length.
struct Audio {
  std::vector<Samples> channels;

  size_t Frames() const { return channels.front().size(); }
};

size_t FramesIn(double seconds);

/// Adds `source` times `gain` to `target` from frame `start` on, lengthening `target` as needed.
void MixInto(Samples& target, const Samples& source, size_t start, float gain);

/// Adds the echo of a small hall, and the time it takes to die away. `amount` is its level beside the dry
/// sound.
void AddReverb(Audio& audio, float amount);

/// Cuts to `frames` and lays what rang on past the end over the start, so that the clip repeats without a
/// seam.
void FoldIntoLoop(Audio& audio, size_t frames);

/// Drops the inaudible end and fades the last moment out.
void TrimTail(Audio& audio);

/// The RMS level in dB below full scale, leaving out pauses and faint tails.
float Loudness(const Audio& audio);
float Peak(const Audio& audio);

/// Scales to the given loudness, or to less where the peaks would come too near full scale.
void Normalize(Audio& audio, float loudness);

}  // namespace content::sound
