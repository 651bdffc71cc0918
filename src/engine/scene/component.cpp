/*
 * Runs a component's life from Init to Teardown. RefreshActivity compares the wanted state with
 * `_running`, so that OnEnable and OnDisable alternate however often it is called.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "runtime/log.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const { return _node->GetEngine(); }

runtime::Container& Component::GetContainer() const { return _node->GetContainer(); }

void Component::SetEnabled(bool enabled) {
  // Once removed, a component cannot be enabled again.
  const bool wasEnabled = std::exchange(_enabled, enabled && !_removed);
  if (_enabled != wasEnabled) _node->InvalidateLayout();
  RefreshActivity();
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node->IsActiveInHierarchy(); }

void Component::Destroy() {
  if (std::exchange(_removed, true)) return;
  SetEnabled(false);
  GetEngine().GetStage().DestroyLater(*this);
}

runtime::TaskScope& Component::Scope() {
  if (!_scope) _scope = std::make_unique<runtime::TaskScope>(GetContainer().Tasks().Clock());
  // Once the container's tasks are disposed, even a scope first asked for now is handed out
  // disposed.
  if (GetContainer().Tasks().IsDisposed() && !_scope->IsDisposed()) _scope->Dispose();
  return *_scope;
}

void Component::Init() {
  if (std::exchange(_alive, true)) return;
  GetEngine().GetStage().Enlist(*this);
  OnInit();
  RefreshActivity();
}

void Component::RefreshActivity() {
  const bool running = _alive && IsActiveAndEnabled();
  // The new state is stored before the hook runs, so a hook may itself call SetEnabled.
  if (running == std::exchange(_running, running)) return;
  runtime::LogFailures([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Teardown() {
  // Clearing `_alive` first makes RefreshActivity call OnDisable, if it was running, ahead of
  // OnTeardown.
  if (std::exchange(_alive, false)) {
    RefreshActivity();
    runtime::LogFailures([this] { OnTeardown(); });
  }
  if (_scope) _scope->Dispose();
}

}  // namespace engine
