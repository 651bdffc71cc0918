/*
 * Turns a press or drag into a number: the pointer's place on the track becomes a share of the
 * range, SetValue limits it, and ShowValue writes the share back as anchors of fill and handle.
 * Subscribers hear of a change last, when value and look already agree.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/settings.h"
#include "engine/ui/local_point.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Describe(Settings& setting) {
  setting("Min", _min);
  setting("Max", _max);
  setting("Value", _value);
  setting("WholeNumbers", _wholeNumbers);
  setting("Fill", _fill);
  setting("Handle", _handle);
}

void Slider::SetValue(float value) {
  if (_wholeNumbers) value = std::round(value);
  // Should the maximum lie below the minimum, the minimum wins.
  value = std::max(_min, std::min(value, _max));
  const bool changed = value != std::exchange(_value, value);
  ShowValue();
  if (changed) _changes.Emit(value);
}

void Slider::SetMaxValue(float max) {
  _max = max;
  SetValue(_value);
}

void Slider::ShowValue() {
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  if (_fill) {
    RectTransform& fill = _fill->Rect();
    fill.SetAnchors(fill.AnchorMin(), {share, fill.AnchorMax().y});
  }
  if (_handle) {
    RectTransform& handle = _handle->Rect();
    handle.SetAnchors({share, handle.AnchorMin().y}, {share, handle.AnchorMax().y});
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  _grip = 0;
  if (_handle) {
    const Vec2 point = ScreenToLocal(*_handle, event.position);
    if (_handle->Rect().LocalBounds().Contains(point)) {
      _grip = point.x;
      return;
    }
  }
  // A press beside the handle acts as a drag with no grip, so the handle comes to the pointer.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = _handle ? *_handle->Parent() : GetNode();
  const Bounds travel = track.Rect().LocalBounds();
  if (travel.Size().x <= 0) return;
  const float x = ScreenToLocal(track, event.position).x - _grip;
  // On a track from -100 to 100, x = 50 gives a share of 0.75; beyond the ends SetValue clamps.
  SetValue(std::lerp(_min, _max, (x - travel.min.x) / travel.Size().x));
}

}  // namespace engine
