#pragma once

#include "engine/scene/component.h"
#include "runtime/task_scope.h"

namespace windows {

/// Base of views that others bind to.
class DisposableView : public engine::Component {
 public:
  /// Where a binding keeps its subscriptions, so that they end with the view.
  runtime::TaskScope& Disposable() { return Scope(); }
};

}  // namespace windows
