#pragma once

#include "runtime/task.h"

namespace runtime {
class Container;
}

namespace game::dialogues {

class IDialogueLauncher {
 public:
  virtual ~IDialogueLauncher() = default;
  /// Plays the pending dialogues whose seasons are unlocked, the finish dialogue first, and saves each as
  /// told once it has ended. One that cannot be shown is logged and stays pending. False when none is
  /// pending.
  virtual runtime::Task<bool> TryPlayDialogue() = 0;
};

void BindDialogueLauncher(runtime::Container& container);

}  // namespace game::dialogues
