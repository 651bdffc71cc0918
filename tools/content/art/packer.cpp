/*
 * Places rectangles one at a time, tallest first, each at the lowest free row that the outline of
 * those before it allows. A roughly square page is tried first, then one of the largest width; if
 * neither stays within the largest height, packing fails with an error.
 */
#include "content/art/packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

namespace content {
namespace {

/// The lower edge of what has been placed: from each x on, the first free row.
class Skyline {
 public:
  explicit Skyline(int width) : _width(width) {}

  // Tries the start of each step as the left edge and keeps the lowest row, the leftmost on a tie.
  // The size must be no wider than the page, or no start qualifies. On width 10, a 4 by 3 goes to
  // (0, 0), leaving steps 0:3 and 4:0; a 5 by 2 then goes to (4, 0).
  glm::ivec2 Place(glm::ivec2 size) {
    glm::ivec2 best(0, std::numeric_limits<int>::max());
    for (auto start = _steps.begin(); start != _steps.end() && start->first + size.x <= _width; ++start) {
      int y = 0;
      for (auto it = start; it != _steps.end() && it->first < start->first + size.x && y < best.y; ++it)
        y = std::max(y, it->second);
      if (y < best.y) best = {start->first, y};
    }
    const int right = best.x + size.x;
    // Read before the erase, which may remove the step that covers the right edge. That step's row
    // must go on from there.
    const int rowAtRight = std::prev(_steps.upper_bound(right))->second;
    _steps.erase(_steps.find(best.x), _steps.upper_bound(right));
    _steps[best.x] = best.y + size.y;
    _steps[right] = rowAtRight;
    return best;
  }

 private:
  int _width;
  std::map<int, int> _steps = {{0, 0}};
};

}  // namespace

Packing Pack(std::span<const glm::ivec2> sizes) {
  double area = 0;
  int widest = 0;
  for (const glm::ivec2 size : sizes) {
    area += static_cast<double>(size.x) * size.y;
    widest = std::max(widest, size.x);
  }
  std::vector<std::size_t> tallestFirst(sizes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // The index breaks ties between equal heights, so the same input gives the same layout.
  std::ranges::sort(tallestFirst, {}, [&](std::size_t i) { return std::pair(-sizes[i].y, i); });

  const int squareSide = std::max(widest, static_cast<int>(std::sqrt(area) * 1.05));
  for (const int width : {std::min(squareSide, kLargestPage), kLargestPage}) {
    // The first width is at least `widest` unless capped at the largest page, so here no page is
    // wide enough.
    if (widest > width) break;
    Skyline skyline(width);
    Packing packing{.corners = std::vector<glm::ivec2>(sizes.size())};
    for (const std::size_t i : tallestFirst) {
      packing.corners[i] = skyline.Place(sizes[i]);
      packing.size = glm::max(packing.size, packing.corners[i] + sizes[i]);
    }
    if (packing.size.y <= kLargestPage) return packing;
  }
  throw std::runtime_error(
      fmt::format("the sprites do not fit on a page of {0} x {0} (their area is {1:.0f}% of it); lower "
                  "pixelsPerUnit or split the atlas",
                  kLargestPage, area * 100 / kLargestPage / kLargestPage));
}

}  // namespace content
