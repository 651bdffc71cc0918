/*
 * Makes a murmur out of text. OpeningSyllables reduces the beginning of the text to a few vowels
 * with the character before each and the punctuation after it. Speak then turns each syllable into
 * one Call, placed after the last, whose pitch comes from the voice, the mood, the letters and the
 * Inflection of its punctuation. The same text, voice and mood give the same score.
 */
#include "content/sound/speech.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace content::sound {
namespace {

constexpr size_t kFewestSyllables = 5;
constexpr size_t kMostSyllables = 10;
constexpr float kLoudness = -23;
constexpr double kQuaverRate = 6.5;

struct Syllable {
  char vowel = 'a';
  char onset = ' ';  ///< The character before the vowel.
  char ending = 0;   ///< The punctuation that follows, if any.
};

/// The syllables up to the first sentence end that leaves enough of them.
std::vector<Syllable> OpeningSyllables(std::string_view text) {
  std::vector<Syllable> syllables;
  const auto isVowel = [](char letter) {
    return std::string_view("aeiouy").find(letter) != std::string_view::npos;
  };
  char previous = ' ';
  for (const char character : text) {
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    // A run of vowels is one syllable, begun by its first: "you" gives a single 'i'.
    if (isVowel(letter) && !isVowel(previous)) {
      // Stops at the start of a syllable too many rather than after the last one, so that the
      // tenth can still receive its punctuation.
      if (syllables.size() == kMostSyllables) break;
      syllables.push_back({.vowel = letter == 'y' ? 'i' : letter, .onset = previous});
    } else if (!syllables.empty() && std::string_view(",.:!?").find(letter) != std::string_view::npos) {
      syllables.back().ending = letter;
      // In "Hey, you there. Go" the full stop comes after four syllables, so reading goes on. A
      // comma never ends it.
      if (letter != ',' && syllables.size() >= kFewestSyllables) break;
    }
    previous = letter;
  }
  // Text without vowels still gets one hummed syllable, so the result is never empty.
  if (syllables.empty()) syllables.push_back({.vowel = 'm'});
  if (syllables.back().ending == 0) syllables.back().ending = '.';
  return syllables;
}

/// Semitones in the middle and at the end of a syllable, from its beginning.
std::pair<double, double> Inflection(char ending) {
  switch (ending) {
    case '?':
      return {0.5, 5};
    case '!':
      return {3, -0.5};
    case '.':
      return {-0.5, -3};
    // Commas, colons and syllables with no punctuation.
    default:
      return {0.6, -0.3};
  }
}

}  // namespace

Score Speak(std::string_view text, const Voice& voice, const Mood& mood) {
  Score score{.loudness = kLoudness, .reverb = 0.06f};
  const std::vector<Syllable> syllables = OpeningSyllables(text);
  // Seconds per syllable, so neither pace may be zero: 7 a second gives about 0.14.
  const double beat = 1 / (voice.pace * mood.pace);
  double time = 0;
  for (size_t i = 0; i < syllables.size(); ++i) {
    const Syllable& syllable = syllables[i];
    // From -1 to 1. The letters choose it, so a word keeps its tune wherever it stands.
    const double stress = (static_cast<unsigned char>(syllable.onset) * 3 + syllable.vowel) % 5 / 2.0 - 1;
    const double progress = static_cast<double>(i) / static_cast<double>(syllables.size());
    const double base = mood.lift + mood.range * stress + mood.slope * progress;
    // Twelve semitones double the frequency. With a base of 0, a question at 200 Hz ends 5
    // semitones up, near 267 Hz.
    const auto hertz = [&](double semitones) { return voice.pitch * std::exp2((base + semitones) / 12); };
    const auto [middle, end] = Inflection(syllable.ending);
    // A syllable before punctuation is drawn out to 1.9 beats and, with the rest added below,
    // takes 2.5. Others last 0.8 to 1.2 beats by stress.
    const double length = beat * (syllable.ending != 0 ? 1.9 : 1 + 0.2 * stress);
    score.calls.push_back({.start = time,
                           .length = length,
                           .pitch = {hertz(0), hertz(middle), hertz(end)},
                           .level = {0.7, 0.9 + 0.1 * stress, 0.8, 0.5},
                           .mouth = {stress > 0 ? 'u' : 'm', syllable.vowel, syllable.vowel, 'm'},
                           .throat = voice.throat,
                           .rasp = 0.03,
                           .flutterRate = kQuaverRate,
                           .flutterDepth = voice.quaver});
    time += length + (syllable.ending != 0 ? beat * 0.6 : 0);
  }
  return score;
}

}  // namespace content::sound
