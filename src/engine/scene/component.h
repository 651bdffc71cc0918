#pragma once

#include <memory>
#include <string_view>

#include "runtime/container.h"
#include "runtime/ref.h"
#include "runtime/task_scope.h"

namespace engine {

class Component;
class Engine;
class Node;
class Settings;

struct ComponentType {
  template <class T>
  static const ComponentType& Of() {
    static constexpr ComponentType kType{
        runtime::TypeId::Of<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    return kType;
  }

  runtime::TypeId id;
  std::unique_ptr<Component> (*make)();
};

/// Behaviour or data on a node, which owns it. Remember one only through a `runtime::Ref`.
/// A component that implements `runtime::ITickable` is ticked once a frame while active and enabled.
/// In a template a component is dormant: it has its settings, but no engine, scope or container.
class Component : public runtime::Trackable {
 public:
  virtual ~Component();

  Node& GetNode() const { return *_node; }
  Engine& GetEngine() const;
  /// The simple name of its most derived class.
  std::string_view ClassName() const { return _type->id.Name(); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  /// Takes it off its node: disabled and out of sight at once, torn down at the end of the frame.
  void Destroy();

  /// Owns this component's routines, timers, tweens and subscriptions; ends right after `OnTeardown`.
  runtime::TaskScope& Scope();
  /// The container its node was made through.
  runtime::Container& GetContainer() const;
  template <class T>
  T& Resolve() const {
    return GetContainer().Resolve<T>();
  }

 protected:
  /// Lists the fields that templates set and copies carry over: `setting("Text", _text);`
  virtual void Describe(Settings&) {}

  /// Once, when the whole instance is built, in the order of the tree, also on inactive nodes.
  /// An error reaches whoever instantiates; those of the other hooks are logged.
  virtual void OnInit() {}
  virtual void OnEnable() {}
  /// Once, ahead of the ticks of the first frame in which it is active and enabled.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// While every node of the subtree that is being destroyed still exists.
  virtual void OnTeardown() {}

 private:
  friend class Node;
  friend class NodeCopier;
  friend class Stage;
  friend class TemplateReader;

  void Init();
  void RefreshActivity();
  void Teardown();

  Node* _node = nullptr;
  const ComponentType* _type = nullptr;
  std::unique_ptr<runtime::TaskScope> _scope;
  bool _enabled = true;
  bool _alive = false;
  bool _running = false;
  bool _removed = false;
};

/// A component's collaborator, declared as `Injected<IWindowsService> _windows{this};`. It is looked up
/// in the component's container at each use, so it cannot outlive what it names.
template <class T>
class Injected {
 public:
  explicit Injected(const Component* owner) : _owner(*owner) {}

  T& operator*() const { return _owner.Resolve<T>(); }
  T* operator->() const { return &**this; }

 private:
  const Component& _owner;
};

/// For components that arrange others: called while active and enabled, in order of creation, after
/// the canvases have followed their cameras and before drawing.
class ILayoutHook {
 public:
  virtual ~ILayoutHook() = default;
  virtual void UpdateLayout() = 0;
};

/// For the component of a scene that fills the scene's container. It runs before any init hook.
class ISceneInstaller {
 public:
  virtual ~ISceneInstaller() = default;
  virtual void InstallBindings(runtime::Container& container) = 0;
};

}  // namespace engine
