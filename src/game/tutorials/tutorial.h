#pragma once

#include <memory>

#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::tutorials {

enum class Outcome {
  /// The player did what it asked, or it had nothing to show.
  Passed,
  /// It cannot be passed now, and gets another turn at the next start of its scene.
  StillDue,
};

/// One run of a scripted lesson, with or without a payload. Its scene may end at any of its waits, so it
/// takes the overlay, locks and highlights only as `Hold`s.
template <class... Payload>
class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual runtime::Task<Outcome> Execute(Payload... payload) = 0;
};

/// Makes a tutorial from the services of a scene.
template <class... Payload>
using TutorialClass = std::unique_ptr<ITutorial<Payload...>> (*)(runtime::Container& scene);

}  // namespace game::tutorials
