/*
 * Scrolls by writing one value, the content's local position, through MoveContent. Drag, glide and
 * coasting take turns at it: Tick leaves a running glide alone, samples the speed while a drag is
 * held, and otherwise lets Coast spend that speed or spring the content back. Halt clears glide
 * and speed before another motion takes over, and Range works out the ends afresh for each of
 * them.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/settings.h"
#include "engine/ui/layout.h"
#include "engine/ui/local_point.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
constexpr float kSpringSeconds = 0.1f;
/// A fling's speed is that of the drag over about this long.
constexpr float kSpeedMemorySeconds = 0.05f;
/// The farthest that content can be pulled past an end.
constexpr float kElasticReach = 300;
constexpr float kUnitsPerWheelAxis = 1600;
constexpr float kWheelSeconds = 0.15f;

Vec2 Nearest(const Bounds& range, Vec2 position) { return glm::clamp(position, range.min, range.max); }

// A pull of 100 units shows as 100 * 300 / 400 = 75, and one of 300 as 150; the stretch nears the
// reach without getting there.
Vec2 WithResistance(const Bounds& range, Vec2 position) {
  const Vec2 pull = position - Nearest(range, position);
  return position - pull + pull * kElasticReach / (kElasticReach + glm::abs(pull));
}

// Undoes the resistance: a stretch of 75 gives back 75 * 300 / 225 = 100. The floor of 1 keeps the
// divisor positive for a stretch of 300 or more.
Vec2 WithoutResistance(const Bounds& range, Vec2 position) {
  const Vec2 stretch = position - Nearest(range, position);
  return position - stretch + stretch * kElasticReach / glm::max(kElasticReach - glm::abs(stretch), 1.f);
}

}  // namespace

void ScrollRect::Describe(Settings& setting) {
  setting("Content", _content);
  setting("Horizontal", _horizontal);
  setting("Vertical", _vertical);
  if (setting.IsReading() && !_content) throw std::invalid_argument("a ScrollRect needs its Content");
}

Node& ScrollRect::Viewport() const { return *_content->Parent(); }

// Content 1000 high in a view of 400 has a slack of 600: with its pivot at 1 it moves from the
// aligned position to 600 above, with 0.5 by 300 either way. Smaller content has no slack, so both
// ends coincide.
Bounds ScrollRect::Range() const {
  const Bounds view = Viewport().Rect().LocalBounds();
  const RectTransform& content = _content->Rect();
  const Vec2 slack = glm::max(content.Size() - view.Size(), 0.f);
  const Vec2 aligned = view.At(content.Pivot());
  return {aligned - slack * (1.f - content.Pivot()), aligned + slack * content.Pivot()};
}

void ScrollRect::MoveContent(Vec2 position) {
  const Vec2 now = _content->LocalPosition();
  _content->SetLocalPosition({_horizontal ? position.x : now.x, _vertical ? position.y : now.y});
}

void ScrollRect::Halt() {
  _glide.Kill();
  _velocity = Vec2(0);
}

void ScrollRect::OnDisable() {
  Halt();
  _drag.reset();
}

void ScrollRect::GlideTo(Vec2 position, float seconds) {
  Halt();
  _glideEnd = Nearest(Range(), position);
  if (seconds <= 0) return MoveContent(_glideEnd);
  _glide = runtime::TweenFromTo(Scope(), _content->LocalPosition(), _glideEnd, seconds,
                                [this](Vec2 step) { MoveContent(step); })
               .SetEase(runtime::Ease::OutQuad)
               .SetTarget(*_content);
}

void ScrollRect::ScrollTo(const Node& child, float seconds) {
  ForceLayout(*_content);
  // Summed locally: a window that is still scaled to nothing has no usable world positions.
  Vec2 middle = child.FindRect() ? child.Rect().LocalBounds().Center() : Vec2(0);
  for (const Node* node = &child; node && node != _content.Get(); node = node->Parent())
    middle += node->LocalPosition();
  GlideTo(Viewport().Rect().LocalBounds().Center() - middle, seconds);
}

void ScrollRect::OnWheel(float axis) {
  if (_drag) return;
  // A second turn counts from where the first is heading: 160 units twice make 320, even if the
  // first has covered just 60.
  const Vec2 from = _glide.IsActive() ? _glideEnd : _content->LocalPosition();
  GlideTo(from + (_vertical ? Vec2(0, -axis) : Vec2(axis, 0)) * kUnitsPerWheelAxis, kWheelSeconds);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  Halt();
  const Vec2 position = _content->LocalPosition();
  const Vec2 pointer = ScreenToLocal(Viewport(), event.position - event.delta);
  // OnDrag adds the resistance again, so content caught while stretched by 75 is gripped as if
  // pulled by 100 and does not jump.
  _drag = {event.pointer, WithoutResistance(Range(), position) - pointer, position};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (_drag && _drag->pointer == event.pointer)
    MoveContent(WithResistance(Range(), ScreenToLocal(Viewport(), event.position) + _drag->grip));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (_drag && _drag->pointer == event.pointer) _drag.reset();
}

void ScrollRect::Tick() {
  if (!_content || _glide.IsActive()) return;
  const float deltaTime = GetEngine().Clock().DeltaTime();
  if (!_drag) return Coast(deltaTime);
  const Vec2 position = _content->LocalPosition();
  const Vec2 speed = (position - std::exchange(_drag->lastPosition, position)) / deltaTime;
  // Over a frame of 1/60 s the old speed keeps a weight of exp(-1/3), about 72 %. A pointer held
  // still before its release thus lets the fling die.
  _velocity = glm::mix(speed, _velocity, std::exp(-deltaTime / kSpeedMemorySeconds));
}

void ScrollRect::Coast(float deltaTime) {
  Vec2 position = _content->LocalPosition();
  const Vec2 rest = Nearest(Range(), position);
  if (rest == position && _velocity == Vec2(0)) return;
  for (const Axis axis : {kHorizontal, kVertical}) {
    float& speed = _velocity[axis];
    const float stretch = position[axis] - rest[axis];
    const bool scrolls = axis == kHorizontal ? _horizontal : _vertical;
    if (!scrolls || (std::abs(stretch) < kRestDistance && std::abs(speed) < kRestSpeed)) {
      position[axis] = rest[axis];
      speed = 0;
    } else if (stretch == 0) {
      // The power makes the decay independent of the frame rate: 1000 units per second become 100
      // after a second. The step may pass an end; the spring takes over in the next frame.
      speed *= std::pow(kSpeedKept, deltaTime);
      position[axis] += speed * deltaTime;
    } else {
      // The axis borrows x of a vector. The fling's speed goes in and comes back out, so content
      // runs on past the end before it returns.
      Vec2 spring(speed, 0);
      position[axis] = rest[axis] + SmoothDamp({stretch, 0}, Vec2(0), spring, kSpringSeconds,
                                               std::numeric_limits<float>::infinity(), deltaTime)
                                        .x;
      speed = spring.x;
    }
  }
  MoveContent(position);
}

}  // namespace engine
