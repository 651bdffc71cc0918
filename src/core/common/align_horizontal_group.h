#pragma once

#include "engine/scene/component.h"
#include "runtime/task.h"

namespace core {

/// Makes the row on its node lay its children out once more after the first frames.
class AlignHorizontalGroup final : public engine::Component {
 private:
  void OnStart() override { Scope().Start(Realign()); }
  runtime::Task<> Realign();
};

}  // namespace core
