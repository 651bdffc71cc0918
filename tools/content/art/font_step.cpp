/*
 * Turns a typeface into sprites and text metrics. Each character with ink is drawn once, then made
 * into a filled sprite and an outlined one, which are packed together on one page. The metrics
 * come from a second, larger instance of the same typeface and are stored in ems, so they do not
 * depend on the size of the sprites. Typeface instances exclude each other, so drawing has to end
 * before measuring starts.
 */
#include "content/art/font_step.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "content/art/levels.h"
#include "content/art/page.h"
#include "content/art/typeface.h"
#include "content/base/parallel.h"

namespace content {
namespace {

constexpr int kPixelsPerEm = 192;
/// Metrics are measured at this size, where whole pixels are precise enough.
constexpr int kMeasuringPixelsPerEm = 1000;
// In measuring pixels, so pairs that shift by less than 0.003 em are left out of the table.
constexpr int kLeastKerning = 3;
constexpr double kOutlineEms = 0.075;
/// Clear texels round the ink, which the smaller levels need for their soft edge.
constexpr int kMargin = 8;

bool IsLatin1Extra(char32_t character) { return character >= 0xA1 && character <= 0xFF; }

// Candidates are listed generously and then cut down to what the typeface provides. The soft
// hyphen is dropped even when provided.
std::u32string Repertoire(const Typeface& typeface) {
  constexpr char32_t kSoftHyphen = 0xAD;
  std::u32string characters;
  for (char32_t c = ' '; c <= '~'; ++c) characters += c;
  for (char32_t c = 0xA0; c <= 0xFF; ++c) characters += c;
  characters += U"–—‘’“”•…€−∞";
  std::erase_if(characters, [&](char32_t c) { return c == kSoftHyphen || !typeface.Has(c); });
  return characters;
}

/// For the basic multilingual plane.
std::string Utf8(char32_t c) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (c < 0x80) return {byte(c)};
  // Six low bits go in the last byte and the rest in the lead byte: U+00E9 becomes C3 A9.
  if (c < 0x800) return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
  return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
}

// Widths are taken from text as it is set, so an advance is what a character adds between the
// bars. A character without ink, such as the space, still gets its advance here though it gets no
// sprite.
Json Measure(const Typeface& typeface, const std::u32string& characters) {
  // Between two bars, so that ink overhanging the first or last advance does not count.
  const int bars = typeface.Measure("||");
  const auto width = [&](const std::string& text) { return typeface.Measure('|' + text + '|') - bars; };
  const auto ems = [](int pixels) { return static_cast<double>(pixels) / kMeasuringPixelsPerEm; };

  // Keyed by code point, so both tables come out in ascending order.
  std::map<char32_t, int> advances;
  for (const char32_t c : characters) advances[c] = width(Utf8(c));
  Json metrics = {{"ascent", ems(typeface.Ascent())},
                  {"descent", ems(typeface.Descent())},
                  {"capHeight", ems(typeface.InkCorner('H').y)},
                  {"outline", kOutlineEms},
                  {"advances", Json::array()},
                  {"kerning", Json::array()}};
  for (const auto& [left, leftAdvance] : advances) {
    metrics["advances"].push_back({static_cast<int>(left), ems(leftAdvance)});
    for (const auto& [right, rightAdvance] : advances) {
      // What is left of the pair's width once both advances are taken away. A pair 1240 wide with
      // advances of 650 and 610 has a kerning of -20, stored as -0.02 em.
      const int kerning = width(Utf8(left) + Utf8(right)) - leftAdvance - rightAdvance;
      if (std::abs(kerning) >= kLeastKerning)
        metrics["kerning"].push_back({static_cast<int>(left), static_cast<int>(right), ems(kerning)});
    }
  }
  return metrics;
}

struct Ink {
  char32_t character = 0;
  Bitmap bitmap;
  /// Of the bitmap's top left, from the pen; y points up.
  glm::ivec2 corner{};
};

// Trims the drawn line to the smallest box that holds every texel with any alpha. The bounds start
// inside out, so the first inked texel sets both.
std::optional<Ink> DrawInk(const Typeface& typeface, char32_t character) {
  const Bitmap line = typeface.Draw(Utf8(character));
  glm::ivec2 low(line.width, line.height);
  glm::ivec2 high(-1);
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.At(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // No texel had ink, so `high` never left -1; the caller then makes no sprite.
  if (high.x < 0) return std::nullopt;
  // The bounds are inclusive, hence the + 1.
  return Ink{character, line.Cut(low.x, low.y, high.x - low.x + 1, high.y - low.y + 1),
             typeface.InkCorner(character)};
}

Ink WithMargin(const Ink& ink, int margin) {
  // The cut starts outside the bitmap on every side. The corner moves left and, as y points up,
  // its y grows by the margin.
  return {ink.character,
          ink.bitmap.Cut(-margin, -margin, ink.bitmap.width + 2 * margin, ink.bitmap.height + 2 * margin),
          ink.corner + glm::ivec2(-margin, margin)};
}

/// Stamps a soft-edged disc on every inked texel; partial cover makes the disc that much smaller.
Ink Outlined(const Ink& ink) {
  const auto radius = static_cast<float>(kOutlineEms * kPixelsPerEm);
  // The radius is 0.075 * 192 = 14.4 texels, so the disc is visited out to 15. The margin must be
  // at least this reach, or the stamps at the ink's edge would write outside the bitmap; kMargin
  // comes on top and stays clear.
  const int reach = static_cast<int>(radius) + 1;
  const int margin = reach + kMargin;
  Ink outlined = WithMargin(ink, margin);
  for (int y = 0; y < ink.bitmap.height; ++y) {
    for (int x = 0; x < ink.bitmap.width; ++x) {
      const float cover = static_cast<float>(ink.bitmap.At(x, y).a) / 255;
      if (cover == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          Texel& texel = outlined.bitmap.At(x + margin + dx, y + margin + dy);
          // Already at full alpha, which no further disc can raise.
          if (texel.a == 255) continue;
          // With full cover, a texel at distance 14 gets 1.4, clamped to opaque, and one at
          // distance 15 gets about 0.4. The maximum below keeps overlapping discs from adding up.
          const float inside = radius + cover - std::sqrt(static_cast<float>(dx * dx + dy * dy));
          texel.a = std::max(texel.a, static_cast<std::uint8_t>(std::clamp(inside, 0.f, 1.f) * 255));
        }
      }
    }
  }
  return outlined;
}

DrawnSprite ToSprite(Ink ink, const std::string& suffix) {
  // The shape lives in the alpha alone; making the colour white everywhere lets the ink and its
  // outline be treated alike.
  for (Texel& texel : ink.bitmap.texels) texel = {255, 255, 255, texel.a};
  // Taken before the bitmap is moved into MakeLevels.
  const glm::dvec2 size(ink.bitmap.width, ink.bitmap.height);
  // The pivot is the pen's place as a fraction of the sprite, x from the left and y from the
  // bottom. A corner of (-8, 100) on 50 by 120 texels gives (0.16, 0.17).
  DrawnSprite sprite{.name = std::to_string(ink.character) + suffix,
                     .size = {size.x / kPixelsPerEm, size.y / kPixelsPerEm},
                     .pivot = {-ink.corner.x / size.x, 1 - ink.corner.y / size.y},
                     .levels = MakeLevels(std::move(ink.bitmap))};
  // Accented letters are half the repertoire and seldom seen: their largest level is not worth its room.
  if (IsLatin1Extra(ink.character) && ink.character != U'×') sprite.levels.erase(sprite.levels.begin());
  return sprite;
}

Products Bake(const std::filesystem::path& file) {
  std::u32string characters;
  std::vector<Ink> inks;
  {
    // The block ends this instance's life before the one for the metrics is made. Were it still
    // alive then, this thread would wait for a lock it holds itself.
    const Typeface typeface(file, kPixelsPerEm);
    characters = Repertoire(typeface);
    for (const char32_t character : characters)
      if (std::optional<Ink> ink = DrawInk(typeface, character)) inks.push_back(std::move(*ink));
  }
  // Two fixed slots for each glyph, plain then outlined, so the parallel calls write to separate
  // elements and the order does not depend on timing.
  std::vector<DrawnSprite> sprites(2 * inks.size());
  ParallelFor(inks.size(), [&](std::size_t i) {
    sprites[2 * i] = ToSprite(WithMargin(inks[i], kMargin), "");
    sprites[2 * i + 1] = ToSprite(Outlined(inks[i]), "o");
  });

  Products products = MakePage("font", sprites);
  products.files["font.json"] = Measure(Typeface(file, kMeasuringPixelsPerEm), characters).dump();
  return products;
}

}  // namespace

std::vector<Step> PlanFont(const Workshop& workshop) {
  // The step keeps a reference, so the workshop must outlive the returned steps.
  return {{"the typeface", "art", {}, [&workshop] { return Bake(workshop.typeface); }}};
}

}  // namespace content
