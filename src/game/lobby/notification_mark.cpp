/*
 * Animates an attention mark: it pops in when shown, bounces on a timer and shrinks away before
 * its node is destroyed. All animations share the single `_sequence`, so starting one kills the
 * one before it. Hiding the mark stops both the timer and the running sequence.
 */
#include "game/lobby/notification_mark.h"

#include <utility>

#include "engine/scene/settings.h"
#include "engine/tweens.h"

namespace game::lobby {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kPopSeconds = 0.3f;
constexpr double kFirstBounceDelay = 1;
constexpr double kBouncePeriod = 3;
constexpr float kBounceHeight = 30;
constexpr float kRiseSeconds = 0.35f;

}  // namespace

void UINavigationButtonAlertView::Describe(Settings& setting) { setting("alertImage", _alertImage); }

void UINavigationButtonAlertView::OnInit() {
  // The pop-in grows the picture to full size, so it has to start from nothing.
  ResetScale();
  // Taken once, before any bounce moves the picture; every bounce starts its reckoning from here.
  _restPosition = _alertImage->LocalPosition();
}

void UINavigationButtonAlertView::OnNotifyStart() {
  CreateSequence(&UINavigationButtonAlertView::ResetScale)
      .Append(TweenScale(Scope(), *_alertImage, Vec2(1), kPopSeconds).SetEase(Ease::OutBack));
  _bounceTimer.Dispose();
  // The first bounce comes after 1 s, when the 0.3 s pop-in is over, and the next ones 3 s apart.
  _bounceTimer = Scope().Every(kFirstBounceDelay, kBouncePeriod, [this] { PlayBounceJump(); });
}

void UINavigationButtonAlertView::OnNotifyEnd() {
  _bounceTimer.Dispose();
  StopAttention();
}

void UINavigationButtonAlertView::PlayBounceJump() {
  // Two yoyo loops of 0.35 s go 30 units up and back down, 0.7 s in all, well within the 3 s
  // period.
  CreateSequence(&UINavigationButtonAlertView::ResetPosition)
      .Append(TweenLocalMove(Scope(), *_alertImage, _restPosition + Vec2(0, kBounceHeight), kRiseSeconds)
                  .SetEase(Ease::OutQuad)
                  .SetLoops(2, LoopType::Yoyo))
      .OnComplete([this] { ResetPosition(); });
}

void UINavigationButtonAlertView::StopAttention() {
  // The member is emptied before `Kill`, so a kill callback that ends up here again finds nothing
  // to kill twice.
  if (const auto sequence = std::exchange(_sequence, std::nullopt)) sequence->Kill();
}

void UINavigationButtonAlertView::Destroy() {
  CreateSequence(&UINavigationButtonAlertView::ResetPosition)
      .Append(TweenScale(Scope(), *_alertImage, Vec2(0), kPopSeconds).SetEase(Ease::InBack))
      .OnKill([this] { ForceDestroy(); });
}

Sequence UINavigationButtonAlertView::CreateSequence(Reset reset) {
  if (_sequence) {
    StopAttention();
    (this->*reset)();
  }
  return _sequence.emplace(Scope());
}

}  // namespace game::lobby
