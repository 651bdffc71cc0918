/*
 * Answers questions about pictures without a graphics device, by reading the pixel files behind
 * the textures. Visibility is measured by drawing a list in software, triangle by triangle in draw
 * order, and summing how much of the marked colour survives. Likeness is measured by shrinking
 * both sprites to small grids of mean colours and adding up the differences. Pages and thumbnails
 * are read when first needed and kept by file, so repeated questions are cheap until `Trim` drops
 * the pages.
 */
#include "content/atlas_pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/headless/headless_ports.h"

namespace content_check {
namespace {

using namespace engine;

// Three pages survive a `Trim`; a fourth makes it drop them all.
constexpr size_t kPagesKept = 3;
constexpr int kSamplesPerCell = 6;
/// The mean difference of a channel, from 0 to 1, below which two thumbnails show the same picture.
constexpr float kSameLook = 0.015f;

// Works for file-backed textures; the cast to a reference throws `std::bad_cast` for another kind.
const std::string& FileOf(const ITexture& texture) {
  return dynamic_cast<const TextureFile&>(texture).file.native();
}

// Takes the nearest texel without blending. The clamp is needed at the far edge: a share of 1 on a
// length of 256 gives 256, one past the last index.
glm::vec4 TexelAt(const platform::Pixels& page, Vec2 uv) {
  const auto along = [](float share, int length) {
    return static_cast<size_t>(
        std::clamp(static_cast<int>(share * static_cast<float>(length)), 0, length - 1));
  };
  const uint8_t* texel = &page.rgba[(along(uv.y, page.height) * page.width + along(uv.x, page.width)) * 4];
  return glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.f;
}

/// Calls `paint(pixel, uv)` for the pixels of a square picture that lie in the triangle.
template <class Paint>
void Rasterise(const Vertex& a, const Vertex& b, const Vertex& c, int side, Paint paint) {
  // Off the pixels' centres, so that no sample falls on the diagonal that a square's triangles share.
  constexpr Vec2 kSamplePoint{0.53f, 0.41f};
  // Maps the corners a, b and c to the weights (0, 0), (1, 0) and (0, 1), which `toUv` then turns
  // into texture coordinates.
  const Affine toWeights = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
  const Affine toUv{b.uv - a.uv, c.uv - a.uv, a.uv};
  // The bounds are cut to the picture, which keeps the pixel index in range. For a triangle wholly
  // outside, low ends up above high and the loops do nothing.
  const glm::ivec2 low(glm::max(Vec2(0), glm::min(a.position, glm::min(b.position, c.position))));
  const glm::ivec2 high(glm::min(Vec2(side - 1), glm::max(a.position, glm::max(b.position, c.position))));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 weights = toWeights.Point(Vec2(x, y) + kSamplePoint);
      if (weights.x > 0 && weights.y > 0 && weights.x + weights.y < 1)
        paint(y * side + x, toUv.Point(weights));
    }
  }
}

}  // namespace

float AtlasPixels::VisibleShare(const DrawList& list, int side, Rgba marker) {
  // `drawn` is how far the marked colour ever covered the pixel, `left` how much of it still
  // shows. A full marked layer under a cover of alpha 0.5 gives 1 and 0.5, so a share of 0.5.
  struct Coverage {
    float drawn = 0;
    float left = 0;
  };
  std::vector<Coverage> picture(static_cast<size_t>(side) * side);
  bool hasBegun = false;
  for (const DrawBatch& batch : list.Batches()) {
    const platform::Pixels* page = batch.texture ? &PageOf(*batch.texture) : nullptr;
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
      const auto corner = [&](size_t n) -> const Vertex& { return batch.vertices[batch.indices[i + n]]; };
      // The first corner's colour stands for the whole triangle. The marker's alpha is not
      // compared, so a faded marked sprite still counts.
      const Rgba tint = corner(0).color;
      const bool isMarked = tint.r == marker.r && tint.g == marker.g && tint.b == marker.b;
      hasBegun |= isMarked;
      // What lies beneath the first marked triangle cannot hide it, so it is skipped to save time.
      if (!hasBegun) continue;
      Rasterise(corner(0), corner(1), corner(2), side, [&](int pixel, Vec2 uv) {
        const float alpha = (page ? TexelAt(*page, uv).a : 1) * static_cast<float>(tint.a) / 255;
        Coverage& coverage = picture[pixel];
        if (isMarked) coverage.drawn = std::lerp(coverage.drawn, 1.f, alpha);
        coverage.left = std::lerp(coverage.left, isMarked ? 1.f : 0.f, alpha);
      });
    }
  }

  Coverage sum;
  for (const Coverage& pixel : picture) sum = {sum.drawn + pixel.drawn, sum.left + pixel.left};
  return sum.drawn > 0 ? sum.left / sum.drawn : 0;
}

bool AtlasPixels::LookAlike(const Sprite& a, const Sprite& b) {
  const Thumbnail& first = ThumbnailOf(a);
  const Thumbnail& second = ThumbnailOf(b);
  const auto matches = [&](bool mirrored) {
    // The budget covers four channels of 64 cells: 0.015 * 4 * 64 = 3.84. The loop stops as soon
    // as it is used up.
    float allowance = kSameLook * 4 * static_cast<float>(first.size());
    for (int cell = 0; cell < kCells * kCells && allowance > 0; ++cell) {
      const int column = cell % kCells;
      // Mirroring flips the column within a row: cell 10 is column 2 of row 1 and is compared with
      // cell 13, column 5.
      const glm::vec4 gap =
          glm::abs(first[cell] - second[mirrored ? cell - column + kCells - 1 - column : cell]);
      allowance -= gap.r + gap.g + gap.b + gap.a;
    }
    return allowance > 0;
  };
  return matches(false) || matches(true);
}

void AtlasPixels::Trim() {
  if (_pages.size() > kPagesKept) _pages.clear();
}

// Adding entries to a `std::map` leaves references to others valid, but `Trim` may end them, so do
// not hold a page across it.
const platform::Pixels& AtlasPixels::PageOf(const ITexture& texture) {
  const std::string& file = FileOf(texture);
  if (!_pages.contains(file)) _pages[file] = platform::ReadPixelFile(file);
  return _pages[file];
}

const AtlasPixels::Thumbnail& AtlasPixels::ThumbnailOf(const Sprite& sprite) {
  // A new entry starts at zero, which the summing below relies on.
  const auto [entry, isNew] = _thumbnails.try_emplace({FileOf(*sprite.texture), sprite.name});
  Thumbnail& thumbnail = entry->second;
  if (!isNew) return thumbnail;

  constexpr int kSamples = kCells * kSamplesPerCell;
  const platform::Pixels& page = PageOf(*sprite.texture);
  for (int y = 0; y < kSamples; ++y) {
    for (int x = 0; x < kSamples; ++x) {
      const glm::vec4 texel =
          TexelAt(page, sprite.levels.front().uv.At((Vec2(x, y) + 0.5f) / Vec2(kSamples)));
      // Weighting by alpha keeps the colour of invisible texels out. Each of the 36 samples of a
      // cell adds its share; sample (13, 7) goes to column 2 of row 1, cell 10.
      thumbnail[y / kSamplesPerCell * kCells + x / kSamplesPerCell] +=
          glm::vec4(texel.r, texel.g, texel.b, 1) * texel.a / float{kSamplesPerCell * kSamplesPerCell};
    }
  }
  return thumbnail;
}

}  // namespace content_check
