/*
 * Puts new or copied nodes into the live tree: Place gives the subtree its container, hangs it up
 * and reports it, and only then do a copy's init hooks run.
 */
#include "engine/scene/instantiator.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/node_copier.h"

namespace engine {

Node& Instantiator::CreateNode(std::string name, Node* parent) {
  Node& node = Place(std::make_unique<Node>(std::move(name)), parent);
  // Place has hung the node somewhere, so Parent() is set even when `parent` is null.
  node.SetLayer(node.Parent()->Layer());
  return node;
}

Node& Instantiator::Instantiate(const Node& source, Node* parent) {
  Node& node = Place(NodeCopier::Copy(source), parent);
  try {
    node.InitSubtree();
  } catch (...) {
    // Destroy only queues the node, so it is switched off at once.
    node.SetActive(false);
    node.Destroy();
    throw;
  }
  return node;
}

const Node& Instantiator::RootOf(const TemplatePtr& source) {
  if (!source) throw std::invalid_argument("The template to instantiate is missing");
  return source->Root();
}

Node& Instantiator::Place(std::unique_ptr<Node> node, Node* parent) {
  node->SetContainerOfSubtree(_engine, _container);
  Node& placed = (parent ? *parent : _engine.Scenes().Root()).Adopt(std::move(node));
  _engine.Scenes().NotePlacement(placed);
  return placed;
}

}  // namespace engine
