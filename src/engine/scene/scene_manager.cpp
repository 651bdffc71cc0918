/*
 * Holds the active scene and the persistent nodes as two roots under one world node, and swaps
 * scenes. LoadScene queues a request, SwapIfDue carries out the oldest one when its frame comes,
 * and the resulting error, or null, goes to the waiting task. ReplaceScene first unloads the old
 * scene, then installs bindings, builds the container and initialises the new nodes, in that
 * order.
 */
#include "engine/scene/scene_manager.h"

#include "engine/engine.h"
#include "engine/scene/template_reader.h"
#include "runtime/waits.h"

namespace engine {
namespace {
// A request made in frame 10 is due from frame 12.
constexpr int kFramesBeforeSwap = 2;
}

SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _root(&_world.Adopt(std::make_unique<Node>(""))),
      _persistentRoot(&_world.Adopt(std::make_unique<Node>(""))) {
  _world.SetContainerOfSubtree(engine, engine.Project());
}

SceneManager::~SceneManager() = default;

runtime::Container& SceneManager::ActiveContainer() const {
  return _container ? *_container : _engine.Project();
}

runtime::Task<> SceneManager::LoadScene(std::string name) {
  _requests.push_back({std::move(name), _engine.Clock().Frame() + kFramesBeforeSwap});
  if (const auto error = co_await runtime::First<std::exception_ptr>(_requests.back().finished))
    std::rethrow_exception(error);
}

void SceneManager::SwapIfDue() {
  if (_requests.empty() || _engine.Clock().Frame() < _requests.front().dueFrame) return;
  const Request request = std::move(_requests.front());
  // Taken off the queue before loading, since code run by the load may call LoadScene and so grow
  // the vector.
  _requests.erase(_requests.begin());
  std::exception_ptr error;
  try {
    LoadSceneNow(request.name);
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  request.finished.Emit(error);
}

void SceneManager::LoadSceneNow(const std::string& name) {
  const std::string path = "scenes/" + name;
  // Reading comes before the swap, so a file that fails leaves the old scene untouched.
  std::unique_ptr<Node> root =
      TemplateReader(_engine.Content()).Read(_engine.Content().ReadFile(path + ".json"), path);
  root->SetName(name);
  ReplaceScene(std::move(root));
}

void SceneManager::ReplaceScene(std::unique_ptr<Node> dormantRoot,
                                const std::function<void(runtime::Container&)>& install) {
  Unload();
  _root->Detach();
  _name = dormantRoot->Name();
  _container = std::make_unique<runtime::Container>(_engine.Project());
  dormantRoot->SetContainerOfSubtree(_engine, *_container);
  _root = &_world.Adopt(std::move(dormantRoot));
  // Adopt put it last; first place keeps the scene ahead of the persistent nodes in searches.
  _root->SetSiblingIndex(0);

  for (ISceneInstaller* installer : _root->GetComponentsInChildren<ISceneInstaller>())
    installer->InstallBindings(*_container);
  if (install) install(*_container);
  _container->Build();
  _root->InitSubtree();
  _engine.UpdateLayout();
  _container->Initialize();
}

void SceneManager::RetireActiveScene() {
  if (!_container) return;
  _container->Tasks().Dispose();
  Stage::Silence(*_root);
  for (const auto& guest : _guests)
    if (guest && guest->_container == _container.get()) Stage::Silence(*guest);
}

void SceneManager::NotePlacement(Node& node) {
  // A node under the scene's root goes with that root; only one under the persistent root needs
  // noting.
  if (node._container != _container.get() || !node.IsDescendantOf(*_persistentRoot)) return;
  std::erase(_guests, nullptr);
  _guests.emplace_back(node);
}

void SceneManager::Unload() {
  if (_container) _container->Tasks().Dispose();
  // The container is checked again, as KeepAcrossScenes may have moved the guest to the project's
  // since.
  for (const auto& guest : std::exchange(_guests, {}))
    if (guest && guest->_container == _container.get()) guest->Destroy();
  _engine.GetStage().DestroyDoomed();

  // The root goes the way of any node; an empty one stands in for it.
  Node& unloading = *_root;
  unloading.Destroy();
  _root = &_world.Adopt(std::make_unique<Node>(""));
  _root->SetContainerOfSubtree(_engine, _engine.Project());
  _engine.GetStage().DestroyDoomed();

  if (_container) _container->Dispose();
  for (Node* leftOver : _root->Children()) leftOver->Destroy();
  _engine.GetStage().DestroyDoomed();
  _container.reset();
  _name.clear();
}

void SceneManager::DestroyPersistentNodes() {
  for (Node* node : _persistentRoot->Children()) node->Destroy();
  _engine.GetStage().DestroyDoomed();
}

}  // namespace engine
