#pragma once

#include "game/tutorials/steps.h"
#include "game/tutorials/tutorial.h"
#include "runtime/observable.h"
#include "runtime/ref.h"
#include "runtime/waits.h"
#include "windows/tutorial_payload.h"

namespace game::tutorials {

/// Base of the tutorials that lead the player through a `TWindow`, and end from one of its hooks.
template <class TWindow>
class WindowGuide : public runtime::Trackable {
 public:
  virtual ~WindowGuide() = default;

 protected:
  virtual void OnWindowBeginOpening() = 0;
  virtual void OnWindowOpened(TWindow& window) = 0;
  virtual void OnWindowBeginClosing() = 0;

  /// Gives `opener` the hooks, through its member `setHooks`, for as long as the result is held. A window
  /// may keep them longer: they do nothing once the tutorial is over.
  template <class Opener>
  Hold HandHooksTo(runtime::Ref<Opener> opener, void (Opener::*setHooks)(windows::TutorialHooks<TWindow>),
                   bool disableClose) {
    const runtime::Ref<WindowGuide> guide(this);
    ((*opener).*setHooks)(windows::TutorialPayloadForWindow<TWindow>{[guide] {
                                                                       if (guide)
                                                                         guide->OnWindowBeginOpening();
                                                                     },
                                                                     [guide](TWindow& window) {
                                                                       if (guide)
                                                                         guide->OnWindowOpened(window);
                                                                     },
                                                                     [guide] {
                                                                       if (guide)
                                                                         guide->OnWindowBeginClosing();
                                                                     },
                                                                     disableClose});
    return Hold::OnDispose([opener, setHooks] {
      if (opener) ((*opener).*setHooks)(std::nullopt);
    });
  }

  runtime::Task<Outcome> Finished() { return runtime::First<Outcome>(_finished); }
  /// Ends the tutorial, and destroys it, inside this call: the click that gets here may go on to leave the
  /// lobby, and the marker has to be recorded before that.
  void Finish(Outcome outcome) { _finished.Emit(outcome); }

 private:
  runtime::Subject<Outcome> _finished;
};

}  // namespace game::tutorials
