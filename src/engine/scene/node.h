#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/layers.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace engine {

class RectTransform;
class ViewModifier;
class Visual;

/// A scene object: a place in a tree, a transform and components. Its parent owns it; remember one only
/// through a `runtime::Ref`. `Instantiator` makes them.
class Node final : public runtime::Trackable {
 public:
  enum class Search { Active, All };
  enum class Keep { Local, World };

  explicit Node(std::string name);
  ~Node();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// "WindowShop/Panel/Title", for messages.
  std::string Path() const;

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);
  RenderLayer Layer() const { return _layer; }
  void SetLayer(RenderLayer layer) { _layer = layer; }
  void SetLayerOfSubtree(RenderLayer layer);

  /// A top-level node's parent is its scene's root.
  Node* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  Node& Child(size_t index) const { return *_children.at(index); }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  /// Makes it the last child of `parent`.
  void SetParent(Node& parent, Keep keep = Keep::Local);
  size_t SiblingIndex() const;
  /// Later siblings draw in front. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsDescendantOf(const Node& ancestor) const;
  /// The nearest descendant of that name, active or not; "A/B" is the B under the A, "." this node.
  Node* Find(std::string_view path) const;

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  /// Degrees, anticlockwise.
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);

  const Affine& ToWorld() const {
    if (_stale) RefreshTransform();
    return _toWorld;
  }
  /// In the world.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  Vec2 WorldScale() const;
  float WorldRotation() const;

  /// Null unless it is a UI rectangle.
  RectTransform* FindRect() const { return _rect; }
  RectTransform& Rect() const;
  /// Moves on whenever something that a layout reads changes in this subtree.
  uint32_t LayoutRevision() const { return _layoutRevision; }
  void InvalidateLayout();

  /// `T` is a component class or an interface. These four give null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components)
      if (T* match = component->_removed ? nullptr : dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
  }
  /// This node and its descendants, depth first. `Active` skips inactive descendants.
  template <class T>
  T* GetComponentInChildren(Search search = Search::Active) const {
    const std::vector<T*> all = GetComponentsInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
    std::vector<T*> all;
    for (Component* component : ComponentsOfSubtree(search))
      if (T* match = dynamic_cast<T*>(component)) all.push_back(match);
    return all;
  }
  /// Throws, naming the node, when there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissing(runtime::TypeId::Of<T>());
    return *component;
  }
  std::vector<Component*> Components() const;

  /// Its init hook runs before this returns.
  template <class T>
  T& AddComponent() {
    Component& component = Attach(ComponentType::Of<T>());
    if (_container) component.Init();
    return static_cast<T&>(component);
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  /// At the end of the frame, with its subtree.
  void Destroy();
  bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }
  /// Takes it out of its scene and into the project's container, for the rest of the run.
  void KeepAcrossScenes();

  /// These two throw in a template.
  Engine& GetEngine() const;
  runtime::Container& GetContainer() const;

 private:
  friend class Instantiator;
  friend class NodeCopier;
  friend class RectTransform;
  friend class SceneManager;
  friend class SceneView;
  friend class Stage;
  friend class TemplateReader;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component& Attach(const ComponentType& type);
  void Remove(Component& component);
  void SetContainerOfSubtree(Engine& engine, runtime::Container& container);
  void InitSubtree();
  void RefreshActivity();
  std::vector<Component*> ComponentsOfSubtree(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& into) const;
  void InvalidateTransform();
  void RefreshTransform() const;
  [[noreturn]] void ThrowMissing(runtime::TypeId type) const;

  // What drawing reads of every node, every frame, comes first.
  bool _active = true;
  /// A stale node's descendants are all stale.
  mutable bool _stale = true;
  bool _doomed = false;
  RenderLayer _layer = RenderLayer::Default;
  mutable Affine _toWorld;
  std::vector<ViewModifier*> _modifiers;
  std::vector<Visual*> _visuals;
  std::vector<std::unique_ptr<Node>> _children;

  /// From the parent's origin, or for a UI rectangle from its anchor.
  Vec2 _position{0};
  Vec2 _scale{1};
  float _rotation = 0;
  uint32_t _layoutRevision = 0;
  RectTransform* _rect = nullptr;
  Node* _parent = nullptr;
  Engine* _engine = nullptr;
  runtime::Container* _container = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

}  // namespace engine
