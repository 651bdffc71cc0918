/*
 * Synthesises one call frame by frame. A phase that advances with the pitch curve drives a sine
 * and, when the call has a mouth, a sawtooth blended with noise that passes through three
 * resonators. The mouth's shape moves along its letters while the level curve, the flutter and an
 * envelope set the volume. Mouth must be moved once before it shapes sound, because it starts
 * closed and untuned.
 */
#include "content/sound/call.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string_view>

namespace content::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kAttack = 0.015;
constexpr double kRelease = 0.04;
constexpr double kFlutterBend = 0.07;
// The mouth is retuned about every 0.7 ms, which spares the sines and curves for the frames
// between.
constexpr size_t kControlFrames = 32;

constexpr size_t kFormants = 3;
constexpr std::array<double, kFormants> kFormantLevels{1, 0.55, 0.16};
constexpr std::array<double, kFormants> kFormantWidths{130, 170, 260};

struct MouthShape {
  std::array<double, kFormants> formants;  ///< Hertz.
  double openness;
};

// A letter's place here is its index in kShapes, so both must keep the same order.
constexpr std::string_view kShapeLetters = "aeioum";
constexpr std::array<MouthShape, kShapeLetters.size()> kShapes{{{{750, 1200, 2600}, 1},
                                                                {{520, 1800, 2500}, 0.9},
                                                                {{320, 2200, 2900}, 0.75},
                                                                {{500, 850, 2500}, 0.9},
                                                                {{340, 750, 2300}, 0.75},
                                                                {{250, 1000, 2200}, 0.2}}};

/// The curve through evenly spaced `points`, at `progress` from 0 to 1.
double CurveAt(const std::vector<double>& points, double progress) {
  const double position = progress * static_cast<double>(points.size() - 1);
  const auto index = static_cast<size_t>(position);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)],
                   position - std::floor(position));
}

/// A band-pass filter that may be retuned while it rings.
class Resonator {
 public:
  // Leaves the filter's state alone, so the sound runs on without a click.
  void Tune(double frequency, double width) {
    _step = 2 * std::sin(std::numbers::pi * frequency / kSampleRate);
    _damping = width / frequency;
  }

  double Filter(double input) {
    _low += _step * _band;
    // Uses the low value just updated, not the previous one; the order of these two lines is part
    // of the filter.
    _band += _step * (input - _low - _damping * _band);
    // The resonance raises its centre frequency by 1 / _damping, so this brings the gain there
    // back to 1 whatever the width.
    return _band * _damping;
  }

 private:
  double _step = 0;
  double _damping = 1;
  double _low = 0;
  double _band = 0;
};

/// Colours the buzz of the vocal cords with the resonances of a moving mouth.
class Mouth {
 public:
  explicit Mouth(const Call& call) : _throat(call.throat) {
    for (const char letter : call.mouth) {
      // An unknown letter makes `at` throw; CheckMouth reports the same mistake in clearer words.
      const MouthShape& shape = kShapes.at(kShapeLetters.find(letter));
      _opennessCurve.push_back(shape.openness);
      for (size_t i = 0; i < kFormants; ++i) _formantCurves[i].push_back(shape.formants[i]);
    }
  }

  void MoveTo(double progress) {
    _openness = CurveAt(_opennessCurve, progress);
    for (size_t i = 0; i < kFormants; ++i)
      _resonators[i].Tune(CurveAt(_formantCurves[i], progress) * _throat, kFormantWidths[i] * _throat);
  }

  double Shape(double buzz) {
    double sum = 0;
    for (size_t i = 0; i < kFormants; ++i) sum += _resonators[i].Filter(buzz) * kFormantLevels[i];
    return sum * _openness;
  }

 private:
  double _throat;
  double _openness = 0;
  std::vector<double> _opennessCurve;
  std::array<std::vector<double>, kFormants> _formantCurves;
  std::array<Resonator, kFormants> _resonators;
};

/// A sawtooth whose jump is rounded over two frames, which keeps it from aliasing.
double Sawtooth(double phase, double step) {
  const double ramp = 1 - 2 * phase;
  if (phase < step) return ramp - std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp + std::pow(1 - (1 - phase) / step, 2);
  return ramp;
}

double Envelope(double time, double length) {
  const double edge =
      std::min({1.0, time / std::min(kAttack, length / 3), (length - time) / std::min(kRelease, length / 2)});
  return edge * edge * (3 - 2 * edge);
}

}  // namespace

void CheckMouth(const std::string& mouth) {
  if (mouth.find_first_not_of(kShapeLetters) != std::string::npos)
    throw std::runtime_error(
        fmt::format("the mouth \"{}\" may hold only the letters {}", mouth, kShapeLetters));
}

Samples Utter(const Call& call) {
  constexpr double kWhistleLevel = 0.4;
  constexpr double kChestLevel = 0.13;
  Samples samples(FramesIn(call.length));
  Mouth mouth(call);
  // Seeding from the start frame repeats the same breath on each build, yet varies it between
  // calls that start at different frames.
  std::minstd_rand noise(1 + FramesIn(call.start));  // The standard fixes this engine's sequence.
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double progress = time / call.length;
    const double flutter = call.flutterDepth * std::cos(kTurn * call.flutterRate * time);
    const double step = CurveAt(call.pitch, progress) * (1 + kFlutterBend * flutter) / kSampleRate;
    // The phase is summed up instead of computed from the time, so a change of pitch bends the
    // wave without a jump.
    phase = std::fmod(phase + step, 1.0);

    const double fundamental = std::sin(kTurn * phase);
    double sample = fundamental * kWhistleLevel;
    if (!call.mouth.empty()) {
      // Frame 0 passes this test, so the mouth is tuned before its first sample.
      if (i % kControlFrames == 0) mouth.MoveTo(progress);
      // Breath comes in a puff with each opening of the cords.
      const double breath =
          (2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1) * 4 * (1 - phase);
      sample = mouth.Shape(std::lerp(Sawtooth(phase, step), breath, call.rasp)) + fundamental * kChestLevel;
    }
    // The factor runs from 1 at the top of a flutter to 1 - flutterDepth at the bottom: a depth of
    // 0.6 dips to 0.4.
    const double level = CurveAt(call.level, progress) * (1 - (call.flutterDepth - flutter) / 2);
    samples[i] = static_cast<float>(sample * level * Envelope(time, call.length));
  }
  return samples;
}

}  // namespace content::sound
