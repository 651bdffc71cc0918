/*
 * Lays out and paints a label from two caches: the measured block, which follows the text, and the
 * fit, which belongs to one size of rectangle. Drawing and bounds both pass through Fitted, which
 * breaks the lines again when that size has changed or Invalidate has dropped the fit. The block
 * counts in ems and the label in canvas units, so Break divides and multiplies by the font size.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/content/font.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kFitSlack = 0.1f;
// Break divides by the font size, so it must stay above zero.
constexpr float kSmallestSize = 1e-3f;
/// In ems: the outline is drawn a second time this much lower, which gives the letters a lip.
constexpr float kOutlineDrop = 0.05f;
/// In ems: how far outlines and accents may reach beyond the lines.
constexpr float kInkOverhang = 0.25f;

}  // namespace

void Text::Describe(Settings& setting) {
  Tinted::Describe(setting);
  setting("Text", _text);
  setting("Size", _fontSize);
  setting("MinSize", _minSize);
  setting("Alignment", _alignment);
  setting("Wrap", _wrap);
  setting("LineSpacing", _lineSpacing);
  setting("Outline", _outline);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // Without a block there is nothing to refill yet; Block builds it from the text on first use.
  if (_block) _block->SetText(_text, GetEngine().Content());
  Invalidate();
}

std::string Text::PlainText() const { return WithoutTags(_text); }

void Text::SetFontSize(float size) {
  if (size != std::exchange(_fontSize, size)) Invalidate();
}

void Text::Invalidate() {
  _fit.room.reset();
  GetNode().InvalidateLayout();
}

int Text::CharacterCount() const { return static_cast<int>(Block().Pieces().size()); }

// The wish itself is stored unclamped, so that kAllCharacters still means all after a longer text
// is set.
int Text::VisibleCharacters() const { return std::clamp(_visibleCharacters, 0, CharacterCount()); }

Bounds Text::Area() const {
  const RectTransform* rect = GetNode().FindRect();
  return rect ? rect->LocalBounds() : Bounds();
}

const TextBlock& Text::Block() const {
  if (!_block) _block.emplace(_text, GetEngine().Content());
  return *_block;
}

void Text::Break(Fit& fit, float width, float fontSize, bool splitWords) const {
  fit.fontSize = std::max(fontSize, kSmallestSize);
  // 480 units at a size of 48 are 10 ems. A width of zero counts as no limit.
  Block().BreakLines(_wrap && width > 0 ? width / fit.fontSize : kUnlimited, splitWords, fit.lines);
  fit.size = Block().SizeOf(fit.lines, _lineSpacing) * fit.fontSize;
}

const Text::Fit& Text::Fitted() const {
  const Vec2 room = Area().Size();
  if (_fit.room == room) return _fit;
  const float least = std::max(std::min(_minSize.value_or(_fontSize), _fontSize), kSmallestSize);
  // From 48 with a MinSize of 40 the tries are 48, 46.08, 44.24, 42.47, 40.77 and then 40. Words
  // are split on the last try alone, so shrinking comes before splitting; without a MinSize the
  // first try is the last.
  for (float size = _fontSize;; size *= kShrinkStep) {
    const bool lastTry = size <= least;
    Break(_fit, room.x, std::max(size, least), lastTry);
    if (lastTry || (_fit.size.x <= room.x + kFitSlack && _fit.size.y <= room.y + kFitSlack)) break;
  }
  _fit.room = room;
  return _fit;
}

float Text::PreferredSize(Axis axis) const {
  // Measuring borrows the memory of the fitted lines.
  _fit.room.reset();
  // The height depends on the width that the rectangle has now, so the width must be settled
  // first.
  Break(_fit, axis == kHorizontal ? kUnlimited : Area().Size().x, _fontSize, true);
  return _fit.size[axis];
}

Bounds Text::TextBounds() const {
  const Bounds area = Area();
  const Vec2 size = Fitted().size;
  const Vec2 share = ShareBefore(_alignment);
  // The vertical share counts from the top while y points up, hence 1 - share.y. Lines too big for
  // the area leave a negative rest and stick out by the same shares.
  const Vec2 min = area.min + (area.Size() - size) * Vec2(share.x, 1 - share.y);
  return {min, min + size};
}

Bounds Text::LocalBounds() const {
  const Bounds lines = TextBounds();
  return {lines.min - kInkOverhang * _fontSize, lines.max + kInkOverhang * _fontSize};
}

template <class Visit>
void Text::ForEachVisible(Visit visit) const {
  // Has to come first: it brings the block and the fit up to date, and both are read directly from
  // here on.
  const Bounds bounds = TextBounds();
  const Font& font = _block->GetFont();
  const auto pieces = _block->Pieces();
  const auto visible = static_cast<size_t>(VisibleCharacters());
  const float em = _fit.fontSize;
  // Capitals stand in the middle of their line.
  float baseline = bounds.max.y - (font.LineHeight() + font.CapHeight()) / 2 * em;
  for (const TextBlock::Line& line : _fit.lines) {
    const float left = bounds.min.x + (_fit.size.x - line.width * em) * ShareBefore(_alignment).x;
    for (size_t i = line.begin; i < std::min(line.end, visible); ++i)
      visit(pieces[i], Vec2(left + (pieces[i].x - pieces[line.begin].x) * em, baseline));
    baseline -= font.LineHeight() * _lineSpacing * em;
  }
}

void Text::Draw(Painter& painter) const {
  const float em = Fitted().fontSize;
  const float pixelsPerEm = painter.PixelsPerUnit() * em;
  const auto faded = [this](Color color) { return color.WithAlpha(color.a * Alpha()); };
  const auto placed = [em](const Bounds& ems, Vec2 pen) {
    return Bounds{pen + ems.min * em, pen + ems.max * em};
  };
  const auto drawGlyph = [&](const Sprite* glyph, Vec2 pen, Color color) {
    if (glyph)
      painter.Quad(glyph->texture.get(), placed(glyph->LocalBounds(), pen), glyph->LevelFor(pixelsPerEm).uv,
                   color);
  };

  // All outlines go down before the first fill, or a letter's outline could cover its neighbour's
  // face.
  if (_outline) {
    ForEachVisible([&](const TextBlock::Piece& piece, Vec2 pen) {
      drawGlyph(piece.outline, pen - Vec2(0, kOutlineDrop * em), faded(*_outline));
      drawGlyph(piece.outline, pen, faded(*_outline));
    });
  }
  ForEachVisible([&](const TextBlock::Piece& piece, Vec2 pen) {
    if (piece.icon)
      painter.Draw(*piece.icon, placed(_block->IconBounds(piece), pen), faded(Color::White()));
    else
      drawGlyph(piece.fill, pen, piece.color ? faded(*piece.color) : GetColor());
  });
}

}  // namespace engine
