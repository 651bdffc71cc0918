/*
 * Plays notes by adding up decaying sine waves. FindInstrument looks a name up in a fixed table,
 * and PlayNote adds one oscillator for each partial below a frequency limit, then shapes the sum
 * with the instrument's attack and release. Vibrato is worked out in blocks, the oscillators frame
 * by frame.
 */
#include "content/sound/instruments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace content::sound {

/// A sum of sine waves under one envelope.
struct Instrument {
  struct Partial {
    double ratio;  ///< To the note's frequency.
    double level;
    double decay;  ///< Nepers a second; 0 sustains.
  };

  std::string_view name;
  double attack;   ///< Seconds.
  double release;  ///< Seconds.
  double vibrato;  ///< A share of the frequency.
  std::vector<Partial> partials;
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Partials from here up are left out, well below half the sample rate. At 4186 Hz a second partial
// still sounds but a third does not.
constexpr double kHighestFrequency = 9000;
constexpr double kVibratoRate = 5;
// Seconds over which the vibrato grows to its full depth, so a note starts steady.
constexpr double kVibratoOnset = 0.5;
/// How often the vibrato retunes an oscillator.
constexpr size_t kControlFrames = 64;

const std::vector<Instrument>& Instruments() {
  // Built on first use and kept until the program ends, so references to its entries stay valid.
  // Close ratios such as 1 and 1.002 beat slowly against each other, 0.88 times a second at 440
  // Hz.
  static const std::vector<Instrument> instruments{
      {"musicbox", 0.002, 1.2, 0, {{1, 1, 2.4}, {2, 0.14, 4}, {3, 0.04, 7}, {6.27, 0.05, 22}}},
      {"celesta", 0.005, 1.0, 0, {{1, 0.8, 1.9}, {1.002, 0.2, 1.5}, {2, 0.2, 3.5}, {4, 0.07, 9}}},
      {"marimba", 0.003, 0.4, 0, {{1, 1, 5}, {2, 0.05, 9}, {4, 0.2, 20}, {9.9, 0.03, 55}}},
      {"steelpan",
       0.008,
       0.5,
       0,
       {{1, 0.8, 3.5}, {2, 0.35, 4}, {2.008, 0.15, 4}, {3, 0.14, 7}, {4.01, 0.05, 10}}},
      {"harp", 0.004, 0.9, 0, {{1, 1, 2.6}, {2, 0.35, 4}, {3, 0.14, 6}, {4, 0.05, 9}, {5, 0.02, 13}}},
      {"guitar",
       0.004,
       0.25,
       0,
       {{1, 0.8, 3}, {2, 0.5, 4}, {3, 0.28, 6}, {4, 0.12, 9}, {6, 0.06, 14}, {7, 0.03, 20}}},
      {"bass", 0.01, 0.15, 0, {{1, 0.8, 1.8}, {2, 0.5, 2.6}, {3, 0.2, 4}, {4, 0.08, 7}}},
      {"flute", 0.06, 0.14, 0.004, {{1, 0.6, 0.25}, {2, 0.13, 0.5}, {3, 0.05, 0.8}, {4, 0.01, 1}}},
      {"clarinet",
       0.05,
       0.12,
       0.002,
       {{1, 0.55, 0.25}, {2, 0.03, 0.3}, {3, 0.2, 0.5}, {5, 0.06, 0.8}, {7, 0.015, 1}}},
      {"strings",
       0.45,
       0.6,
       0.002,
       {{0.998, 0.3, 0}, {1.002, 0.2, 0}, {1.997, 0.13, 0}, {3.004, 0.06, 0}, {4, 0.02, 0}}},
      {"woodblock", 0.001, 0.08, 0, {{1, 1, 55}, {1.58, 0.3, 80}, {2.7, 0.14, 130}}},
  };
  return instruments;
}

/// The oscillator is a point that turns about the origin and sinks towards it, which spares a sine for each
/// frame.
void AddPartial(Samples& note, double frequency, const Instrument::Partial& partial, double vibrato) {
  // The output is y, so starting on the x axis begins the sine at zero, without a click.
  double x = partial.level;
  double y = 0;
  for (size_t block = 0; block < note.size(); block += kControlFrames) {
    const double time = static_cast<double>(block) / kSampleRate;
    const double bend = vibrato * std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * kVibratoRate * time);
    // One multiplication by this number turns the point by a frame's angle and shrinks it by a
    // frame's decay. A decay of 2.4 leaves about 9 % after a second.
    const auto step =
        std::polar(std::exp(-partial.decay / kSampleRate), kTurn * frequency * (1 + bend) / kSampleRate);
    for (size_t i = block; i < std::min(block + kControlFrames, note.size()); ++i) {
      note[i] += static_cast<float>(y);
      // The next line still needs the old x, so the new one waits in a variable.
      const double nextX = x * step.real() - y * step.imag();
      y = x * step.imag() + y * step.real();
      x = nextX;
    }
    // Stops about 100 dB below full scale, where the rest of the partial would not be heard. One
    // with a decay of 0 runs to the end of the note.
    if (std::abs(x) + std::abs(y) < 1e-5) return;
  }
}

}  // namespace

const Instrument& FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(Instruments(), name, &Instrument::name);
  if (found == Instruments().end()) throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
  return *found;
}

Samples PlayNote(const Instrument& instrument, int key, double seconds) {
  // Twelve keys make an octave and key 69 is 440 Hz, so key 81 gives 880.
  const double frequency = 440 * std::exp2((key - 69) / 12.0);
  // The release comes on top of the asked length: one second of musicbox takes 2.2 s.
  Samples note(FramesIn(seconds + instrument.release));
  for (const auto& partial : instrument.partials)
    if (frequency * partial.ratio < kHighestFrequency)
      AddPartial(note, frequency * partial.ratio, partial, instrument.vibrato);

  const auto attack = static_cast<float>(FramesIn(instrument.attack));
  const auto release = static_cast<float>(FramesIn(instrument.release));
  for (size_t i = 0; i < note.size(); ++i) {
    const float rise = std::min(1.f, static_cast<float>(i) / attack);
    // Stays at 1 until the release begins, then falls in a line towards 0. It is squared below, so
    // the level drops quickly at first and flattens out at the end.
    const float fall = std::min(1.f, static_cast<float>(note.size() - i) / release);
    note[i] *= rise * fall * fall;
  }
  return note;
}

}  // namespace content::sound
