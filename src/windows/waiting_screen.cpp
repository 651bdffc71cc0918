/*
 * Shows a single waiting screen that closes by timer, by its button or on request. The service
 * creates the screen under the UI root, hands it the configuration and forgets it when it reports
 * its destruction. The screen keeps its timers and its click subscription in its own scope, and
 * each way of closing ends in `WaitingScreen::Close`.
 */
#include "windows/waiting_screen.h"

#include <utility>

#include "engine/content/content_store.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/settings.h"
#include "engine/ui/button.h"
#include "runtime/log.h"
#include "windows/ui_root.h"

using namespace engine;
using namespace runtime;

namespace windows {
namespace {

class WaitingScreenFactory final : public IWaitingScreenFactory {
 public:
  // The template is loaded here, when the factory is made, so opening the screen only has to
  // instantiate it.
  WaitingScreenFactory(ContentStore& content, Instantiator& instantiator)
      : _instantiator(instantiator), _template(content.LoadTemplateResource(TemplatePath)) {}

  WaitingScreen& CreateWaitingScreen(Node& root) override {
    return _instantiator.Instantiate<WaitingScreen>(_template, &root);
  }

 private:
  static constexpr const char* TemplatePath = "UIManagement/WaitingScreen";

  Instantiator& _instantiator;
  TemplatePtr _template;
};

class WaitingScreenService final : public IWaitingScreenService {
 public:
  WaitingScreenService(IUIRootFactory& uiRoot, ContentStore& content, Instantiator& instantiator)
      : _uiRoot(uiRoot), _factory(content, instantiator) {}

  bool IsOpen() const override { return static_cast<bool>(_currentScreen); }
  void Open(const WaitingScreenConfiguration& configuration) override {
    // A screen that is closing still counts as open until it is destroyed, so an `Open` in the
    // same frame as a `Close` is dropped.
    if (IsOpen()) return;
    _currentScreen = _factory.CreateWaitingScreen(_uiRoot.UIRoot());
    _currentScreen->Construct(configuration);
    // Clearing the reference here is what lets the next `Open` through. The subscription is a
    // member, replaced at each opening.
    _onDestroyed = _currentScreen->Destroyed().Subscribe([this] { _currentScreen = nullptr; });
  }
  void Close() override {
    if (IsOpen()) _currentScreen->Close();
  }

 private:
  IUIRootFactory& _uiRoot;
  WaitingScreenFactory _factory;
  Ref<WaitingScreen> _currentScreen;
  Subscription _onDestroyed;
};

using Builder = WaitingScreenConfiguration::Builder;

}  // namespace

Builder& Builder::SetAutoCloseTime(float seconds) {
  _configuration.AutoCloseDelay = seconds;
  return *this;
}

Builder& Builder::SetOnAutoCloseAction(Action action) {
  _configuration.OnAutoClose = std::move(action);
  return *this;
}

// Asks for the button and sets its delay together; without this call the button stays hidden.
Builder& Builder::SetWithCloseButton(float delaySeconds) {
  _configuration.WithCloseButton = true;
  _configuration.CloseButtonShowingDelay = delaySeconds;
  return *this;
}

Builder& Builder::SetOnUserClosedAction(Action action) {
  _configuration.OnUserClosed = std::move(action);
  return *this;
}

void WaitingScreen::Describe(Settings& setting) { setting("_closeButton", _closeButton); }

// Hidden from the start, so that a screen configured without the button doesn't show it.
void WaitingScreen::OnInit() { _closeButton->GetNode().SetActive(false); }

void WaitingScreen::Construct(const WaitingScreenConfiguration& configuration) {
  if (configuration.WithCloseButton) {
    // Both delays count from this call. With a button delay of 3 and the default auto-close of 10,
    // the button can be used from second 3 to second 10; with a delay of 12 it doesn't appear,
    // because closing clears the timer.
    Scope().After(configuration.CloseButtonShowingDelay, [this] { _closeButton->GetNode().SetActive(true); });
    _closeButton->OnClick().Subscribe(Scope(),
                                      [this, action = configuration.OnUserClosed] { CloseAfter(action); });
  }
  Scope().After(configuration.AutoCloseDelay,
                [this, action = configuration.OnAutoClose] { CloseAfter(action); });
}

void WaitingScreen::Close() {
  // The node lasts until the end of the frame, so the timers and the click are dropped first.
  // Otherwise the auto-close action could still run after the user has closed the screen.
  Scope().Clear();
  GetNode().Destroy();
}

void WaitingScreen::CloseAfter(const WaitingScreenConfiguration::Action& action) {
  // The action goes first because `action` belongs to a callback held by the scope that `Close`
  // clears. The screen still counts as open meanwhile, so an `Open` from within the action does
  // nothing.
  if (action) LogFailures(action);
  Close();
}

void WaitingScreenInstaller::InstallBindings(Container& container) {
  container.Bind<WaitingScreenService, IWaitingScreenService>();
}

}  // namespace windows
