#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/math.h"
#include "engine/ui/rich_text.h"

namespace engine {

class ContentStore;
class Font;

/// A rich text measured in the game's typeface, ready to be broken into lines. Lengths are in ems.
class TextBlock {
 public:
  /// A character or an inline sprite.
  struct Piece {
    char32_t code = 0;
    /// Of the pen, were the whole text one line.
    float x = 0;
    float advance = 0;
    std::optional<Color> color;
    const Sprite* fill = nullptr;
    const Sprite* outline = nullptr;
    SpritePtr icon;
  };
  /// Pieces `begin` to `end`, without the blanks at its end.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  /// A sprite tag names a sprite of the atlas "ui"; one that does not is logged and left blank.
  TextBlock(std::string_view text, ContentStore& content);
  /// Reuses its memory, so that a ticking clock allocates nothing.
  void SetText(std::string_view text, ContentStore& content);

  const Font& GetFont() const { return *_font; }
  std::span<const Piece> Pieces() const { return _pieces; }
  /// Where an inline sprite is drawn, from its pen.
  Bounds IconBounds(const Piece& piece) const;

  /// Breaks at line feeds, and at blanks or after hyphens where `width` is exceeded. A word that is
  /// wider on its own is split when `splitWords` is set, and sticks out otherwise.
  void BreakLines(float width, bool splitWords, std::vector<Line>& lines) const;
  Vec2 SizeOf(std::span<const Line> lines, float lineSpacing) const;

 private:
  float WidthOf(size_t begin, size_t end) const;
  size_t NextLineAfter(size_t begin, float width, bool splitWords) const;

  std::shared_ptr<const Font> _font;
  std::vector<RichCharacter> _characters;
  std::vector<Piece> _pieces;
};

}  // namespace engine
