/*
 * Checks that Pack places its rectangles inside the page without overlap and with little waste,
 * and that it throws once the input cannot fit on the largest page.
 */
#include "content/art/packer.h"

#include <gtest/gtest.h>

#include <random>

namespace content {
namespace {

TEST(Packer, FillsAPageTightlyWithoutOverlaps) {
  std::mt19937 random(1);
  std::vector<glm::ivec2> sizes = {{1500, 40}, {30, 1200}};
  for (int i = 0; i < 600; ++i) sizes.emplace_back(4 + random() % 200, 4 + random() % 200);
  const Packing packing = Pack(sizes);

  std::vector<bool> taken(static_cast<std::size_t>(packing.size.x) * packing.size.y);
  std::size_t area = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const glm::ivec2 end = packing.corners[i] + sizes[i];
    ASSERT_TRUE(end.x <= packing.size.x && end.y <= packing.size.y) << i;
    for (int y = packing.corners[i].y; y < end.y; ++y)
      for (int x = packing.corners[i].x; x < end.x; ++x, ++area) taken[y * packing.size.x + x] = true;
  }
  // An overlap would add to area twice but mark the shared cells once, so the count of taken cells
  // would fall below area.
  EXPECT_EQ(std::count(taken.begin(), taken.end(), true), area);
  EXPECT_GT(area, taken.size() * 0.85);
}

TEST(Packer, UsesTheWholePageAndRefusesMore) {
  std::vector<glm::ivec2> sizes(4, glm::ivec2(kLargestPage / 2));
  EXPECT_EQ(Pack(sizes).size, glm::ivec2(kLargestPage));
  // Four squares of half the page's side already fill it, so a single further texel has to throw.
  sizes.emplace_back(1, 1);
  EXPECT_THROW(Pack(sizes), std::runtime_error);
  EXPECT_THROW(Pack(std::vector{glm::ivec2(kLargestPage + 1, 1)}), std::runtime_error);
}

}  // namespace
}  // namespace content
