#pragma once

#include <array>

#include "engine/math.h"

namespace core {

/// The box of an element of a tool's interface, in pixels. Sides go top, right, bottom, left; corners go
/// top left, top right, bottom left, bottom right. Each setter sets all four, and can be chained.
struct ElementStyle {
  ElementStyle& SetMargins(int margin) { return Fill(Margins, margin); }
  ElementStyle& SetPaddings(int padding) { return Fill(Paddings, padding); }
  ElementStyle& SetBorderRadius(int radius) { return Fill(BorderRadii, radius); }
  ElementStyle& SetBorderSize(float size) { return Fill(BorderWidths, size); }
  ElementStyle& SetBorderColor(engine::Color color) { return Fill(BorderColors, color); }

  std::array<int, 4> Margins{};
  std::array<int, 4> Paddings{};
  std::array<int, 4> BorderRadii{};
  std::array<float, 4> BorderWidths{};
  std::array<engine::Color, 4> BorderColors{};

 private:
  template <class T>
  ElementStyle& Fill(std::array<T, 4>& all, T value) {
    all.fill(value);
    return *this;
  }
};

}  // namespace core
