#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <mutex>
#include <string>

#include "content/base/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name for it

namespace content {

/// A typeface at one size, unhinted. Lengths are in pixels. SDL_ttf keeps shared state, so only
/// one exists at a time: a second waits for the first to end.
class Typeface {
 public:
  Typeface(const std::filesystem::path& file, int pixelsPerEm);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  bool Has(char32_t character) const;
  /// The top-left corner of the glyph's ink, from the pen on the baseline; y points up.
  glm::ivec2 InkCorner(char32_t character) const;
  int Ascent() const;
  /// Positive: how far the line reaches below the baseline.
  int Descent() const;
  /// The width of the text as it is set, kerning included.
  int Measure(const std::string& utf8) const;
  /// One line, in white.
  Bitmap Draw(const std::string& utf8) const;

 private:
  std::unique_lock<std::mutex> _turn;
  _TTF_Font* _font = nullptr;
};

}  // namespace content
