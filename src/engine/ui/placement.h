#pragma once

#include <array>

#include "engine/math.h"
#include "runtime/enum_names.h"

namespace runtime {
class JsonReader;
}

namespace engine {

/// An index into a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// Where content stands in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
  using enum Alignment;
  return std::to_array<runtime::EnumName<Alignment>>({{TopLeft, "TopLeft"},
                                                      {Top, "Top"},
                                                      {TopRight, "TopRight"},
                                                      {Left, "Left"},
                                                      {Center, "Center"},
                                                      {Right, "Right"},
                                                      {BottomLeft, "BottomLeft"},
                                                      {Bottom, "Bottom"},
                                                      {BottomRight, "BottomRight"}});
}

/// The share of the spare room that lies to the left of the content, and above it.
Vec2 ShareBefore(Alignment alignment);

/// Written as `[left, top, right, bottom]`, or one number for all four.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 TopLeft() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Bounds Around(const Bounds& area) const {
    return {area.min - Vec2(left, bottom), area.max + Vec2(right, top)};
  }
};

void ReadJson(const runtime::JsonReader& json, Padding& padding);

/// A component whose content wants a certain size.
class IContentSize {
 public:
  virtual ~IContentSize() = default;
  /// The height is that for the rectangle's present width.
  virtual float PreferredSize(Axis axis) const = 0;
};

}  // namespace engine
