#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>

namespace windows {

/// What a tutorial wants run around one opening of a `TWindow`. Any action may be empty.
template <class TWindow>
struct TutorialPayloadForWindow {
  std::function<void()> OnWindowBeginOpening;
  std::function<void(TWindow&)> OnWindowFinishedOpening;
  std::function<void()> OnWindowBeginClosing;
  /// The window hides its close button and refuses the back key.
  bool DisableCloseFromUser = false;
};

template <class TWindow>
using TutorialHooks = std::optional<TutorialPayloadForWindow<TWindow>>;

/// A window's payload, or the base of one, that may carry a tutorial's hooks.
class ITutorialPayloadForWindow {
 public:
  ITutorialPayloadForWindow() = default;
  template <class TWindow>
  explicit ITutorialPayloadForWindow(TutorialHooks<TWindow> hooks) : _hooks(std::move(hooks)) {}

  /// None unless the hooks were made for that window.
  template <class TWindow>
  TutorialHooks<TWindow> GetPayload() const {
    const auto* hooks = std::any_cast<TutorialHooks<TWindow>>(&_hooks);
    return hooks ? *hooks : std::nullopt;
  }

 private:
  std::any _hooks;
};

}  // namespace windows
