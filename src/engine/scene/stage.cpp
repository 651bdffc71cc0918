/*
 * Keeps live components in one list per hook, so that a frame pass visits just those that
 * implement it. Enlist sorts a component once by dynamic_cast, and Run later calls the hook on
 * entries that still exist and are running. Destruction is deferred: DestroyLater only queues, and
 * DestroyDoomed tears down, removes and then purges the lists of entries whose Ref has become
 * null.
 */
#include "engine/scene/stage.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "runtime/log.h"

namespace engine {

template <class Hook>
void Stage::EnlistAs(std::vector<Listed<Hook>>& list, Component& component) {
  if (auto* hook = dynamic_cast<Hook*>(&component)) list.push_back({component, hook});
}

template <class Hook, class Call>
void Stage::Run(std::vector<Listed<Hook>>& list, Call call) {
  // By index: a hook may enlist more.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    // The count was taken before the loop, so a component enlisted by a hook waits for the next
    // pass. The Ref is checked before `hook`, which is a bare pointer into the same component.
    const Component* component = list[i].component.Get();
    if (component && component->_running) runtime::LogFailures([&] { call(*list[i].hook, *component); });
  }
}

void Stage::Enlist(Component& component) {
  _unstarted.emplace_back(component);
  EnlistAs(_tickables, component);
  EnlistAs(_animators, component);
  EnlistAs(_canvases, component);
  EnlistAs(_layouts, component);
  if (auto* camera = dynamic_cast<Camera*>(&component)) _cameras.emplace_back(camera);
}

void Stage::DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }

void Stage::DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

void Stage::Silence(Node& root) {
  for (Component* component : root.ComponentsOfSubtree(Node::Search::All))
    if (component->_scope) component->_scope->Dispose();
}

void Stage::RunStartHooks() {
  // Here the size is read anew each time, so what an OnStart enlists is started in the same pass.
  // A component that is not running keeps its slot and is tried again next time.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component || !component->_running) continue;
    // Cleared before the call, so that OnStart is not run twice.
    _unstarted[i] = nullptr;
    runtime::LogFailures([&] { component->OnStart(); });
  }
  std::erase(_unstarted, nullptr);
}

void Stage::RunTicks() {
  Run(_tickables, [](runtime::ITickable& tickable, const Component& component) {
    if (!component.GetContainer().Tasks().IsDisposed()) tickable.Tick();
  });
}

void Stage::RunAnimators(float deltaTime) {
  Run(_animators, [deltaTime](Animator& animator, const Component&) { animator.Advance(deltaTime); });
}

void Stage::RunLayout() {
  Run(_canvases, [](Canvas& canvas, const Component&) { canvas.FollowCamera(); });
  Run(_layouts, [](ILayoutHook& layout, const Component&) { layout.UpdateLayout(); });
}

void Stage::DestroyDoomed() {
  if (_doomedNodes.empty() && _doomedComponents.empty()) return;
  // A teardown hook may doom more.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    // Taking the queues out leaves empty ones for whatever the hooks doom, which the next round
    // handles.
    const auto components = std::exchange(_doomedComponents, {});
    const auto nodes = std::exchange(_doomedNodes, {});
    for (const auto& component : components)
      if (component) component->Teardown();
    // All teardowns of a round come before any removal, so the hooks still find the doomed trees
    // whole.
    for (const auto& node : nodes) {
      if (!node) continue;
      for (Component* component : node->ComponentsOfSubtree(Node::Search::All)) component->Teardown();
    }
    for (const auto& component : components)
      if (component) component->GetNode().Remove(*component);
    for (const auto& node : nodes) {
      if (!node) continue;
      Silence(*node);
      node->Detach();
    }
  }
  const auto isGone = [](const auto& listed) { return !listed.component; };
  std::erase_if(_tickables, isGone);
  std::erase_if(_animators, isGone);
  std::erase_if(_canvases, isGone);
  std::erase_if(_layouts, isGone);
  std::erase(_cameras, nullptr);
}

const std::vector<runtime::Ref<Camera>>& Stage::Cameras() { return _cameras; }

}  // namespace engine
