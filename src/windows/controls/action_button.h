#pragma once

#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace engine {
class Button;
}

namespace windows {

/// Base of the game's buttons. A press publishes `MessageActionButton` with the name of the derived
/// class, which plays the tap sound, and then runs `Execute`.
class ActionButton : public engine::Component {
 public:
  /// The "_button" setting, or else the button on its own node.
  engine::Button& Button() const;

 protected:
  void Describe(engine::Settings& setting) override;

  virtual void OnInitHook() {}
  virtual void OnTeardownHook() {}
  virtual void Execute() = 0;

 private:
  void OnInit() final { OnInitHook(); }
  void OnStart() final;
  void OnTeardown() final { OnTeardownHook(); }

  runtime::Ref<engine::Button> _button;
};

}  // namespace windows
