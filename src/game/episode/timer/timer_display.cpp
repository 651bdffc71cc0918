/*
 * Presents the clock of a timed episode, from its introduction to the last second. The
 * introduction is a chain of coroutines that slides in a panel, counts down, flies the time up to
 * its place and clears the panel away. Only then is the real timer created, so the player loses no
 * time to the animations. Extra time skips the introduction and starts a new timer on the same
 * label. The animations and timers share one scope tied to the view.
 */
#include "game/episode/timer/timer_display.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/settings.h"
#include "engine/tweens.h"
#include "engine/ui/text.h"
#include "game/episode/loaded_template.h"
#include "runtime/waits.h"

using namespace engine;
using namespace runtime;

namespace game::episode {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kDropSeconds = 0.2f;
constexpr float kDropHeight = 300;
constexpr float kFlightSeconds = 0.4f;
constexpr int kSecondsBeforeStart = 3;

constexpr int kAlertSeconds = 10;
constexpr std::string_view kAlertColor = "#ED635E";
constexpr float kAlertShrink = 2;

std::string TimeLeftText(int seconds) { return EpisodeTimerString(std::chrono::seconds(seconds)); }

/// Moves `node` away by `offset`, and back to where it stood.
Tween SlideIn(TaskScope& owner, Node& node, Vec2 offset, float seconds) {
  // Read before the node is shifted. A second call during the slide would take a halfway position
  // for home.
  const Vec2 home = node.LocalPosition();
  node.SetLocalPosition(home + offset);
  return TweenLocalMove(owner, node, home, seconds);
}

}  // namespace

// 75 seconds give "1:15" and 5 give "0:05". Hours are split off and not printed, so the time has
// to stay under one hour.
std::string EpisodeTimerString(std::chrono::seconds time) {
  const std::chrono::hh_mm_ss parts(time);
  return fmt::format("{}:{:02}", parts.minutes().count(), parts.seconds().count());
}

void EpisodeTimerLauncherView::Describe(Settings& setting) {
  setting("TimerToTick", TimerToTick);
  setting("TimerDescriptionValue", TimerDescriptionValue);
  setting("TextRoundStartsAt", TextRoundStartsAt);
  setting("DescriptionTransform", DescriptionTransform);
  setting("Darker", Darker);
}

EpisodeTimerLauncherView& EpisodeTimerViewFactory::Create() {
  return _instantiator.Instantiate(*LoadedTemplate<EpisodeTimerLauncherView>(_assets, Address),
                                   _hud->TimerRootParent.Get());
}

// Takes the text, colour and font size from the fresh view, before anything overwrites them. The
// text serves as the format for the countdown, and the other two restore the normal look after an
// alert.
EpisodeTimerLauncherPresenter::EpisodeTimerLauncherPresenter(EpisodeTimerLauncherView& view,
                                                             camera::HudFacade& hud)
    : _view(view),
      _hud(hud),
      _startsInFormat(view.TextRoundStartsAt->CurrentText()),
      _defaultColor(view.TimerToTick->Color()),
      _defaultFontSize(view.TimerToTick->Text().FontSize()),
      _scope(view.Disposable()) {}

Task<> EpisodeTimerLauncherPresenter::Appear(int timerValue, Action onComplete) {
  _view->TimerToTick->SetActive(false);
  _view->TimerDescriptionValue->SetText(TimeLeftText(timerValue));
  // Fills in the number before the panel slides into sight.
  ShowStartsIn(kSecondsBeforeStart);
  co_await AppearDescription();
  co_await PlayEpisodeStartAtTimer();
  co_await AppearTimerTop();
  co_await FlyTimerUp();
  co_await Hide();
  CreateAndSubscribeTimer(timerValue, std::move(onComplete));
}

void EpisodeTimerLauncherPresenter::AddTime(int timerValue, Action onComplete) {
  // Shows the new time at once and takes back the alert look if more than ten seconds were added.
  ShowTimeLeft(timerValue);
  CreateAndSubscribeTimer(timerValue, std::move(onComplete));
}

void EpisodeTimerLauncherPresenter::OnPauseStateChanged(bool isPaused) {
  // There is no timer during the introduction, so a pause then has no effect here.
  if (_timer) isPaused ? _timer->Pause() : _timer->Resume();
}

Task<> EpisodeTimerLauncherPresenter::AppearDescription() {
  co_await SlideIn(_scope, *_view->DescriptionTransform, {ScreenWidth(), 0}, kSlideSeconds);
}

Task<> EpisodeTimerLauncherPresenter::PlayEpisodeStartAtTimer() {
  // The countdown and this flag live in the coroutine's frame. The wait below keeps the frame
  // alive until the callback has set the flag.
  bool isOver = false;
  core::SimpleTimer countdown(_scope);
  countdown.Start(
      kSecondsBeforeStart, [this](int seconds) { ShowStartsIn(seconds); }, [&isOver] { isOver = true; });
  co_await WaitUntil([&isOver] { return isOver; });
}

Task<> EpisodeTimerLauncherPresenter::AppearTimerTop() {
  // The label drops in empty. It has to be in place before FlyTimerUp, which takes its position as
  // the target.
  _view->TimerToTick->SetText("");
  _view->TimerToTick->SetActive(true);
  co_await SlideIn(_scope, _view->TimerToTick->GetNode(), {0, kDropHeight}, kDropSeconds);
}

Task<> EpisodeTimerLauncherPresenter::FlyTimerUp() {
  const Ref<windows::TextView> value = _view->TimerDescriptionValue;
  // The scale is the ratio of the font sizes: flying from size 60 to a label of size 30 shrinks
  // the text to 0.5. It lasts as long as the move, so waiting for the move is enough.
  TweenScale(_scope, value->GetNode(), Vec2(_defaultFontSize / value->Text().FontSize()), kFlightSeconds);
  co_await TweenMove(_scope, value->GetNode(), _view->TimerToTick->GetNode().Position(), kFlightSeconds);
  // The flown text is swapped for the fixed label, which shows the same time at the same spot.
  value->SetActive(false);
  _view->TimerToTick->SetText(value->CurrentText());
}

Task<> EpisodeTimerLauncherPresenter::Hide() {
  // The fade runs beside the slide and is not awaited. Its callback holds its own reference to the
  // darker and does not need the presenter.
  TweenFade(_scope, *_view->Darker, 0, kSlideSeconds).OnComplete([darker = _view->Darker] {
    darker->GetNode().SetActive(false);
  });
  const Ref<Node> panel = _view->DescriptionTransform;
  co_await TweenLocalMove(_scope, *panel, {-ScreenWidth(), panel->LocalPosition().y}, kSlideSeconds);
  panel->SetActive(false);
}

void EpisodeTimerLauncherPresenter::CreateAndSubscribeTimer(int timerValue, Action onComplete) {
  // Replaces an earlier timer, so pausing and resuming reach the newest one.
  _timer = std::make_unique<core::SimpleTimer>(_scope);
  _timer->Start(timerValue, [this](int seconds) { ShowTimeLeft(seconds); }, std::move(onComplete));
}

void EpisodeTimerLauncherPresenter::ShowStartsIn(int seconds) {
  // The format comes from the view's text and is known only at run time, hence the runtime
  // wrapper.
  _view->TextRoundStartsAt->SetText(seconds > 0 ? fmt::format(fmt::runtime(_startsInFormat), seconds)
                                                : "Start!");
}

void EpisodeTimerLauncherPresenter::ShowTimeLeft(int seconds) {
  // The alert begins at exactly 10 seconds; 11 still has the normal look.
  const bool isAlert = seconds <= kAlertSeconds;
  Text& label = _view->TimerToTick->Text();
  // If the colour cannot be parsed, the alert keeps the default one and shows only in the smaller
  // font.
  label.SetColor(isAlert ? Color::Parse(kAlertColor).value_or(_defaultColor) : _defaultColor);
  label.SetFontSize(isAlert ? _defaultFontSize - kAlertShrink : _defaultFontSize);
  label.SetText(TimeLeftText(seconds));
}

float EpisodeTimerLauncherPresenter::ScreenWidth() const { return _hud->RootCanvasRectangle->Size().x; }

}  // namespace game::episode
