#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "runtime/ref.h"

namespace windows {

/// The canvas that outlives scenes, with the windows, the waiting screen and the tooltip under it.
class UIRoot final : public engine::Component {
 public:
  runtime::Ref<engine::Node> ValuableAmountPoint;
  runtime::Ref<engine::Canvas> Canvas;

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override { GetNode().KeepAcrossScenes(); }
};

class IUIRootFactory {
 public:
  virtual ~IUIRootFactory() = default;
  /// The window stack does this; the other operations do it when they come first.
  virtual void CreateUIRoot() = 0;
  /// The node with the `UIRoot` component.
  virtual engine::Node& UIRoot() = 0;
  virtual engine::Node& ValuableAmountPoint() = 0;
};

struct UIRootInstaller {
  static void InstallBindings(runtime::Container& container);
};

/// Stretches the node over its parent, making it a UI rectangle when it is none.
engine::RectTransform& ToFullScreenRect(engine::Node& node);

}  // namespace windows
