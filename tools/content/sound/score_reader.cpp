/*
 * Reads a score line by line into a Score. ReadScore splits each line into words and hands them to
 * one ScoreReader, whose state carries over: tempo and bar length hold for the lines after them,
 * notes go to the latest part, and a pattern needs its chords already read. Positions are counted
 * in beats and turned into seconds as each note is stored. Finish checks what can be judged only
 * once all lines are in, and gives up the score.
 */
#include "content/sound/score_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "content/sound/notation.h"

namespace content::sound {
namespace {

using Words = std::span<const std::string>;

/// Beats closer than this are the same moment.
constexpr double kTolerance = 1e-6;

// Empty pieces are dropped, so "200,,300" gives two and an empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);)
    if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

const std::string& Argument(Words words, size_t index) {
  if (index >= words.size()) throw std::runtime_error("a value is missing");
  return words[index];
}

// Both bounds are allowed. ReadNumber has already refused NaN, which would slip through these
// comparisons.
double NumberIn(const std::string& word, double least, double most) {
  const double number = ReadNumber(word);
  if (number < least || number > most)
    throw std::runtime_error(fmt::format("{} is not between {} and {}", word, least, most));
  return number;
}

std::vector<double> ReadCurve(const std::string& word, double least, double most) {
  std::vector<double> points;
  for (const std::string& point : Split(word, ',')) points.push_back(NumberIn(point, least, most));
  if (points.empty()) throw std::runtime_error("a curve has no points");
  return points;
}

Call ReadCall(Words words) {
  Call call{.start = NumberIn(Argument(words, 0), 0, 60), .length = NumberIn(Argument(words, 1), 0.01, 10)};
  // After start and length come pairs of name and value. A name without a value fails in Argument,
  // and a repeated name replaces the earlier value.
  for (size_t i = 2; i < words.size(); i += 2) {
    const std::string& name = words[i];
    const std::string& value = Argument(words, i + 1);
    if (name == "pitch") {
      call.pitch = ReadCurve(value, 10, 10000);
    } else if (name == "level") {
      call.level = ReadCurve(value, 0, 10);
    } else if (name == "mouth") {
      CheckMouth(value);
      call.mouth = value;
    } else if (name == "throat") {
      call.throat = NumberIn(value, 0.3, 3);
    } else if (name == "rasp") {
      call.rasp = NumberIn(value, 0, 1);
    } else if (name == "flutter") {
      call.flutterRate = NumberIn(value, 0, 200);
    } else if (name == "depth") {
      call.flutterDepth = NumberIn(value, 0, 1);
    } else {
      throw std::runtime_error(fmt::format("a call has no \"{}\"", name));
    }
  }
  return call;
}

/// A word such as "C4+E4:2": what sounds together, and for how many beats. "-" is a rest.
struct Step {
  std::vector<std::string> tones;
  double beats = 1;

  explicit Step(const std::string& word) {
    const size_t colon = word.find(':');
    // Without a colon the step lasts one beat. The lower bound keeps each step moving forward,
    // which the loop in ReadPattern relies on to end.
    if (colon != std::string::npos) beats = NumberIn(word.substr(colon + 1), 0.01, 1000);
    // A rest keeps its beats but has no tones: "-:2" is two beats of silence.
    if (const std::string names = word.substr(0, colon); names != "-") tones = Split(names, '+');
  }
};

class ScoreReader {
 public:
  void ReadLine(const std::string& keyword, Words words) {
    if (keyword == "labels") {
      _score.labels.assign(words.begin(), words.end());
    } else if (keyword == "loudness") {
      _score.loudness = static_cast<float>(NumberIn(Argument(words, 0), -60, 0));
    } else if (keyword == "reverb") {
      _score.reverb = static_cast<float>(NumberIn(Argument(words, 0), 0, 2));
    } else if (keyword == "tempo") {
      // Seconds per beat, so 120 gives 0.5. Notes already read keep the times they were given.
      _beatSeconds = 60 / NumberIn(Argument(words, 0), 10, 2000);
    } else if (keyword == "bar") {
      _barBeats = NumberIn(Argument(words, 0), 1, 32);
    } else if (keyword == "loop") {
      _loops = true;
    } else if (keyword == "chords") {
      ReadChords(words);
    } else if (keyword == "part") {
      StartPart(words);
    } else if (keyword == "notes") {
      ReadNotes(words);
    } else if (keyword == "pattern") {
      ReadPattern(words);
    } else if (keyword == "call") {
      _score.calls.push_back(ReadCall(words));
    } else {
      throw std::runtime_error(fmt::format("unknown keyword \"{}\"", keyword));
    }
  }

  // The reader is spent afterwards, as the score is moved out.
  Score Finish() {
    if (_score.calls.empty() &&
        std::ranges::all_of(_score.parts, [](const Part& part) { return part.notes.empty(); }))
      throw std::runtime_error("the score has nothing to play");
    // Left until now so that the `loop` line may stand anywhere. The parts may be shorter than the
    // chords but not longer; rests count towards their length.
    if (_loops) {
      if (_chords.empty()) throw std::runtime_error("a loop needs chords, which give its length");
      if (_longestPart > _chordBeats + kTolerance)
        throw std::runtime_error("a part is longer than the loop's chords");
      _score.loopSeconds = _chordBeats * _beatSeconds;
    }
    return std::move(_score);
  }

 private:
  /// Each word is a bar, shared evenly by the chords that commas join.
  void ReadChords(Words bars) {
    for (const std::string& bar : bars) {
      const std::vector<std::string> symbols = Split(bar, ',');
      for (const std::string& symbol : symbols) {
        // _chordBeats is both the length so far and the start of the next chord. With four beats
        // to the bar, "C,G" puts C at 0 and G at 2, and the next bar begins at 4.
        _chords.emplace(_chordBeats, Chord(symbol));
        _chordBeats += _barBeats / static_cast<double>(symbols.size());
      }
    }
  }

  void StartPart(Words words) {
    _score.parts.push_back({.instrument = &FindInstrument(Argument(words, 0)),
                            .level = static_cast<float>(NumberIn(Argument(words, 1), 0, 10)),
                            .pan = words.size() > 2 ? static_cast<float>(NumberIn(words[2], -1, 1)) : 0});
    // Each part starts again from the beginning of the score, so parts sound together.
    _beat = 0;
  }

  void ReadNotes(Words words) {
    for (const std::string& word : words) {
      if (word != "|") {
        Play(Step(word), ReadKey);
      } else if (!IsOn(_barBeats)) {
        throw std::runtime_error(
            fmt::format("a bar line falls inside bar {}", std::floor(_beat / _barBeats) + 1));
      }
    }
  }

  void ReadPattern(Words words) {
    // Counted from where the part has got to, so patterns and notes can follow one another.
    const double end = _beat + NumberIn(Argument(words, 0), 1, 1000) * _barBeats;
    const int lowestRoot = ReadKey(Argument(words, 1));
    // Without steps _beat would never advance and the loop below would not end.
    if (words.size() < 3) throw std::runtime_error("the pattern has no steps");
    // Also ensures that there is a chord to find below, since a pattern lasts at least one bar.
    if (end > _chordBeats + kTolerance) throw std::runtime_error("the pattern outlasts the chords");
    while (_beat < end - kTolerance) {
      for (const std::string& word : words.subspan(2)) {
        // The chord sounding now is the last that begins at or before this beat. The tolerance
        // lets a step that falls a rounding error short of a change still take the new chord.
        const Chord& chord = std::prev(_chords.upper_bound(_beat + kTolerance))->second;
        Play(Step(word), [&](const std::string& degree) {
          return chord.Key(static_cast<int>(NumberIn(degree, 1, 29)), lowestRoot);
        });
      }
    }
    // The steps are always played to the end of their list, so a pass can run over: three one-beat
    // steps over a bar of four reach beat 6 and fail here.
    if (_beat > end + kTolerance) throw std::runtime_error("the pattern does not fill its bars evenly");
  }

  void Play(const Step& step, const auto& keyOf) {
    constexpr double kStrumSeconds = 0.012;
    if (_score.parts.empty()) throw std::runtime_error("notes need a part before them");
    // A player leans on the bar's first beat and passes lightly between beats.
    const float strength = IsOn(_barBeats) ? 1.f : IsOn(1) ? 0.86f : 0.74f;
    double start = _beat * _beatSeconds;
    // The tones of a step start 12 ms apart, as when strummed: three begin at 0, 0.012 and 0.024
    // seconds after the beat. The next step is not delayed, since _beat moves on by the written
    // beats.
    for (const std::string& tone : step.tones) {
      _score.parts.back().notes.push_back({start, step.beats * _beatSeconds, keyOf(tone), strength});
      start += kStrumSeconds;
    }
    _beat += step.beats;
    _longestPart = std::max(_longestPart, _beat);
  }

  // std::remainder measures to the nearest multiple, on either side, so 3.9999999 counts as on a
  // bar of 4, where fmod would give almost 4.
  bool IsOn(double beats) const { return std::abs(std::remainder(_beat, beats)) < kTolerance; }

  Score _score;
  bool _loops = false;
  double _beatSeconds = 1;
  double _barBeats = 4;
  std::map<double, Chord> _chords;  ///< By the beat on which each begins.
  // Total beats of the chords read so far.
  double _chordBeats = 0;
  double _beat = 0;  ///< Where the current part has got to.
  // The furthest beat that any part has reached, as _beat starts over with each.
  double _longestPart = 0;
};

}  // namespace

Score ReadScore(const std::string& text) {
  ScoreReader reader;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and comments are counted too, so that the number in an error matches the text.
    ++number;
    std::istringstream stream(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      reader.ReadLine(words[0], Words(words).subspan(1));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return reader.Finish();
}

}  // namespace content::sound
