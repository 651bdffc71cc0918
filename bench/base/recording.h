#pragma once

#include <SDL2/SDL.h>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

/// What the game drew in one frame, in SDL's own terms, so that the floor can draw it again.
/// A recording is a file of these.
struct RecordedFrame {
  struct Call {
    /// Empty for plain colours.
    std::string textureFile;
    /// Empty for none.
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  void Write(std::ostream& stream) const;
  /// False at the end of the recording.
  bool Read(std::istream& stream);

  std::vector<Call> calls;
};

}  // namespace bench
