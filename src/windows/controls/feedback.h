#pragma once

#include "engine/scene/component.h"
#include "runtime/ref.h"
#include "windows/controls/action_button.h"

namespace engine {
class Text;
}

namespace windows {

/// Starts a mail to the feedback address of the settings. Without an address it hides itself.
class FeedbackButton final : public ActionButton {
 private:
  void OnInitHook() override;
  void Execute() override;
};

class AppVersionTextView final : public engine::Component {
 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;

  runtime::Ref<engine::Text> _text;
};

}  // namespace windows
