#pragma once

#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::dialogues {

/// Holds the figures, faces and voices of the pending dialogues.
class ICharactersAssetLoader {
 public:
  virtual ~ICharactersAssetLoader() = default;
  /// Also for a dialogue that still waits for its season. What cannot be loaded is logged.
  virtual runtime::Task<> Preload() = 0;
  virtual void ReleaseAll() = 0;
};

void BindCharactersAssetLoader(runtime::Container& container);

}  // namespace game::dialogues
