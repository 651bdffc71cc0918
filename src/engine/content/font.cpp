/*
 * Builds a font from its metrics and an atlas of glyph pictures, then answers lookups by character
 * and by pair. The pictures are matched to characters by name when the font is constructed, and a
 * lookup afterwards only searches the finished maps. Glyphs hold bare pointers into the atlas,
 * which the font co-owns to keep them valid.
 */
#include "engine/content/font.h"

#include <string>
#include <vector>

#include "engine/content/atlas.h"

namespace engine {
namespace {

using runtime::JsonReader;

constexpr char32_t kStandIn = '?';

// Leaves the members as readers, since one row mixes character codes with lengths.
std::vector<JsonReader> Row(const JsonReader& json, size_t count) {
  std::vector<JsonReader> row = json.Elements();
  if (row.size() != count) json.Fail("expected " + std::to_string(count) + " numbers");
  return row;
}

const Sprite* FindSprite(const Atlas& atlas, const std::string& name) {
  const auto found = atlas.sprites.find(name);
  return found == atlas.sprites.end() ? nullptr : &found->second;
}

}  // namespace

Font::Font(const JsonReader& metrics, std::shared_ptr<const Atlas> atlas)
    : _atlas(std::move(atlas)),
      _ascent(metrics.At("ascent").As<float>()),
      _descent(metrics.At("descent").As<float>()),
      _capHeight(metrics.At("capHeight").As<float>()),
      _outlineWidth(metrics.At("outline").As<float>()) {
  for (const JsonReader& json : metrics.At("advances").Elements()) {
    const std::vector<JsonReader> row = Row(json, 2);
    const auto character = row[0].As<char32_t>();
    // Pictures are named by the decimal code: "A" is 65, so its fill is "65" and its outline
    // "65o".
    const std::string name = std::to_string(character);
    const Glyph glyph{row[1].As<float>(), FindSprite(*_atlas, name), FindSprite(*_atlas, name + 'o')};
    // Both pictures or neither: a character with neither is a blank, such as a space.
    if (!glyph.fill != !glyph.outline) json.Fail("the atlas has only half of this glyph");
    _glyphs[character] = glyph;
  }
  // `GlyphOf` falls back on this glyph through `at`, which would throw in the middle of using the
  // font if it were absent.
  if (!_glyphs.contains(kStandIn)) metrics.Fail("the font has no question mark");
  for (const JsonReader& json : metrics.At("kerning").Elements()) {
    const std::vector<JsonReader> row = Row(json, 3);
    _kerning[{row[0].As<char32_t>(), row[1].As<char32_t>()}] = row[2].As<float>();
  }
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
  const auto found = _glyphs.find(character);
  return found == _glyphs.end() ? _glyphs.at(kStandIn) : found->second;
}

// The order of the pair matters, and a pair that is not listed needs no correction.
float Font::Kerning(char32_t left, char32_t right) const {
  const auto found = _kerning.find({left, right});
  return found == _kerning.end() ? 0 : found->second;
}

}  // namespace engine
