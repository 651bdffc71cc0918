#pragma once

#include <string>

#include "windows/window.h"

namespace engine {
class Text;
}

namespace game::lobby {

/// Tells what opens a season's unique episodes. The payload is the season's ID.
class WindowReachStarInfo final : public windows::PayloadWindow<std::string> {
 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const std::string& seasonId) override;

  /// In its text "{0}" stands for the season's default location.
  runtime::Ref<engine::Text> _textInfo;
};

}  // namespace game::lobby
