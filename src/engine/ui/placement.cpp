/*
 * Turns alignments into fractions and reads padding from JSON.
 */
#include "engine/ui/placement.h"

#include <vector>

#include "runtime/json.h"

namespace engine {

Vec2 ShareBefore(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // The enumerators run row by row through a three by three grid: BottomLeft is 6, so (0, 2) / 2
  // gives (0, 1), all spare room above.
  return Vec2(index % 3, index / 3) / 2.f;
}

void ReadJson(const runtime::JsonReader& json, Padding& padding) {
  if (!json.IsArray()) {
    json.Read(padding.left);
    padding.top = padding.right = padding.bottom = padding.left;
    return;
  }
  std::vector<float> sides;
  json.Read(sides);
  if (sides.size() != 4) json.Fail("expected [left, top, right, bottom]");
  padding = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace engine
