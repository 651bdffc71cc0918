#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game::lobby {

/// A button that launches a season's narrative episode at once, without the start window.
class SeasonView final : public engine::Component {
 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;

  std::string _id;
  runtime::Ref<engine::Button> _launchButton;
};

/// A `SeasonView` launches by itself, which leaves its presenter nothing to do.
class SeasonPresenter {};

}  // namespace game::lobby
