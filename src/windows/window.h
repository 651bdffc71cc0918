#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "core/messages/message.h"
#include "engine/scene/component.h"
#include "runtime/ref.h"
#include "windows/animations.h"
#include "windows/tutorial_payload.h"

namespace engine {
class Button;
}

namespace windows {

class IWindowsService;

/// A window's close button or the back key was used.
struct MessageWindowCloseButtonPressed final : core::IMessageActionButton {
  std::string_view Placement() const override { return "MessageWindowCloseButtonPressed"; }
};

/// The component on the root of a window's template: its close button, its animation and its hooks, which
/// run in the order they are declared. An error in `OnConstruct` or `OnOpening` abandons the window; one
/// in a later hook is logged.
class BaseWindow : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool ClosableFromUser() const { return _closableFromUser; }
  /// Null for a window that has none.
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  /// Null for a window that opens and closes at once.
  IOpenCloseAnimation* Animation() const { return _animation.get(); }
  float OpenDuration() const { return _animation ? _animation->OpenDuration() : 0; }
  float CloseDuration() const { return _animation ? _animation->CloseDuration() : 0; }

  /// What the close button and the back key do.
  virtual void OnBackClick();

  /// For the window stack.
  void Construct(const IOpenCloseAnimationsFactory& animations, Action backClickAction);
  void Close(Action onCloseComplete);
  /// Whatever was waiting for its animation is never told.
  void CloseImmediately();

 protected:
  IWindowsService& Windows() const;

  /// Lists "_animationId", "_closableFromUser" and "_closeButton".
  void Describe(engine::Settings& setting) override;

  virtual void OnConstruct() {}
  virtual void OnOpenAnimFinished() {}
  virtual void OnOpenAnimFinishedAndTouchUnlocked() {}
  virtual void OnBeginClosing() {}
  virtual void OnClosed() {}

  void PlayOpening(Action onComplete);
  /// Hides the close button and refuses the back key.
  void DisableCloseFromUser();

 private:
  void OnInit() final;
  void BeginClosing();

  AnimationId _animationId = AnimationId::FadeAndScale;
  bool _closableFromUser = true;
  runtime::Ref<engine::Button> _closeButton;
  std::unique_ptr<IOpenCloseAnimation> _animation;
  Action _backClickAction;
  bool _isClosing = false;
};

class Window : public BaseWindow {
 public:
  void Open(Action onComplete) {
    OnOpening();
    PlayOpening(std::move(onComplete));
  }

 protected:
  /// After `OnConstruct`; the window is not on the stack yet.
  virtual void OnOpening() {}
};

/// `TPayload` is a value that can be copied.
template <class TPayload>
class PayloadWindow : public BaseWindow {
 public:
  using PayloadType = TPayload;

  virtual void Open(const TPayload& payload, Action onComplete) {
    OnOpening(payload);
    PlayOpening(std::move(onComplete));
  }

 protected:
  /// After `OnConstruct`; the window is not on the stack yet.
  virtual void OnOpening(const TPayload&) {}
};

/// A window whose payload, an `ITutorialPayloadForWindow`, may bring hooks. `TWindow` is the class that
/// derives from this; if it overrides `OnBeginClosing` it calls this one's.
template <class TPayload, class TWindow>
class PayloadedWindowWithTutorial : public PayloadWindow<TPayload> {
 public:
  void Open(const TPayload& payload, BaseWindow::Action onComplete) override {
    _hooks = payload.template GetPayload<TWindow>().value_or(TutorialPayloadForWindow<TWindow>());
    this->OnOpening(payload);
    this->PlayOpening([this, onComplete = std::move(onComplete)] {
      if (onComplete) onComplete();
      if (_hooks.OnWindowFinishedOpening) _hooks.OnWindowFinishedOpening(static_cast<TWindow&>(*this));
    });
    if (_hooks.OnWindowBeginOpening) _hooks.OnWindowBeginOpening();
    if (_hooks.DisableCloseFromUser) this->DisableCloseFromUser();
  }

 protected:
  void OnBeginClosing() override {
    if (_hooks.OnWindowBeginClosing) _hooks.OnWindowBeginClosing();
  }

 private:
  TutorialPayloadForWindow<TWindow> _hooks;
};

}  // namespace windows
