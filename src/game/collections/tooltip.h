#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "runtime/reactive_property.h"
#include "runtime/ref.h"

namespace engine {
class Text;
}

namespace game::collections {

/// The one bubble that names a tapped thing, until the next press anywhere or the back key.
class IUITooltip {
 public:
  virtual ~IUITooltip() = default;
  /// `position` is the world point that it stands on.
  virtual void Show(const std::string& text, engine::Vec2 position) = 0;
};

struct UITooltipViewModel {
  runtime::ReactiveProperty<std::string> Text;
  runtime::ReactiveProperty<bool> IsActive;
  runtime::ReactiveProperty<engine::Vec2> Position{engine::Vec2(0)};
};

/// Its arrow stays on the point while its bubble slides sideways to remain on the screen.
class UITooltipView final : public engine::Component, public engine::ILayoutHook {
 public:
  void UpdateLayout() override;

  runtime::Ref<engine::Text> Text;

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Node> _bubble;
};

struct TooltipBinder {
  /// For as long as both live.
  static void Bind(UITooltipView& view, const UITooltipViewModel& viewModel);
};

/// Part of `CollectionsCommonInstaller`.
struct TooltipInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::collections
