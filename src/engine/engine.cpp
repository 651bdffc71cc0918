/*
 * Wires the services together and drives them from frame to frame. The constructor binds them into
 * the project's container, Start builds it, Step advances input, clock, scene and stage in a fixed
 * order, and Draw fills the list from the resulting world. Quit takes everything down once, after
 * which Step and SetFocus do nothing.
 */
#include "engine/engine.h"

#include "engine/components.h"
#include "engine/scene/instantiator.h"
#include "runtime/log.h"
#include "runtime/random.h"

namespace engine {

Engine::Engine(const Ports& ports, AppSettings settings)
    : _ports(ports),
      _settings(std::move(settings)),
      _content(_settings.contentDir, ports, _components),
      _input(_screen),
      _project(_clock),
      _scenes(*this),
      _view(_screen, _stage),
      _pointers(*this) {
  RegisterComponents(_components);
  const auto bind = [this](auto&... instances) { (_project.BindInstance(instances), ...); };
  bind(ports.device, ports.preferences, ports.http, ports.textures, ports.audio, ports.notifications);
  bind(*this, _settings, _screen, _input, _content, _scenes);
  _project.BindValue(runtime::Random(_settings.randomSeed));
  _project.Bind<Instantiator>().CopyIntoChildren();
}

Engine::~Engine() { Quit(); }

void Engine::Start() {
  _project.Build();
  _project.Initialize();
}

void Engine::Step(double elapsedSeconds) {
  if (_quit) return;
  _input.BeginFrame();
  _clock.Advance(elapsedSeconds);

  runtime::LogFailures([this] { _ports.http.Poll(); });
  _operations.EmitLogged({});
  _scenes.SwapIfDue();
  _pointers.Dispatch();

  // Taken after the swap, so a new scene gets its start hooks and first tick in this same frame.
  // The pointer is used until PostFrameTick, so the scene must not be unloaded in between.
  runtime::Container* scene = _scenes._container.get();
  _stage.RunStartHooks();
  _project.Tick();
  if (scene) scene->Tick();
  _stage.RunTicks();
  _clock.RunTimers();
  _clock.RunTweens();
  _stage.RunAnimators(_clock.DeltaTime());

  _project.PostFrameTick();
  if (scene) scene->PostFrameTick();

  // Doomed nodes go first, so that the layout settles on those that remain.
  _stage.DestroyDoomed();
  _stage.RunLayout();
}

const DrawList& Engine::Draw() {
  _view.Draw(_scenes._world, _drawList);
  return _drawList;
}

void Engine::Quit() {
  // The flag is set before anyone is told, so a listener that calls Quit again, or the destructor
  // later, does nothing.
  if (std::exchange(_quit, true)) return;
  _quitting.EmitLogged({});
  _project.Tasks().Dispose();
  _scenes.Unload();
  _scenes.DestroyPersistentNodes();
  _project.Dispose();
  // No further Step will clear away the nodes that were doomed during the teardown.
  _stage.DestroyDoomed();
}

void Engine::SetFocus(bool focused) {
  if (_quit || focused == std::exchange(_focused, focused)) return;
  if (!focused) _input.CancelPointers();
  _focusChanged.EmitLogged(focused);
}

void Engine::Fail(std::string message) {
  if (!_failure) _failure = std::move(message);
}

std::vector<runtime::Ref<Node>> Engine::Raycast(Vec2 screenPoint) {
  return _view.Raycast(_scenes._world, screenPoint);
}

}  // namespace engine
