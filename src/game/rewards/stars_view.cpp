/*
 * Draws a star value on a row of images and moves one percent label between them. Partial stars
 * are drawn by fill amount, whole numbers by switching star nodes on and off. Both hide the label,
 * so a caller that wants it sets the percentage afterwards.
 */
#include "game/rewards/stars_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace game::rewards {
namespace {

/// In heights of a star, from its middle.
constexpr float kPercentageRise = 0.75f;

}  // namespace

void StarView::Describe(Settings& setting) { setting("ActiveImage", ActiveImage); }

void StarsView::Describe(Settings& setting) {
  setting("StarViews", StarViews);
  setting("TextValue", TextValue);
}

void StarsView::SetStars(float value) {
  // For 2.5 the stars get 1, 1 and 0.5, and a fourth would get 0.
  for (size_t i = 0; i < StarViews.size(); ++i)
    StarViews[i]->ActiveImage->SetFillAmount(std::clamp(value - static_cast<float>(i), 0.f, 1.f));
  HidePercentage();
}

void StarsView::SetStarsAsWholeNumbers(int value) {
  // `cmp_less` compares by true value, so a negative count hides all the stars instead of turning
  // into a huge unsigned number.
  for (size_t i = 0; i < StarViews.size(); ++i) StarViews[i]->GetNode().SetActive(std::cmp_less(i, value));
  HidePercentage();
}

void StarsView::SetPercentageValueForStar(int starIndex, float value) {
  // An empty row must return here, because `size() - 1` would wrap around.
  if (!TextValue || StarViews.empty()) return;
  Node& star =
      StarViews[std::min<size_t>(std::max(starIndex, 0), StarViews.size() - 1)]->ActiveImage->GetNode();
  Node& label = TextValue->GetNode();
  // The parent comes first, as the position below is relative to it.
  label.SetParent(star);
  label.SetLocalPosition({0, kPercentageRise * star.Rect().Size().y});
  // The cast rounds down: 0.999 reads 99%.
  TextValue->SetText(std::to_string(static_cast<int>(std::clamp(value, 0.f, 1.f) * 100)) + "%");
  label.SetActive(true);
}

void StarsView::HidePercentage() {
  if (TextValue) TextValue->GetNode().SetActive(false);
}

}  // namespace game::rewards
