#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "runtime/observable.h"
#include "runtime/ref.h"
#include "runtime/type_id.h"
#include "windows/window.h"

namespace engine {
class Camera;
}

namespace windows {

/// The stack of modal windows, at most three deep, each over its own darken. Touches are locked while a
/// window opens or closes. A window is made from the template named after its class, through the active
/// scene's container, and goes with that scene; no event tells of that.
///
/// A request to open while another window is still opening is dropped with a warning. A window that
/// cannot be made is logged and the stack goes on without it.
class IWindowsService {
 public:
  using Action = std::function<void()>;
  using Event = runtime::Observable<runtime::Ref<BaseWindow>>;

  virtual ~IWindowsService() = default;

  /// Replaces the top window, if there is one. `onBackClick` replaces the closing that the new window's
  /// close button and the back key would do.
  template <std::derived_from<Window> TWindow>
  void OpenInCurrentLayer(Action onBackClick = {}) {
    Open(Layer::Current, RequestFor<TWindow>(std::move(onBackClick)));
  }
  template <class TWindow>
  void OpenInCurrentLayer(typename TWindow::PayloadType payload, Action onBackClick = {}) {
    Open(Layer::Current, RequestFor<TWindow>(std::move(onBackClick), std::move(payload)));
  }
  /// Opens above the top window, or replaces it when the stack is full.
  template <std::derived_from<Window> TWindow>
  void OpenInHigherLayer() {
    Open(Layer::Higher, RequestFor<TWindow>({}));
  }
  template <class TWindow>
  void OpenInHigherLayer(typename TWindow::PayloadType payload) {
    Open(Layer::Higher, RequestFor<TWindow>({}, std::move(payload)));
  }

  /// Does nothing while a window is opening.
  virtual void CloseTopmostWindow(Action onClosed = {}) = 0;
  /// Null when no window is open.
  virtual BaseWindow* TopmostWindow() const = 0;
  /// The open windows, lowest first.
  virtual std::vector<BaseWindow*> OpenWindows() const = 0;
  /// Forgets the windows and darkens without touching them.
  virtual void Cleanup() = 0;
  /// Runs the windows' closing hooks, but no animation and no event.
  virtual void ForceCloseAllOpenWindowsImmediately() = 0;
  virtual void CreateWindowsRoot() = 0;
  virtual bool Initialized() const = 0;
  /// No window is open, opening or closing.
  virtual bool AllClosedAndNotOpening() const = 0;

  virtual Event WindowOpened() const = 0;
  virtual Event WindowOpeningFinished() const = 0;
  virtual Event WindowBeginClosing() const = 0;
  /// When one window replaces another, this follows the new one's `WindowOpened`.
  virtual Event WindowClosingFinished() const = 0;

  virtual void DisableTopmostDarken() = 0;
  virtual void SetCanvasCamera(engine::Camera* camera) = 0;

 protected:
  enum class Layer { Current, Higher };
  struct Request {
    std::string address;
    Action onBackClick;
    std::function<void(BaseWindow& window, Action onComplete)> open;
  };

  virtual void Open(Layer layer, Request request) = 0;

 private:
  template <class TWindow, class... Payload>
  static Request RequestFor(Action onBackClick, Payload... payload) {
    return {std::string(runtime::TypeId::Of<TWindow>().Name()), std::move(onBackClick),
            [payload...](BaseWindow& window, Action onComplete) {
              window.GetNode().RequireComponent<TWindow>().Open(payload..., std::move(onComplete));
            }};
  }
};

/// Binds `IWindowsService` alone. Part of `WindowsServiceInstaller`.
struct WindowStackInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
