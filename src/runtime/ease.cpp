/*
 * Turns linear progress into eased progress from a table of ten "in" curves. Evaluate finds the
 * row and the form from the enumerator's position and gets the out and in-out forms by mirroring,
 * so the order of Ease, of the table and of the names must agree. A new curve needs a row, three
 * enumerators, three names and a larger array size.
 */
#include "runtime/ease.h"

#include <cmath>
#include <numbers>

namespace runtime {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Neighbouring parabolas meet at height 1, since 7.5625 is 2.75 squared: at t = 2 / 2.75 the
// second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
  const auto arc = [t](float middle, float height) {
    const float x = t - middle / 2.75f;
    return 7.5625f * x * x + height;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of a curve; "out" mirrors it. The in-out form runs `inOutHalf` over each half, which is
/// `in` itself but for back, which then overshoots further, and elastic, which then swings more slowly.
struct Curve {
  float (*in)(float);
  float (*inOutHalf)(float) = in;
};

/// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {[](float t) { return 1 - std::cos(t * kPi / 2); }},
    {[](float t) { return t * t; }},
    {[](float t) { return t * t * t; }},
    {[](float t) { return t * t * t * t; }},
    {[](float t) { return t * t * t * t * t; }},
    {[](float t) { return std::exp2(10 * t - 10); }},
    {[](float t) { return 1 - std::sqrt(1 - t * t); }},
    {[](float t) { return t * t * (2.70158f * t - 1.70158f); },
     [](float t) { return t * t * (3.5949095f * t - 2.5949095f); }},
    {[](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
     [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 11.125f) * 2 * kPi / 4.5f); }},
    {[](float t) { return 1 - OutBounce(1 - t); }},
};

}  // namespace

std::array<EnumName<Ease>, 31> EnumNames(Ease) {
  constexpr std::string_view kNames[] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
      "InBounce",  "OutBounce",  "InOutBounce"};
  std::array<EnumName<Ease>, 31> names;
  for (size_t i = 0; i < names.size(); ++i) names[i] = {static_cast<Ease>(i), kNames[i]};
  return names;
}

float Evaluate(Ease ease, float t) {
  // The ends are settled first because the formulas can miss them: the exponential curve gives
  // 2^-10 at 0, and the circular one takes the root of a negative number past 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is 5, so its index 4 gives row 1 and remainder 1, the out form.
  const int index = static_cast<int>(ease) - 1;
  const Curve& curve = kCurves[index / 3];
  if (index % 3 == 0) return curve.in(t);
  if (index % 3 == 1) return 1 - curve.in(1 - t);
  // InOutQuad at 0.75 takes 2 - 1.5 = 0.5, squares it to 0.25 and returns 1 - 0.125 = 0.875.
  return t < 0.5f ? curve.inOutHalf(2 * t) / 2 : 1 - curve.inOutHalf(2 - 2 * t) / 2;
}

}  // namespace runtime
