/*
 * Connects the engine's button to the derived class: once started, each click is announced through
 * the message broker and then handled.
 */
#include "windows/controls/action_button.h"

#include "core/messages/message_broker.h"
#include "engine/scene/settings.h"
#include "engine/ui/button.h"

namespace windows {

engine::Button& ActionButton::Button() const {
  return _button ? *_button : GetNode().RequireComponent<engine::Button>();
}

void ActionButton::Describe(engine::Settings& setting) { setting("_button", _button); }

void ActionButton::OnStart() {
  // The lambda holds a bare `this`, so the subscription is kept in the component's own `Scope()`.
  Button().OnClick().Subscribe(Scope(), [this] {
    Resolve<core::IMessageBrokerService>().Publish(core::MessageActionButton::Create(*this));
    Execute();
  });
}

}  // namespace windows
