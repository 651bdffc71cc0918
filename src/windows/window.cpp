/*
 * Runs a window's life: construction, opening, back clicks and the two ways of closing.
 * `Construct` must come before opening, since it creates the animation that `PlayOpening` and
 * `Close` use. Without an animation the same completion step runs at once, so callers get the same
 * order of hooks either way.
 */
#include "windows/window.h"

#include <stdexcept>

#include "core/messages/message_broker.h"
#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "runtime/log.h"
#include "windows/windows_service.h"

using namespace runtime;

namespace windows {

void BaseWindow::Describe(engine::Settings& setting) {
  setting("_animationId", _animationId);
  setting("_closableFromUser", _closableFromUser);
  setting("_closeButton", _closeButton);
  // Checked only while settings are read. `OnInit` relies on it when it uses the button of a
  // closable window without testing it.
  if (setting.IsReading() && _closableFromUser && !_closeButton)
    throw std::runtime_error("A window that the user can close needs a _closeButton");
}

void BaseWindow::OnInit() {
  if (_closableFromUser) _closeButton->OnClick().Subscribe(Scope(), [this] { OnBackClick(); });
}

IWindowsService& BaseWindow::Windows() const { return Resolve<IWindowsService>(); }

void BaseWindow::Construct(const IOpenCloseAnimationsFactory& animations, Action backClickAction) {
  _animation = animations.Create(GetNode(), _animationId, Scope());
  _backClickAction = std::move(backClickAction);
  OnConstruct();
}

void BaseWindow::OnBackClick() {
  Resolve<core::IMessageBrokerService>().Publish(MessageWindowCloseButtonPressed());
  _backClickAction ? _backClickAction() : Windows().CloseTopmostWindow();
}

void BaseWindow::PlayOpening(Action onComplete) {
  // Each step is guarded separately, so an error in one hook doesn't keep the caller's callback or
  // the next hook from running.
  const auto finish = [this, onComplete = std::move(onComplete)] {
    LogFailures([this] { OnOpenAnimFinished(); });
    if (onComplete) LogFailures(onComplete);
    LogFailures([this] { OnOpenAnimFinishedAndTouchUnlocked(); });
  };
  _animation ? _animation->AnimateOpen(finish) : finish();
}

void BaseWindow::DisableCloseFromUser() {
  if (_closeButton) _closeButton->GetNode().SetActive(false);
  _closableFromUser = false;
}

void BaseWindow::Close(Action onCloseComplete) {
  BeginClosing();
  // Destroying the node first still leaves this object usable for the callback and `OnClosed`,
  // since destruction takes effect at the end of the frame.
  const auto finish = [this, onCloseComplete = std::move(onCloseComplete)] {
    GetNode().Destroy();
    if (onCloseComplete) LogFailures(onCloseComplete);
    LogFailures([this] { OnClosed(); });
  };
  _animation ? _animation->AnimateClose(finish) : finish();
}

void BaseWindow::CloseImmediately() {
  // A window already on its way out has had its `OnClosed` or is about to, so nothing is repeated.
  if (GetNode().IsBeingDestroyed()) return;
  if (_animation) _animation->Dispose();
  BeginClosing();
  LogFailures([this] { OnClosed(); });
  GetNode().Destroy();
}

void BaseWindow::BeginClosing() {
  // `exchange` returns the old flag, so the hook runs once even when `CloseImmediately` cuts short
  // an animated `Close`.
  if (!std::exchange(_isClosing, true)) LogFailures([this] { OnBeginClosing(); });
}

}  // namespace windows
