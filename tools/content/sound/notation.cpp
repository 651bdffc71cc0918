/*
 * Turns the text of numbers, notes and chords into values, and throws when a text does not fit.
 * ReadKey and the Chord constructor both let TakeNoteName eat the front of a view, then judge what
 * remains: an octave digit or a kind of chord. A Chord holds just a root and four intervals, and
 * Key later sets them at a pitch.
 */
#include "content/sound/notation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace content::sound {
namespace {

constexpr int kOctave = 12;

/// Takes a note's letter and accidental off the front of `text`; gives its semitones above C.
int TakeNoteName(std::string_view& text) {
  // A letter's index here is its semitones above C, the blanks being the black keys: D is at 2, F
  // at 5, B at 11.
  constexpr std::string_view kLetters = "C D EF G A B";
  const size_t letter = text.empty() ? std::string_view::npos : kLetters.find(text.front());
  if (letter == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" names no note", text));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

}  // namespace

double ReadNumber(std::string_view text) {
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last || !std::isfinite(number))
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  return number;
}

int ReadKey(std::string_view text) {
  std::string_view octave = text;
  const int name = TakeNoteName(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
    throw std::runtime_error(fmt::format("the note \"{}\" needs an octave from 0 to 8", text));
  // "Bb3" is (3 + 1) * 12 + 10 = 58.
  return (octave[0] - '0' + 1) * kOctave + name;
}

Chord::Chord(std::string_view symbol) {
  static const std::map<std::string_view, std::array<int, 4>> kinds{
      {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 12}}};
  std::string_view kind = symbol;
  _root = TakeNoteName(kind);
  if (!kinds.contains(kind)) throw std::runtime_error(fmt::format("unknown chord \"{}\"", symbol));
  _intervals = kinds.at(kind);
}

int Chord::Key(int degree, int lowestRoot) const {
  constexpr int kScaleSteps = 7;
  // Degree 10 gives step 9 % 7 = 2, so the second interval, raised by 9 / 7 = 1 octave.
  const int step = (degree - 1) % kScaleSteps;
  if (degree < 1 || step % 2 != 0)
    throw std::runtime_error(fmt::format("degree {} is not in a chord", degree));
  // A negative difference leaves a negative remainder, hence the added octave: root 7 over 60
  // gives -53, -5, then 7, so 67.
  const int root = lowestRoot + ((_root - lowestRoot) % kOctave + kOctave) % kOctave;
  return root + _intervals.at(step / 2) + (degree - 1) / kScaleSteps * kOctave;
}

}  // namespace content::sound
