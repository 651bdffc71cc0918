/*
 * Implements the scene tree: child ownership, cached world transforms, component lists and
 * lifetime. A transform change marks the subtree stale, and ToWorld recomputes on demand; layout
 * changes travel the other way, raising a revision number on every ancestor. Moves go through
 * Detach and Adopt. A node is dormant, as in a template, until SetContainerOfSubtree gives it an
 * engine and a container, after which InitSubtree can run the hooks.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/visual.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  ExpireRefs();
  // Members die in reverse order of declaration, which would take the components first; clearing
  // here makes the children go before them.
  _children.clear();
}

std::string Node::Path() const {
  return _parent && !_parent->_name.empty() ? fmt::format("{}/{}", _parent->Path(), _name) : _name;
}

bool Node::IsActiveInHierarchy() const { return _active && (!_parent || _parent->IsActiveInHierarchy()); }

void Node::SetActive(bool active) {
  if (active == std::exchange(_active, active)) return;
  InvalidateLayout();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // This node's own components are included even if it has just gone inactive; branches below an
  // inactive child are skipped, as nothing changes for them.
  for (Component* component : ComponentsOfSubtree(Search::Active)) component->RefreshActivity();
}

void Node::SetLayerOfSubtree(RenderLayer layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayerOfSubtree(layer);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == this || parent.IsDescendantOf(*this))
    throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
  // Read before the move, since all three depend on the old ancestors.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation();
  parent.Adopt(Detach());
  if (keep == Keep::World) {
    const Vec2 parentScale = parent.WorldScale();
    // World scale 6 under a parent of scale 2 gives 3. A zero parent scale cannot be divided by,
    // so the local scale then stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    SetLocalRotation(rotation - parent.WorldRotation());
    SetPosition(position);
  }
  GetEngine().Scenes().NotePlacement(*this);
  RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  child->InvalidateTransform();
  InvalidateLayout();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  // Must precede clearing `_parent`, as it walks up from here to tell the old ancestors.
  InvalidateLayout();
  _parent = nullptr;
  return self;
}

size_t Node::SiblingIndex() const {
  if (!_parent) return 0;
  return std::ranges::find(_parent->_children, this, &std::unique_ptr<Node>::get) -
         _parent->_children.begin();
}

void Node::SetSiblingIndex(int index) {
  Node* parent = _parent;
  if (!parent) return;
  // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
  // Detach clears `_parent`, hence the saved copy.
  std::unique_ptr<Node> self = Detach();
  _parent = parent;
  auto& siblings = parent->_children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Node::IsDescendantOf(const Node& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsDescendantOf(ancestor));
}

Node* Node::Find(std::string_view path) const {
  if (path == ".") return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  std::vector<Node*> queue = Children();
  // Breadth first, so nearer matches win. For "A/B" each A is tried in turn until one has a B at
  // any depth below it.
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->_name == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return node;
      if (Node* found = node->Find(path.substr(slash + 1))) return found;
    }
    for (const auto& child : node->_children) queue.push_back(child.get());
  }
  return nullptr;
}

Vec2 Node::LocalPosition() const { return _rect ? _rect->AnchorPoint() + _position : _position; }

void Node::SetLocalPosition(Vec2 position) {
  // With the anchor at (10, 0), a local position of (25, 0) is stored as (15, 0).
  if (_rect) position -= _rect->AnchorPoint();
  if (position != std::exchange(_position, position)) InvalidateTransform();
}

void Node::SetLocalScale(Vec2 scale) {
  if (scale != std::exchange(_scale, scale)) InvalidateTransform();
}

void Node::SetLocalRotation(float degrees) {
  if (degrees != std::exchange(_rotation, degrees)) InvalidateTransform();
}

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Point(position) : position);
}

Vec2 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

float Node::WorldRotation() const { return _parent ? _parent->WorldRotation() + _rotation : _rotation; }

void Node::InvalidateTransform() {
  // A stale node's descendants are stale already, so the walk can stop here.
  if (std::exchange(_stale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

void Node::InvalidateLayout() {
  for (Node* node = this; node; node = node->_parent) ++node->_layoutRevision;
}

void Node::RefreshTransform() const {
  // Asking the parent first refreshes stale ancestors, so a fresh node never hangs under a stale
  // one.
  const Affine parent = _parent ? _parent->ToWorld() : Affine();
  if (_rect) _rect->RefreshSize();
  _toWorld = parent * Affine::From(LocalPosition(), _rotation, _scale);
  _stale = false;
}

RectTransform& Node::Rect() const {
  if (!_rect) ThrowMissing(runtime::TypeId::Of<RectTransform>());
  return *_rect;
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  for (const auto& component : _components)
    if (!component->_removed) components.push_back(component.get());
  return components;
}

std::vector<Component*> Node::ComponentsOfSubtree(Search search) const {
  std::vector<Component*> components;
  CollectComponents(search, components);
  return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) const {
  for (const auto& component : _components)
    if (!component->_removed) into.push_back(component.get());
  for (const auto& child : _children)
    if (search == Search::All || child->_active) child->CollectComponents(search, into);
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.make());
  component._node = this;
  component._type = &type;
  if (auto* visual = dynamic_cast<Visual*>(&component)) _visuals.push_back(visual);
  if (auto* modifier = dynamic_cast<ViewModifier*>(&component)) _modifiers.push_back(modifier);
  // Only the exact class counts here, not one derived from it. Positions now count from its
  // anchor, so the cached transform is out of date.
  if (type.id == runtime::TypeId::Of<RectTransform>()) {
    _rect = static_cast<RectTransform*>(&component);
    InvalidateTransform();
  }
  return component;
}

void Node::Remove(Component& component) {
  const auto isIt = [&](const auto& held) { return &*held == &component; };
  // These lists and `_rect` do not own the component; they let go first because erasing from
  // `_components` destroys it.
  std::erase_if(_visuals, isIt);
  std::erase_if(_modifiers, isIt);
  if (_rect == &component) _rect = nullptr;
  std::erase_if(_components, isIt);
}

void Node::SetContainerOfSubtree(Engine& engine, runtime::Container& container) {
  _engine = &engine;
  _container = &container;
  for (const auto& child : _children) child->SetContainerOfSubtree(engine, container);
}

void Node::InitSubtree() {
  // The list is taken up front and includes inactive nodes. A component that a hook adds is not in
  // it, but AddComponent runs its Init.
  for (Component* component : ComponentsOfSubtree(Search::All)) component->Init();
}

void Node::Destroy() {
  // Only the first call queues the node, which stays in the tree until the stage destroys it.
  if (!std::exchange(_doomed, true)) GetEngine().GetStage().DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
  // The container changes first, because SetParent calls NotePlacement, which would otherwise list
  // the node as a guest to be destroyed with the scene.
  SetContainerOfSubtree(GetEngine(), GetEngine().Project());
  SetParent(GetEngine().Scenes().PersistentRoot(), Keep::World);
}

Engine& Node::GetEngine() const {
  if (!_engine) throw std::logic_error(fmt::format("{} is part of a template, not of a scene", Path()));
  return *_engine;
}

runtime::Container& Node::GetContainer() const {
  GetEngine();
  return *_container;
}

void Node::ThrowMissing(runtime::TypeId type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), type.Name()));
}

}  // namespace engine
