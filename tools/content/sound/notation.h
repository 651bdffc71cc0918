#pragma once

#include <array>
#include <string_view>

namespace content::sound {

// These throw on text they cannot read.

double ReadNumber(std::string_view text);

/// "C4" is 60; "F#5" and "Bb3" are sharp and flat.
int ReadKey(std::string_view text);

/// A chord by its symbol: "C", "F#m", "G7", "Am7", "Fmaj7", "Dsus".
class Chord {
 public:
  explicit Chord(std::string_view symbol);

  /// The key of degree 1, 3, 5 or 7 of the chord (8, 10, 12 and 14 lie an octave higher, and so on), with the
  /// root in the octave from `lowestRoot` up. In a chord without a seventh, 7 is the octave.
  int Key(int degree, int lowestRoot) const;

 private:
  int _root = 0;
  std::array<int, 4> _intervals{};
};

}  // namespace content::sound
