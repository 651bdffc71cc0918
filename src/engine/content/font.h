#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/content/sprite.h"
#include "runtime/json.h"

namespace engine {

struct Atlas;

/// The game's typeface, baked in white. Every length is in ems: multiply by the text's size.
class Font {
 public:
  struct Glyph {
    float advance = 0;
    /// Null for a blank. Their pivot is the pen on the baseline; they live as long as the font.
    const Sprite* fill = nullptr;
    /// The same shape grown by `OutlineWidth()`, to be drawn behind the fills.
    const Sprite* outline = nullptr;
  };

  /// Throws when the metrics are unsound or lack the question mark.
  Font(const runtime::JsonReader& metrics, std::shared_ptr<const Atlas> atlas);

  /// The question mark stands in for a character that was not baked.
  const Glyph& GlyphOf(char32_t character) const;
  /// What to add to the advance of `left`.
  float Kerning(char32_t left, char32_t right) const;

  float Ascent() const { return _ascent; }
  /// Positive: how far a line reaches below its baseline.
  float Descent() const { return _descent; }
  float LineHeight() const { return _ascent + _descent; }
  /// The height of capitals and digits, by which a line looks centred.
  float CapHeight() const { return _capHeight; }
  float OutlineWidth() const { return _outlineWidth; }

 private:
  std::shared_ptr<const Atlas> _atlas;
  std::unordered_map<char32_t, Glyph> _glyphs;
  std::map<std::pair<char32_t, char32_t>, float> _kerning;
  float _ascent;
  float _descent;
  float _capHeight;
  float _outlineWidth;
};

}  // namespace engine
