/*
 * Works on whole clips in memory: mixing, reverb, looping, trimming and levelling. Each function
 * changes its clip in place or measures it, and the ones that change the length give the channels
 * the same new length. Reverb lengthens a clip, so folding into a loop or trimming belongs after
 * it, and Normalize relies on both Peak and Loudness.
 */
#include "content/sound/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace content::sound {
namespace {

/// Leaves room for the encoder's overshoot and for a second sound on top.
constexpr float kPeakCeiling = 0.7f;

// Both the time an echo takes to fall by 60 dB and the length of the tail that AddReverb appends.
constexpr double kReverbSeconds = 1.6;
// The share of the previous value kept in the low-pass, which makes treble die sooner than bass on
// each trip round a line.
constexpr float kReverbDamping = 0.45f;
/// Primes, so that the echoes of different lines rarely coincide.
constexpr std::array<size_t, 8> kEchoFrames{1123, 1277, 1429, 1559, 1697, 1831, 1979, 2129};
constexpr std::array<size_t, 4> kDiffusionFrames{569, 431, 313, 199};
// Makes the second channel's lines longer than the first's, so that the two sides do not echo
// alike.
constexpr size_t kStereoSpreadFrames = 26;

/// An all-pass filter: smears each echo in time without colouring it.
void Diffuse(Samples& samples, size_t delay) {
  constexpr float kFeedback = 0.6f;
  Samples line(delay);
  size_t at = 0;
  for (float& sample : samples) {
    // The old value must be read before its slot is overwritten. A single pulse of 1 comes out as
    // -0.6 at once and 0.64 one delay later.
    const float delayed = line[at];
    line[at] = sample + delayed * kFeedback;
    sample = delayed - line[at] * kFeedback;
    if (++at == delay) at = 0;
  }
}

Samples Reverberation(const Samples& dry, size_t spread) {
  Samples wet(dry.size());
  for (const size_t frames : kEchoFrames) {
    Samples line(frames + spread);
    // A longer line goes round less often, so it must lose more each time for the lines to fade
    // together: about 0.896 a trip for 1123 frames and 0.812 for 2129.
    const auto feedback =
        static_cast<float>(std::pow(0.001, static_cast<double>(line.size()) / kSampleRate / kReverbSeconds));
    float damped = 0;
    size_t at = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      damped = std::lerp(line[at], damped, kReverbDamping);
      wet[i] += damped / kEchoFrames.size();
      line[at] = dry[i] + damped * feedback;
      if (++at == line.size()) at = 0;
    }
  }
  for (const size_t frames : kDiffusionFrames) Diffuse(wet, frames + spread);
  return wet;
}

}  // namespace

// Needs a time of zero or more, as the count is unsigned.
size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

void MixInto(Samples& target, const Samples& source, size_t start, float gain) {
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void AddReverb(Audio& audio, float amount) {
  size_t spread = 0;
  for (Samples& channel : audio.channels) {
    // The reverb is as long as its input, so the silence must be there first to hold the tail.
    channel.resize(channel.size() + FramesIn(kReverbSeconds));
    MixInto(channel, Reverberation(channel, spread), 0, amount);
    spread += kStereoSpreadFrames;
  }
}

void FoldIntoLoop(Audio& audio, size_t frames) {
  for (Samples& channel : audio.channels) {
    // The remainder wraps a tail longer than the loop several times: with 100 frames, frame 250
    // lands on 50. `frames` must be above zero.
    for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    channel.resize(frames);
  }
}

void TrimTail(Audio& audio) {
  // About 54 dB below the peak. In a silent clip no sample exceeds it, which leaves just the short
  // fade.
  const float inaudible = Peak(audio) * 0.002f;
  size_t frames = 0;
  for (const Samples& channel : audio.channels) {
    const auto last =
        std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > inaudible; });
    frames = std::max(frames, static_cast<size_t>(channel.rend() - last));
  }
  const size_t fade = FramesIn(0.01);
  for (Samples& channel : audio.channels) {
    channel.resize(frames + fade);
    for (size_t i = 0; i < fade; ++i)
      channel[frames + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
  }
}

float Loudness(const Audio& audio) {
  constexpr size_t kBlock = kSampleRate / 20;
  constexpr double kFaint = 0.01;  // 20 dB below the loudest block
  // The extra block takes the frames left over after the last full one.
  std::vector<double> power(audio.Frames() / kBlock + 1);
  for (const Samples& channel : audio.channels)
    for (size_t i = 0; i < channel.size(); ++i) power[i / kBlock] += channel[i] * channel[i];
  const double gate = std::ranges::max(power) * kFaint;
  // The loudest block passes its own gate, so something is left to average. For silence the result
  // is minus infinity.
  std::erase_if(power, [gate](double block) { return block < gate; });
  const auto samples = static_cast<double>(power.size() * kBlock * audio.channels.size());
  return static_cast<float>(10 * std::log10(std::accumulate(power.begin(), power.end(), 0.0) / samples));
}

float Peak(const Audio& audio) {
  float peak = 0;
  for (const Samples& channel : audio.channels)
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Normalize(Audio& audio, float loudness) {
  const float peak = Peak(audio);
  // Silence has no finite loudness to correct, and the ceiling would be divided by zero.
  if (peak == 0) return;
  // Going from -20 to -14 dB asks for a gain near 2, but a peak of 0.5 allows 0.7 / 0.5 = 1.4, and
  // the smaller one wins.
  const float gain = std::min(std::pow(10.f, (loudness - Loudness(audio)) / 20), kPeakCeiling / peak);
  for (Samples& channel : audio.channels)
    for (float& sample : channel) sample *= gain;
}

}  // namespace content::sound
