/*
 * Copies a tree in two passes: CopyStructure makes the nodes and components and maps each original
 * to its copy, then CopySettings carries the fields over. The second pass needs the finished map,
 * since a component may refer to a node that comes later in the tree.
 */
#include "engine/scene/node_copier.h"

#include "engine/scene/settings.h"

namespace engine {

std::unique_ptr<Node> NodeCopier::Copy(const Node& source) {
  NodeCopier copier;
  std::unique_ptr<Node> copy = copier.CopyStructure(source);
  copier.CopySettings();
  return copy;
}

std::unique_ptr<Node> NodeCopier::CopyStructure(const Node& source) {
  auto copy = std::make_unique<Node>(source._name);
  copy->_active = source._active;
  copy->_layer = source._layer;
  copy->_position = source._position;
  copy->_scale = source._scale;
  copy->_rotation = source._rotation;
  _copies[&source] = copy.get();
  for (Component* component : source.Components()) {
    Component& made = copy->Attach(*component->_type);
    made._enabled = component->_enabled;
    _copies[component] = &made;
    _components.emplace_back(component, &made);
  }
  // Children queued for destruction are left out, with their subtrees.
  for (const auto& child : source._children)
    if (!child->_doomed) copy->Adopt(CopyStructure(*child));
  return copy;
}

void NodeCopier::CopySettings() {
  Settings settings(Settings::Mode::Collect);
  settings._copies = &_copies;
  for (const auto& [source, copy] : _components) {
    // Each pair starts afresh, so no field carries over from the component before.
    settings._fields.clear();
    settings._nextField = 0;
    settings._mode = Settings::Mode::Collect;
    source->Describe(settings);
    settings._mode = Settings::Mode::Copy;
    copy->Describe(settings);
  }
}

}  // namespace engine
