#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "runtime/observable.h"
#include "runtime/ref.h"

namespace engine {
class Button;
}

namespace windows {

struct WaitingScreenConfiguration {
  using Action = std::function<void()>;
  class Builder;

  static constexpr float DefaultAutoCloseTime = 10;

  /// Delays are in seconds.
  float AutoCloseDelay = DefaultAutoCloseTime;
  Action OnAutoClose;
  bool WithCloseButton = false;
  float CloseButtonShowingDelay = 0;
  Action OnUserClosed;
};

class WaitingScreenConfiguration::Builder {
 public:
  Builder& SetAutoCloseTime(float seconds);
  Builder& SetOnAutoCloseAction(Action action);
  Builder& SetWithCloseButton(float delaySeconds);
  Builder& SetOnUserClosedAction(Action action);
  WaitingScreenConfiguration Build() const { return _configuration; }

 private:
  WaitingScreenConfiguration _configuration;
};

class WaitingScreen final : public engine::Component {
 public:
  void Construct(const WaitingScreenConfiguration& configuration);
  void Close();
  /// At the end of the frame in which it closes.
  runtime::Observable<> Destroyed() const { return _destroyed; }

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  void OnTeardown() override { _destroyed.Emit(); }
  void CloseAfter(const WaitingScreenConfiguration::Action& action);

  runtime::Ref<engine::Button> _closeButton;
  runtime::Subject<> _destroyed;
};

class IWaitingScreenFactory {
 public:
  virtual ~IWaitingScreenFactory() = default;
  /// As the last child of `root`.
  virtual WaitingScreen& CreateWaitingScreen(engine::Node& root) = 0;
};

/// The one modal "please wait" screen, in front of all windows. It closes by itself after a while.
class IWaitingScreenService {
 public:
  virtual ~IWaitingScreenService() = default;
  /// Stays true until the end of the frame in which the screen closes.
  virtual bool IsOpen() const = 0;
  /// Does nothing while it is open.
  virtual void Open(const WaitingScreenConfiguration& configuration) = 0;
  virtual void Close() = 0;
};

struct WaitingScreenInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
