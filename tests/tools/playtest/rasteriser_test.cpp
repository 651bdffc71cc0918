#include "playtest/picture/rasteriser.h"

#include <gtest/gtest.h>

#include "support/platform/screenshot.h"

namespace playtest {
namespace {

using namespace engine;
using support::PixelOf;

TEST(Rasteriser, TranslucentTrianglesMeetWithoutSeamsAndStayInTheirClip) {
  DrawList list;
  list.Reset(Color::Black());
  DrawBatch& batch = list.BatchFor(nullptr, Bounds{{2, -5}, {50, 6}}, {});
  // A fan of both windings whose sides run through pixel centres, and a triangle that is nowhere.
  for (const Vec2 corner :
       {Vec2(4.5f), Vec2(-8000), Vec2(8000, -8000), Vec2(8000), Vec2(-8000, 8000), Vec2(NAN)})
    batch.vertices.push_back({corner, {255, 255, 255, 128}, {}});
  batch.indices = {0, 1, 2, 0, 3, 2, 0, 3, 4, 0, 1, 4, 0, 1, 5};

  const platform::Pixels picture = Rasterise(list, {9, 9}, {});
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(PixelOf(picture, x, y).r, x >= 2 && y < 6 ? 128 : 0) << x << ", " << y;
}

}  // namespace
}  // namespace playtest
