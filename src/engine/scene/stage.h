#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace engine {

class Animator;
class Camera;
class Canvas;

/// The live components, sorted by what the frame asks of them, and the nodes waiting to be destroyed.
/// Only the engine uses it.
class Stage {
 public:
  void Enlist(Component& component);
  void DestroyLater(Node& node);
  void DestroyLater(Component& component);
  /// Ends the scopes of a subtree's components.
  static void Silence(Node& root);

  void RunStartHooks();
  void RunTicks();
  void RunAnimators(float deltaTime);
  void RunLayout();
  void DestroyDoomed();

  /// The live cameras; some may be inactive.
  const std::vector<runtime::Ref<Camera>>& Cameras();

 private:
  template <class Hook>
  struct Listed {
    runtime::Ref<Component> component;
    Hook* hook;
  };
  template <class Hook>
  static void EnlistAs(std::vector<Listed<Hook>>& list, Component& component);
  template <class Hook, class Call>
  static void Run(std::vector<Listed<Hook>>& list, Call call);

  std::vector<runtime::Ref<Component>> _unstarted;
  std::vector<Listed<runtime::ITickable>> _tickables;
  std::vector<Listed<Animator>> _animators;
  std::vector<Listed<Canvas>> _canvases;
  std::vector<Listed<ILayoutHook>> _layouts;
  std::vector<runtime::Ref<Camera>> _cameras;
  std::vector<runtime::Ref<Node>> _doomedNodes;
  std::vector<runtime::Ref<Component>> _doomedComponents;
};

}  // namespace engine
