/*
 * Teaches the first steps of the story: tap its pin, read the text in the start window, press
 * Play. `Execute` darkens the map, lifts the pin out of the darkness and waits in `Finished`,
 * while the window's hooks carry the lesson on. `LeadToPlay` runs as a task of its own in
 * `_inWindow`, since a hook cannot wait. The camera's lock is a local of `Execute`, so it lasts
 * through the window too.
 */
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/lobby/pin_views.h"
#include "game/lobby/pins_setup.h"
#include "game/lobby/window_episode_start.h"
#include "game/tutorials/lobby/lobby_tutorials.h"
#include "game/tutorials/lobby/map_focus.h"
#include "game/tutorials/lobby/window_guide.h"
#include "game/tutorials/texts.h"
#include "runtime/container.h"
#include "runtime/log.h"
#include "windows/controls/text_views.h"
#include "windows/touch_locker.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;
using lobby::NarrativeEpisodePinView;
using lobby::WindowEpisodeStart;

constexpr Vec2 kBubbleFromPin{0, -1};
constexpr Vec2 kHandOnPin{0.9f, 0.7f};
constexpr Vec2 kHandOnPlay{0.8f, 0.5f};

class TutorialWhatIsQuest final : public ITutorial<>, public WindowGuide<WindowEpisodeStart> {
 public:
  TutorialWhatIsQuest(ITutorialViewRootController& overlay, windows::ITouchLocker& touchLocker,
                      MapFocus& focus, lobby::IPinsSetup& pins, const Input& input, FrameClock& clock)
      : _overlay(overlay),
        _touchLocker(touchLocker),
        _focus(focus),
        _pin(pins.PinNarrative()),
        _input(input),
        _inWindow(clock) {}

  Task<Outcome> Execute() override {
    // The pin was looked up in the constructor, so the pins have to be set up before the tutorial
    // is created. With no story pin there is nothing to show, and the tutorial counts as passed.
    if (!_pin) co_return Outcome::Passed;
    const Hold camera = _focus.LockCamera();
    const Hold overlay = Activate(_overlay);
    _overlay.ShowDarken(/*disableRaycast=*/false);
    co_await _focus.BringIntoView(_pin->GetNode());

    HighlightPinWithDescription();
    PointAt(_overlay, _pin->ButtonPlay->GetNode(), kHandOnPin);
    const Hold hooks = HandHooksTo(_pin, &NarrativeEpisodePinView::SetWindowPayload, /*disableClose=*/true);
    co_return co_await Finished();
  }

 private:
  void HighlightPinWithDescription() {
    _highlight = Highlight(_pin->GetNode());
    // The offset puts the bubble's top one unit below the pin's origin: a pin at (3, 4) gets its
    // bubble at (3, 3).
    _overlay.ShowDescription(TutorialTexts::TapOnTheTask, _pin->GetNode().Position() + kBubbleFromPin,
                             PivotType::TopCenter, /*hideArrow=*/false, /*withTapAnywhereText=*/false);
  }

  void OnWindowBeginOpening() override {
    _overlay.HideDescription();
    _overlay.HideHand();
    _overlay.HideDarken();
    _highlight.Dispose();
  }

  void OnWindowOpened(WindowEpisodeStart& window) override { _inWindow.Start(LeadToPlay(window)); }

  // Two taps lead out of here. The first, anywhere, only moves the text on: touches are locked, so
  // it cannot press Play early, and the release is read from the input itself.
  Task<> LeadToPlay(Ref<WindowEpisodeStart> window) {
    window->TextTutorial->GetNode().SetActive(true);
    Hold touches = LockTouches(_touchLocker);
    co_await NextRelease(_input);
    // Has to come before the hand appears, or the button it points at would not react.
    touches.Dispose();
    PointAt(_overlay, window->ButtonPlay->GetNode(), kHandOnPlay);
    window->TextTutorial->SetText(TutorialTexts::LetsStart);
  }

  /// Play is the only way out of the window.
  void OnWindowBeginClosing() override {
    LogDebug("[Complete");
    Finish(Outcome::Passed);
  }

  ITutorialViewRootController& _overlay;
  windows::ITouchLocker& _touchLocker;
  MapFocus& _focus;
  Ref<NarrativeEpisodePinView> _pin;
  const Input& _input;
  Hold _highlight;
  // Declared last and so destroyed first, ahead of the references that `LeadToPlay` uses.
  TaskScope _inWindow;
};

}  // namespace

std::unique_ptr<ITutorial<>> CreateTutorialWhatIsQuest(Container& scene) {
  return scene.Create<TutorialWhatIsQuest>();
}

}  // namespace game::tutorials
