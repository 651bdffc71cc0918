#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Makes a dormant copy of a tree, live or not: its nodes, components and their settings, with the
/// references inside it pointing into the copy.
class NodeCopier {
 public:
  static std::unique_ptr<Node> Copy(const Node& source);

 private:
  std::unique_ptr<Node> CopyStructure(const Node& source);
  void CopySettings();

  std::unordered_map<const runtime::Trackable*, runtime::Trackable*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace engine
