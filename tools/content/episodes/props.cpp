/*
 * Turns prop names into measured, finished pictures. Declarations are only stored; the first
 * request for a name picks the source picture, recolours it, rasterises it to a small mask,
 * measures that mask and only then adds the shadow, so the shadow never counts as part of the
 * shape. A drawn prop is kept and not drawn again, so its declaration and palettes must be in
 * place before it is first asked for. Measurements have y upwards from the centre, while the mask
 * and SVG run downwards, hence the flips.
 */
#include "content/episodes/props.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/base/svg.h"

namespace content {
namespace {

using glm::vec2;

constexpr float kSvgUnits = 100;
// The longer side, in world units, of an art set picture whose row gives no size.
constexpr float kIconSize = 0.6f;
/// Smaller things cast no shadow, so that sought items, which cannot, do not stand out among them.
constexpr float kSmallestWithShadow = 0.75f;
// The mask has this side whatever the picture's proportions, so its texels are scaled by `size` on
// each axis separately.
constexpr int kMaskSide = 64;
constexpr int kSampleStride = 4;
constexpr int kOpaque = 128;
// A distance in RGB, where black and white are about 1.73 apart.
constexpr float kLeastContrast = 0.25f;

glm::vec3 ColourOf(Texel texel) { return glm::vec3(texel.r, texel.g, texel.b) / 255.f; }

// Swaps apply in turn to the whole text, so a later one also changes what an earlier one wrote:
// A:B then B:C turns A into C. The search tells capitals from small letters, and resuming one past
// the match lets a colour be swapped for itself without looping for ever.
void Repaint(std::string& svg, const Row& palette) {
  for (const std::string& swap : palette.WordsFrom(2)) {
    const std::vector<std::string> colours = Split(swap, ':');
    if (colours.size() != 2) palette.Fail("a swap is written old:new");
    const std::string from = palette.ToColour(colours[0]);
    const std::string to = palette.ToColour(colours[1]);
    for (std::size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + 1))
      svg.replace(at, from.size(), to);
  }
}

void Measure(Prop& prop) {
  std::vector<vec2> opaque;
  for (int y = 0; y < kMaskSide; ++y) {
    for (int x = 0; x < kMaskSide; ++x) {
      const Texel texel = prop.mask.At(x, y);
      // On a flat prop even the faintest texel counts, on others only those at least half opaque.
      if (texel.a < (prop.flat ? 1 : kOpaque)) continue;
      // The texel's middle, with row 0 at the top. For a prop of size 1 by 1, the bottom left
      // texel gives (-0.492, -0.492).
      opaque.push_back(((vec2(x, kMaskSide - 1 - y) + 0.5f) / static_cast<float>(kMaskSide) - 0.5f) *
                       prop.size);
      prop.colour += ColourOf(texel);
      if (x % kSampleStride == 1 && y % kSampleStride == 1) prop.samples.push_back(opaque.back());
    }
  }
  // This also guards the division and the bounds below, which need at least one opaque texel.
  if (prop.samples.empty()) throw std::runtime_error("the picture of \"" + prop.name + "\" is empty");
  prop.colour /= static_cast<float>(opaque.size());
  prop.bounds = Box::Spanning(opaque);
}

/// The picture in world scale on a soft shadow `spread` times its width. The room for the shadow is
/// added on all sides, so the centre stays the centre.
std::string Finish(const Prop& prop, const std::string& svg, float spread) {
  const vec2 size = prop.size * kSvgUnits;
  const float radius = prop.bounds.Size().x * kSvgUnits * spread / 2;
  const vec2 radii(radius, std::min(radius * 0.3f, 20.f));
  const vec2 foot = vec2(prop.bounds.Centre().x, -prop.bounds.low.y) * kSvgUnits - vec2(0, radii.y * 0.25f);
  // Twice the farther reach from the centre, on each axis. A full 200 by 200 picture with spread
  // 1.1 has shadow radii 110 and 20 and its foot 95 below the centre, so the canvas is 220 by 230.
  const vec2 whole = glm::ceil(glm::max(size, 2.f * (glm::abs(foot) + radii)));

  std::string finished =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)", whole.x, whole.y);
  if (spread > 0) {
    // The rings overlap, so the shadow darkens inwards, from 6% to about 17%.
    for (const float ring : {1.f, 0.88f, 0.74f}) {
      finished += fmt::format(
          R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#1E2A4A" fill-opacity="0.06"/>)",
          whole.x / 2 + foot.x, whole.y / 2 + foot.y, radii.x * ring, radii.y * ring);
    }
  }
  // Keeps only what is inside the outer svg element, whose own attributes are dropped, and scales
  // it to world scale.
  const std::size_t bodyStart = svg.find('>', svg.find("<svg")) + 1;
  const vec2 corner = (whole - size) / 2.f;
  return finished + fmt::format(R"x(<g transform="translate({:.2f} {:.2f}) scale({:.4f})">{}</g></svg>)x",
                                corner.x, corner.y, size.x / SvgSize(svg).x,
                                svg.substr(bodyStart, svg.rfind("</svg>") - bodyStart));
}

}  // namespace

// Undoes the mapping in Measure. Points off the picture are not covered.
bool Prop::Covers(vec2 point) const {
  const vec2 texel = (point / size + 0.5f) * static_cast<float>(kMaskSide);
  if (std::min(texel.x, texel.y) < 0 || std::max(texel.x, texel.y) >= kMaskSide) return false;
  return mask.At(static_cast<int>(texel.x), kMaskSide - 1 - static_cast<int>(texel.y)).a >= kOpaque;
}

bool Prop::ShowsOn(glm::vec3 background) const {
  int opaque = 0;
  int distinct = 0;
  for (const Texel texel : mask.texels) {
    if (texel.a < kOpaque) continue;
    ++opaque;
    if (glm::distance(ColourOf(texel), background) >= kLeastContrast) ++distinct;
  }
  // A third is enough: 100 distinct texels out of 300.
  return distinct * 3 >= opaque;
}

float ColourLikeness(const Prop& a, const Prop& b) {
  return std::max(0.f, 1 - 2 * glm::distance(a.colour, b.colour));
}

// Both are laid centre on centre at their real sizes. With 100 and 80 samples, 60 of them shared,
// the result is 60 / 120 = 0.5.
float ShapeLikeness(const Prop& a, const Prop& b) {
  const auto shared =
      static_cast<float>(std::ranges::count_if(a.samples, [&](vec2 point) { return b.Covers(point); }));
  return shared / std::max(1.f, static_cast<float>(a.samples.size() + b.samples.size()) - shared);
}

bool PropLibrary::Declare(const Row& row) {
  if (row.Verb() == "palette") {
    // A later palette of the same name replaces the earlier one, whereas a prop may be declared
    // only once.
    _palettes.insert_or_assign(row.Word(1), row);
  } else if (row.Verb() == "prop") {
    row.Allow({"picture", "size", "shadow", "sound", "flat", "perch", "alive"});
    for (const std::string& name : row.WordsFrom(1))
      if (!_declarations.emplace(name, row).second) row.Fail(fmt::format("\"{}\" is declared twice", name));
  } else {
    return false;
  }
  return true;
}

const Prop& PropLibrary::Get(const std::string& name, const Row& user) {
  // Nodes of a map stay put as others are added, which keeps references handed out earlier valid.
  if (!_props.contains(name)) _props.emplace(name, Within(user.Place(), [&] { return Draw(name, user); }));
  return _props.at(name);
}

Prop PropLibrary::Draw(const std::string& name, const Row& user) const {
  const std::vector<std::string> parts = Split(name, ':');
  const auto declared = _declarations.find(parts.at(0));
  // An undeclared name acts as a row without options, so any picture can be used by its own name.
  const Row declaration = declared != _declarations.end() ? declared->second : Row(user.Place(), "prop");

  const std::string picture = declaration.Text("picture", parts[0]);
  const std::string ownFile = "locations/props/" + picture + ".svg";
  const bool own = _workshop.sources.Has(ownFile);
  if (!own && !_workshop.artSet.Has(picture)) user.Fail(fmt::format("there is no picture \"{}\"", picture));
  std::string svg = own ? _workshop.sources.Read(ownFile) : _workshop.artSet.Svg(picture);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!_palettes.contains(parts[i])) user.Fail(fmt::format("there is no palette \"{}\"", parts[i]));
    Repaint(svg, _palettes.at(parts[i]));
  }

  const vec2 drawnSize = SvgSize(svg);
  const float drawnSide = std::max(drawnSize.x, drawnSize.y);
  // Our own pictures default to the scale they are drawn in, so one 250 units long is 2.5 world
  // units.
  const float side = declaration.Number("size", own ? drawnSide / kSvgUnits : kIconSize);
  Prop prop;
  prop.name = name;
  prop.look = picture + name.substr(parts[0].size());
  prop.size = drawnSize * (side / drawnSide);
  prop.mask = RasteriseSvg(svg, kMaskSide, kMaskSide);
  prop.flat = declaration.Has("flat");
  prop.perch = declaration.Has("perch");
  prop.sound = declaration.Text("sound", "");
  prop.alive = declaration.Has("alive") || !prop.sound.empty();
  // Needs `size`, `mask` and `flat`, and supplies the bounds from which the shadow is placed.
  Measure(prop);
  prop.svg =
      Finish(prop, svg, declaration.Number("shadow", prop.flat || side < kSmallestWithShadow ? 0 : 1.1f));
  return prop;
}

}  // namespace content
