/*
 * Keeps the modal windows as a stack of window and darken pairs and drives their opening and
 * closing. Open either adds a window through Show or goes through Replace, which closes the top
 * one first and calls Show when that close completes. The work runs across callbacks, so
 * _isOpening, _awaited and _closing record what is still under way, and they decide when touches
 * are unlocked. Forget clears the same state when a window's scope ends on its own.
 */
#include "windows/windows_service.h"

#include <algorithm>

#include "runtime/log.h"
#include "windows/darken.h"
#include "windows/touch_locker.h"
#include "windows/ui_root.h"
#include "windows/windows_factory.h"

using namespace runtime;

namespace windows {
namespace {

class WindowsService final : public IWindowsService {
 public:
  WindowsService(IUIRootFactory& uiRoot, ITouchLocker& touchLocker, Container& container)
      : _uiRoot(uiRoot), _touchLocker(touchLocker), _factory(container.Create<WindowsFactory>()) {
    CreateWindowsRoot();
  }

  void CloseTopmostWindow(Action onClosed) override {
    // The test for an opening also keeps out a vacant top entry, whose empty window could not be
    // closed.
    if (_stack.empty() || _isOpening) return;
    _touchLocker.Lock();
    const Ref<BaseWindow> window = _stack.back().window;
    PopDarken(window->CloseDuration());
    BeginClose(*window, [this, window, onClosed = std::move(onClosed)] {
      // The window is still in _closing here, so it is named as finished. Unlocking comes before
      // onClosed, so that a window opened from there keeps the lock it takes.
      UnlockUnlessBusy(window);
      if (onClosed) LogFailures(onClosed);
      std::erase(_closing, window);
      _closingFinished.EmitLogged(window);
    });
  }

  void ForceCloseAllOpenWindowsImmediately() override {
    // A window that is being replaced has left the stack, but would still bring on its successor.
    if (const auto moving = std::exchange(_awaited, nullptr); moving && IsClosing(moving))
      moving->CloseImmediately();
    // The member is emptied first, so whatever the closing hooks run finds no open window, and the
    // loop walks a local list that they cannot change.
    const std::vector<Entry> stack = std::exchange(_stack, {});
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
      if (entry->darken) entry->darken->GetNode().Destroy();
      if (entry->window) entry->window->CloseImmediately();
    }
    _touchLocker.Unlock();
    _isOpening = false;
    _closing.clear();
  }

  BaseWindow* TopmostWindow() const override {
    const std::vector<BaseWindow*> open = OpenWindows();
    return open.empty() ? nullptr : open.back();
  }
  std::vector<BaseWindow*> OpenWindows() const override {
    std::vector<BaseWindow*> open;
    for (const Entry& entry : _stack)
      if (entry.window) open.push_back(entry.window.Get());
    return open;
  }
  bool AllClosedAndNotOpening() const override { return _stack.empty() && !_isOpening && _closing.empty(); }

  void Cleanup() override { _stack.clear(); }
  void CreateWindowsRoot() override {
    if (_factory->CreateWindowsRoot()) Cleanup();
    _initialized = true;
  }
  bool Initialized() const override { return _initialized; }

  Event WindowOpened() const override { return _opened; }
  Event WindowOpeningFinished() const override { return _openingFinished; }
  Event WindowBeginClosing() const override { return _beginClosing; }
  Event WindowClosingFinished() const override { return _closingFinished; }

  void DisableTopmostDarken() override {
    if (!_stack.empty() && _stack.back().darken) _stack.back().darken->GetNode().SetActive(false);
  }
  void SetCanvasCamera(engine::Camera* camera) override {
    _uiRoot.UIRoot().RequireComponent<UIRoot>().Canvas->SetWorldCamera(camera);
  }

 private:
  static constexpr size_t kMaxLayersCount = 3;

  /// While a window is being replaced, the top entry has only its darken.
  struct Entry {
    Ref<BaseWindow> window;
    Ref<Darken> darken;
  };

  void Open(Layer layer, Request request) override {
    if (_isOpening) return LogWarning("Can't open window while touch is locked");
    _touchLocker.Lock();
    _isOpening = true;
    // With 3 entries a Higher request replaces the top; with 2 it adds the third. A Current
    // request adds an entry just when the stack is empty.
    if (layer == Layer::Current ? !_stack.empty() : _stack.size() == kMaxLayersCount)
      Replace(std::move(request));
    else
      Show(request);
  }

  void Replace(Request request) {
    const Ref<BaseWindow> old = _awaited = std::exchange(_stack.back().window, nullptr);
    BeginClose(*old, [this, old, request = std::move(request)] {
      // With no successor, listeners must find the stack at rest, as after any close.
      if (!Show(request)) {
        // Show has already tried to unlock, but the old window was still listed as closing and
        // held the lock. Once it is off the list, the second try can succeed.
        std::erase(_closing, old);
        UnlockUnlessBusy();
      }
      _closingFinished.EmitLogged(old);
      std::erase(_closing, old);
    });
  }

  /// False when the window could not be made; the opening is then over.
  bool Show(const Request& request) {
    Ref<BaseWindow> window;
    try {
      window = _awaited = _factory->CreateWindow(request.address, request.onBackClick);
      window->Scope().Add(Subscription::OnDispose([this, window] { Forget(window); }));
      request.open(*window, [this, window] {
        _touchLocker.Unlock();
        _isOpening = false;
        _awaited = nullptr;
        _openingFinished.EmitLogged(window);
      });
    } catch (const std::exception& error) {
      LogError("Can't open window {}: {}", request.address, error.what());
      // CreateWindow removes its own half-made window, so there is one to destroy here when a
      // later step threw, such as the window's own Open.
      if (window) {
        if (window->Animation()) window->Animation()->Dispose();
        window->GetNode().Destroy();
      }
      AbandonOpening();
      return false;
    }

    if (!HasVacancy()) _stack.emplace_back();
    _stack.back().window = window;
    if (!_stack.back().darken) {
      _stack.back().darken = _factory->CreateDarken();
      _stack.back().darken->AnimateShow(window->OpenDuration());
    }
    _opened.EmitLogged(window);
    return true;
  }

  void BeginClose(BaseWindow& window, Action onComplete) {
    _beginClosing.EmitLogged(window);
    // Listed before Close is called, as a completion that runs at once must find the window there
    // to erase.
    _closing.emplace_back(window);
    window.Close(std::move(onComplete));
  }

  void AbandonOpening() {
    _isOpening = false;
    _awaited = nullptr;
    // A replacement that failed leaves an entry with a darken and no window. After the pop the top
    // has a window again or the stack is empty, so a second call pops nothing.
    if (HasVacancy()) PopDarken(0);
    UnlockUnlessBusy();
  }

  /// Runs when a window's node ends. Unless it was destroyed behind the stack's back, as with its scene,
  /// nothing refers to it any more.
  void Forget(const Ref<BaseWindow>& window) {
    if (!window) return;
    const auto entry = std::ranges::find(_stack, window, &Entry::window);
    if (entry != _stack.end()) {
      if (entry->darken) entry->darken->GetNode().Destroy();
      _stack.erase(entry);
    }
    const bool wasClosing = std::erase(_closing, window) > 0;
    // If the old window of a replacement ends, its entry is vacant and escapes the search above,
    // so AbandonOpening pops it. If the new one ends, its entry is already erased and there is no
    // vacancy left.
    if (_awaited == window)
      AbandonOpening();
    else if (wasClosing)
      UnlockUnlessBusy();
  }

  /// Takes the top entry off the stack and fades its darken out.
  void PopDarken(float duration) {
    if (const auto darken = _stack.back().darken) darken->AnimateHide(duration);
    _stack.pop_back();
  }

  /// Touches stay locked for as long as any window but `finished` is on the move.
  void UnlockUnlessBusy(const Ref<BaseWindow>& finished = nullptr) {
    const auto isFinished = [&](const Ref<BaseWindow>& window) { return window == finished; };
    // With A and B closing, A's completion leaves touches locked because of B; B's then finds
    // itself alone in the list and unlocks. An empty list unlocks too.
    if (!_isOpening && std::ranges::all_of(_closing, isFinished)) _touchLocker.Unlock();
  }

  bool HasVacancy() const { return !_stack.empty() && !_stack.back().window; }
  bool IsClosing(const Ref<BaseWindow>& window) const {
    return std::ranges::find(_closing, window) != _closing.end();
  }

  IUIRootFactory& _uiRoot;
  ITouchLocker& _touchLocker;
  std::unique_ptr<IWindowsFactory> _factory;
  bool _initialized = false;
  std::vector<Entry> _stack;
  bool _isOpening = false;
  /// The window whose animation the opening is waiting for: the one being replaced, then the new one.
  Ref<BaseWindow> _awaited;
  std::vector<Ref<BaseWindow>> _closing;
  Subject<Ref<BaseWindow>> _opened;
  Subject<Ref<BaseWindow>> _openingFinished;
  Subject<Ref<BaseWindow>> _beginClosing;
  Subject<Ref<BaseWindow>> _closingFinished;
};

}  // namespace

void WindowStackInstaller::InstallBindings(Container& container) {
  container.Bind<WindowsService, IWindowsService>().Eager();
}

}  // namespace windows
