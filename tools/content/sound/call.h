#pragma once

#include <string>
#include <vector>

#include "content/sound/audio.h"

namespace content::sound {

/// One breath of a voice: an animal's cry, a whistle or a spoken syllable.
/// The curves are spread evenly over its length.
struct Call {
  double start = 0;                ///< Seconds.
  double length = 0;               ///< Seconds.
  std::vector<double> pitch{440};  ///< Hertz.
  std::vector<double> level{1};
  /// The shapes the mouth passes through, from "aeiou" and "m" for closed lips. Empty for a pure whistle.
  std::string mouth;
  double throat = 1;       ///< Scales the mouth's resonances: above 1 for a smaller creature.
  double rasp = 0;         ///< 0 to 1: the share of breath in the voice.
  double flutterRate = 0;  ///< Hertz.
  double flutterDepth =
      0;  ///< 0 to 1: how far each flutter dips the level; it shakes the pitch a little too.
};

/// Throws on a mouth shape it does not know.
void CheckMouth(const std::string& mouth);

/// The call alone, without the silence before its start.
Samples Utter(const Call& call);

}  // namespace content::sound
