/*
 * Draws a rectangle of UI as a plain fill, a stretched sprite or nine slices. Draw settles the
 * area and the part of it that is filled, and each quad then goes through DrawCut, which trims it
 * to that part.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/scene/settings.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The smaller ratio decides: a 50 x 50 shape in a 200 x 100 area has room (4, 2), so it becomes
// 100 x 100 in the centre.
Bounds FitInside(const Bounds& area, Vec2 shape) {
  const Vec2 room = area.Size() / shape;
  return Bounds::Around(area.Center(), shape * std::min(room.x, room.y));
}

/// Draws what lies within `shown` of a quad.
void DrawCut(Painter& painter, const Sprite& sprite, const Bounds& area, const Bounds& uv,
             const Bounds& shown, Color color) {
  const Bounds cut = area.Intersection(shown);
  if (cut.Size().x <= 0 || cut.Size().y <= 0) return;
  // Measured against the uncut area, so that a partial fill hides the rest of the picture instead
  // of squeezing it.
  const auto uvAt = [&](Vec2 point) { return uv.At((point - area.min) / area.Size()); };
  painter.Quad(sprite.texture.get(), cut, {uvAt(cut.min), uvAt(cut.max)}, color);
}

void DrawStretched(Painter& painter, const Sprite& sprite, const Bounds& area, const Bounds& shown,
                   Color color) {
  const Vec2 stretch = area.Size() / sprite.size;
  // The larger stretch counts, so the level suits the axis on which the sprite is most enlarged.
  const Bounds& uv = sprite.LevelFor(painter.PixelsPerUnit() * std::max(stretch.x, stretch.y)).uv;
  DrawCut(painter, sprite, area, uv, shown, color);
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Bounds& area, const Bounds& shown,
                Color color) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  // Where the borders do not fit they shrink both ways alike, so that corners stay round.
  const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
  // Borders never grow beyond their own size. Two of 40 in a width of 60 give 0.75, so each takes
  // 30. The tiny minimum above avoids a division by zero when there is no border.
  const float scale = std::min({1.f, room.x, room.y});
  const Bounds& uv = sprite.LevelFor(painter.PixelsPerUnit() * scale).uv;
  const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
  // The borders are not scaled here: a shrunken corner still shows its whole piece of the sprite.
  const std::array uvs{uv.min, uv.At(low / sprite.size), uv.At(1.f - high / sprite.size), uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      DrawCut(painter, sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
              {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown, color);
    }
  }
}

bool HasBorder(const Sprite& sprite) {
  const auto [left, top, right, bottom] = sprite.border;
  return left + top + right + bottom > 0;
}

}  // namespace

void Image::Describe(Settings& setting) {
  Tinted::Describe(setting);
  setting("Sprite", _sprite);
  setting("Type", _type);
  setting("FillMethod", _fillMethod);
  setting("FillAmount", _fillAmount);
  setting("PreserveAspect", _preserveAspect);
  setting("RaycastTarget", _raycastTarget);
  setting("TouchPadding", _touchPadding);
}

// Written so that NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetLook(SpritePtr sprite, Color tint) {
  _lookSprite = std::move(sprite);
  _lookTint = tint;
}

Bounds Image::LocalBounds() const {
  const RectTransform* rect = GetNode().FindRect();
  return rect ? rect->LocalBounds() : Bounds();
}

std::optional<Bounds> Image::TouchBounds() const {
  return _raycastTarget ? std::optional(_touchPadding.Around(LocalBounds())) : std::nullopt;
}

Bounds Image::FilledPartOf(Bounds area) const {
  if (_type != ImageType::Filled) return area;
  const Axis axis = _fillMethod == FillMethod::Horizontal ? kHorizontal : kVertical;
  // The fill grows from the low edge: a width of 200 starting at -100 and filled to 0.25 ends at
  // -50.
  area.max[axis] = area.min[axis] + area.Size()[axis] * _fillAmount;
  return area;
}

void Image::Draw(Painter& painter) const {
  const Color color = GetColor() * _lookTint;
  Bounds area = LocalBounds();
  if (color.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  const Sprite* sprite = ShownSprite().get();
  if (!sprite) return painter.Fill(FilledPartOf(area), color);

  // Fitted before the fill is worked out, so that the fraction applies to the picture and not to
  // the empty room around it.
  if (_preserveAspect) area = FitInside(area, sprite->size);
  // A filled image with a border is sliced too; only a simple one ignores its border.
  const auto draw = _type != ImageType::Simple && HasBorder(*sprite) ? DrawSliced : DrawStretched;
  draw(painter, *sprite, area, FilledPartOf(area), color);
}

}  // namespace engine
