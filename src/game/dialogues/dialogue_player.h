#pragma once

#include "game/dialogues/dialogue_model.h"
#include "runtime/reactive_property.h"
#include "runtime/task.h"

namespace game::dialogues {

class IDialoguePlayer {
 public:
  virtual ~IDialoguePlayer() = default;
  /// Ends when the player has tapped through every phrase and the overlay has faded out; at once without
  /// phrases. When a phrase, text or character is missing it hides the overlay and throws.
  /// Run one at a time, in the lobby's scope.
  virtual runtime::Task<> Play(DialogueModel model) = 0;
};

class IDialogueStateProvider {
 public:
  virtual ~IDialogueStateProvider() = default;
  /// True while the overlay is up.
  virtual const runtime::ReactiveProperty<bool>& IsActive() const = 0;
};

void BindDialoguePlayer(runtime::Container& container);

}  // namespace game::dialogues
