/*
 * Turns a season's points, or star values from the caller, into what a row of stars shows. The
 * view's `SetStars` hides the percent label, so the label is always set after the fill. The
 * animation follows the same order for each star it passes: it tweens the fill, places the label,
 * then pauses.
 */
#include "game/progress/stars_view_setup.h"

#include <algorithm>

#include "game/rewards/stars_view.h"
#include "runtime/task_scope.h"
#include "runtime/tween.h"
#include "runtime/waits.h"

namespace game::progress {
namespace {

constexpr int kLastStar = SeasonConstants::StarsMax - 1;
constexpr double kFirstPause = 0.2;
constexpr float kFillDuration = 0.25f;
constexpr double kPauseAfterStar = 0.4;

// Takes the whole value and keeps the part that belongs to `star`. The index is capped first: if
// `StarsMax` were 3, a value of 3 would name star 3, which becomes 2, and 3 - 2 labels it as full.
void LabelStar(rewards::IStarsView& view, int star, float value) {
  star = std::min(star, kLastStar);
  view.SetPercentageValueForStar(star, value - static_cast<float>(star));
}

}  // namespace

void StarsViewSetupBehaviour::SetStars(rewards::IStarsView& view, const std::string& seasonId) {
  view.SetStars(StarsOf(seasonId));
}

runtime::Task<> StarsViewSetupBehaviour::PlayStarsFilling(runtime::Ref<rewards::IStarsView> view,
                                                          float starsPrevious, float starsNew,
                                                          runtime::CancellationToken token) {
  // A value that has not grown leaves the view untouched and skips the first pause.
  if (starsPrevious >= starsNew) co_return;
  co_await runtime::Delay(kFirstPause, token);

  // The tweens end with this routine, not with the project.
  runtime::TaskScope tweens(_clock);
  try {
    // From 0.5 to 2.25 there are three passes: 0.5 to 1, 1 to 2 and 2 to 2.25.
    for (int star = static_cast<int>(starsPrevious); star <= static_cast<int>(starsNew); ++star) {
      const float from = std::max(starsPrevious, static_cast<float>(star));
      const float to = std::min(starsNew, static_cast<float>(star + 1));
      co_await runtime::TweenFromTo(tweens, from, to, kFillDuration, [view](float value) {
        view->SetStars(value);
      }).Finished(token);
      // Keeps a cancelled run from bringing the label back.
      token.ThrowIfCancellationRequested();
      LabelStar(*view, star, to);
      // Skips the pause after the last star, and the pass that a full value would add beyond the
      // row.
      if (star >= kLastStar) break;
      co_await runtime::Delay(kPauseAfterStar, token);
    }
  } catch (const runtime::OperationCancelled&) {
    co_return;
  }
}

void StarsViewSetupBehaviour::SetStarsWithAmountImmediately(rewards::IStarsView& view, float starsValue) {
  view.SetStars(starsValue);
  // The cast picks the star being filled: 1.5 gives star 1, labelled 50%.
  LabelStar(view, static_cast<int>(starsValue), starsValue);
}

void StarsViewSetupBehaviour::SetStarsAsWholeNumbers(rewards::IStarsView& view, const std::string& seasonId) {
  // The cast drops a started star, so 2.9 shows two.
  view.SetStarsAsWholeNumbers(static_cast<int>(StarsOf(seasonId)));
}

float StarsViewSetupBehaviour::StarsOf(const std::string& seasonId) {
  const int points = _progress.Data().GetOrUnlockSeasonUserModel(seasonId).Points;
  return _seasons.GetConfig(seasonId).CalculateStarFloatValue(points);
}

}  // namespace game::progress
