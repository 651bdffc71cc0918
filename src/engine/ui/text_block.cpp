/*
 * Measures each character once along one endless line, then breaks that line as often as wanted.
 * SetText stores where each piece starts, kerning included, so a stretch's width is a mere
 * subtraction and BreakLines need not ask the font again.
 */
#include "engine/ui/text_block.h"

#include <algorithm>

#include "engine/content/content_store.h"
#include "engine/content/font.h"
#include "runtime/log.h"

namespace engine {
namespace {

constexpr float kIconHeight = 1.15f;
/// A rectangle fitted to a text must not wrap it over a rounding error.
constexpr float kWidthSlack = 1e-3f;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n'; }

bool AllowsBreakAfter(char32_t code) { return IsBlank(code) || code == U'-' || code == U'–' || code == U'—'; }

}  // namespace

TextBlock::TextBlock(std::string_view text, ContentStore& content) : _font(content.LoadFont()) {
  SetText(text, content);
}

void TextBlock::SetText(std::string_view text, ContentStore& content) {
  ParseRichText(text, _characters);
  _pieces.clear();
  float pen = 0;
  for (const RichCharacter& character : _characters) {
    if (!_pieces.empty()) pen += _font->Kerning(_pieces.back().code, character.code);
    Piece& piece = _pieces.emplace_back();
    piece.code = character.code;
    piece.x = pen;
    piece.color = character.color;
    if (character.sprite.empty()) {
      const Font::Glyph& glyph = _font->GlyphOf(IsBlank(character.code) ? U' ' : character.code);
      piece.advance = glyph.advance;
      piece.fill = glyph.fill;
      piece.outline = glyph.outline;
    } else {
      runtime::LogFailures([&] { piece.icon = content.LoadSprite("ui/" + character.sprite); });
      // A sprite twice as wide as high advances by 1.15 * 2 = 2.3 ems; without an icon the advance
      // stays 0.
      if (piece.icon) piece.advance = kIconHeight * piece.icon->size.x / piece.icon->size.y;
    }
    pen += piece.advance;
  }
}

Bounds TextBlock::IconBounds(const Piece& piece) const {
  return Bounds::Around(Vec2(piece.advance, _font->CapHeight()) / 2.f, {piece.advance, kIconHeight});
}

float TextBlock::WidthOf(size_t begin, size_t end) const {
  return begin == end ? 0 : _pieces[end - 1].x + _pieces[end - 1].advance - _pieces[begin].x;
}

// Gives the first piece of the next line, which lies past `begin`, so BreakLines always moves on.
// With pieces of 1 em and a width of 4, "ab cd" exceeds it at the d and breaks after the blank, at
// 3. A blank does not trigger a break by its own width.
size_t TextBlock::NextLineAfter(size_t begin, float width, bool splitWords) const {
  size_t lastBreak = begin;
  for (size_t i = begin; i < _pieces.size(); ++i) {
    const char32_t code = _pieces[i].code;
    if (code == U'\n') return i + 1;
    if (!IsBlank(code) && WidthOf(begin, i + 1) > width + kWidthSlack) {
      if (lastBreak > begin) return lastBreak;
      // A line keeps at least one piece, however narrow it is.
      if (splitWords && i > begin) return i;
    }
    if (AllowsBreakAfter(code)) lastBreak = i + 1;
  }
  return _pieces.size();
}

void TextBlock::BreakLines(float width, bool splitWords, std::vector<Line>& lines) const {
  lines.clear();
  // Two line feeds in a row give an empty line of width 0, but a feed that ends the text opens no
  // further line.
  for (size_t begin = 0; begin < _pieces.size();) {
    const size_t next = NextLineAfter(begin, width, splitWords);
    size_t end = next;
    while (end > begin && IsBlank(_pieces[end - 1].code)) --end;
    lines.push_back({begin, end, WidthOf(begin, end)});
    begin = next;
  }
}

Vec2 TextBlock::SizeOf(std::span<const Line> lines, float lineSpacing) const {
  if (lines.empty()) return Vec2(0);
  // Spacing applies between lines, not to the first: three lines at 1.2 are 3.4 line heights.
  return {std::ranges::max(lines, {}, &Line::width).width,
          _font->LineHeight() * (1 + lineSpacing * static_cast<float>(lines.size() - 1))};
}

}  // namespace engine
