#pragma once

#include <concepts>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace engine {

/// Makes nodes through a container: every container has its own, and the components it makes resolve
/// from that container. Without a parent a node goes to the top of the active scene. A node made through
/// a scene's container is destroyed with that scene, wherever it hangs.
class Instantiator {
 public:
  Instantiator(Engine& engine, runtime::Container& container) : _engine(engine), _container(container) {}

  /// An empty node on its parent's render layer.
  Node& CreateNode(std::string name, Node* parent = nullptr);

  /// A copy of a template's tree or of a live one, keeping its local transform. Its init hooks have run
  /// when this returns; if one throws, the copy is destroyed.
  Node& Instantiate(const Node& source, Node* parent = nullptr);
  /// Throws when there is no template, as after a failed load.
  Node& Instantiate(const TemplatePtr& source, Node* parent = nullptr) {
    return Instantiate(RootOf(source), parent);
  }

  /// The same, giving the `T` on the copy's root.
  template <std::derived_from<Component> T>
  T& Instantiate(const T& source, Node* parent = nullptr) {
    return Instantiate(source.GetNode(), parent).template RequireComponent<T>();
  }
  template <class T>
  T& Instantiate(const TemplatePtr& source, Node* parent = nullptr) {
    RootOf(source).RequireComponent<T>();
    return Instantiate(source, parent).RequireComponent<T>();
  }

 private:
  static const Node& RootOf(const TemplatePtr& source);
  Node& Place(std::unique_ptr<Node> node, Node* parent);

  Engine& _engine;
  runtime::Container& _container;
};

}  // namespace engine
