#pragma once

#include <string_view>

#include "content/sound/score.h"

namespace content::sound {

/// How a character sounds.
struct Voice {
  double pitch = 200;  ///< Hertz.
  double throat = 1;   ///< As in `Call`.
  double pace = 7;     ///< Syllables a second.
  double quaver = 0;   ///< As `Call::flutterDepth`.
};

/// What an emotion does to a voice.
struct Mood {
  double lift = 0;   ///< Semitones above the voice's pitch.
  double range = 2;  ///< Semitones by which syllables wander.
  double slope = 0;  ///< Semitones gained from the first syllable to the last.
  double pace = 1;   ///< Times the voice's.
};

/// A short wordless murmur that follows the vowels, pauses and punctuation of the beginning of `text`.
Score Speak(std::string_view text, const Voice& voice, const Mood& mood);

}  // namespace content::sound
