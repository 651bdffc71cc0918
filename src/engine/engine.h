#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app_settings.h"
#include "engine/content/content_store.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/scene_view.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/ports/ports.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"
#include "engine/screen.h"
#include "runtime/container.h"
#include "runtime/frame_clock.h"

namespace engine {

/// Runs the frame over the project's container and the active scene. Whoever owns it feeds it input,
/// steps it and draws its list, be that a window or a test.
///
/// The project's container starts out with the ports, `AppSettings`, `Screen`, `Input`, `ContentStore`,
/// `SceneManager`, `Instantiator`, `runtime::Random` and the engine itself.
class Engine {
 public:
  Engine(const Ports& ports, AppSettings settings);
  ~Engine();

  ComponentRegistry& Components() { return _components; }
  runtime::Container& Project() { return _project; }
  runtime::FrameClock& Clock() { return _clock; }
  ContentStore& Content() { return _content; }
  SceneManager& Scenes() { return _scenes; }
  Input& GetInput() { return _input; }
  Screen& GetScreen() { return _screen; }
  Stage& GetStage() { return _stage; }

  /// Builds and initializes the project's container, once everything is installed in it.
  void Start();
  void Step(double elapsedSeconds);
  /// Valid until the next call.
  const DrawList& Draw();
  /// Tells `Quitting`, then unloads the scene, the persistent nodes and the project's services. Call it
  /// between frames; the destructor does otherwise.
  void Quit();

  /// Tells `FocusChanged` when it is a change. Losing focus lets go of all pointers.
  void SetFocus(bool focused);
  runtime::Observable<bool> FocusChanged() const { return _focusChanged; }
  /// While everything still exists.
  runtime::Observable<> Quitting() const { return _quitting; }
  /// Once a frame, before pointer events: where finished operations report.
  runtime::Observable<> OperationsPhase() const { return _operations; }

  /// The game cannot go on: the engine's owner is to quit and say this. The first message stays.
  void Fail(std::string message);
  const std::optional<std::string>& Failure() const { return _failure; }

  /// What catches touches at a screen point, front to back.
  std::vector<runtime::Ref<Node>> Raycast(Vec2 screenPoint);
  /// From a live node's world to the screen; none when no camera sees it.
  std::optional<Affine> WorldToScreen(const Node& node) { return _view.WorldToScreen(node); }
  /// Lets canvases follow their cameras and layouts settle now rather than at the end of the frame.
  void UpdateLayout() { _stage.RunLayout(); }

 private:
  Ports _ports;
  AppSettings _settings;
  Screen _screen;
  runtime::FrameClock _clock;
  runtime::Subject<bool> _focusChanged;
  runtime::Subject<> _quitting;
  runtime::Subject<> _operations;
  ComponentRegistry _components;
  ContentStore _content;
  Input _input;
  Stage _stage;
  runtime::Container _project;
  SceneManager _scenes;
  SceneView _view;
  PointerDispatcher _pointers;
  DrawList _drawList;
  std::optional<std::string> _failure;
  bool _focused = true;
  bool _quit = false;
};

}  // namespace engine
