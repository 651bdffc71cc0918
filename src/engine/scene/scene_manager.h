#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "runtime/observable.h"
#include "runtime/task.h"

namespace engine {

/// The one active scene, and the nodes that outlive scenes. Before the first scene is loaded an empty,
/// nameless one is active, whose container is the project's.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  const std::string& ActiveSceneName() const { return _name; }
  runtime::Container& ActiveContainer() const;
  /// The parent of the active scene's top-level nodes.
  Node& Root() const { return *_root; }
  Node& PersistentRoot() const { return *_persistentRoot; }

  /// The components of that class on active nodes, the scene's before the persistent ones.
  template <class T>
  std::vector<T*> FindAll(Node::Search search = Node::Search::Active) const {
    return _world.GetComponentsInChildren<T>(search);
  }
  template <class T>
  T* Find(Node::Search search = Node::Search::Active) const {
    return _world.GetComponentInChildren<T>(search);
  }

  /// Replaces the active scene with scenes/<name>.json, two frames from now at the earliest. A scene
  /// that cannot be read leaves the old one in place; either way the error reaches the waiting task.
  runtime::Task<> LoadScene(std::string name);
  /// The swap itself, for callers outside the frame. `install` adds to the scene's own installers.
  void ReplaceScene(std::unique_ptr<Node> dormantRoot,
                    const std::function<void(runtime::Container&)>& install = {});
  void LoadSceneNow(const std::string& name);

  /// Ends the active scene's routines, timers, tweens, ticks and scoped subscriptions, ahead of its
  /// unloading: it is still drawn, but nothing of it acts any more.
  void RetireActiveScene();

 private:
  friend class Engine;
  friend class Instantiator;
  friend class Node;

  struct Request {
    std::string name;
    int64_t dueFrame;
    runtime::Subject<std::exception_ptr> finished;
  };

  void NotePlacement(Node& node);
  void SwapIfDue();
  void Unload();
  void DestroyPersistentNodes();

  Engine& _engine;
  std::string _name;
  std::unique_ptr<runtime::Container> _container;
  Node _world{""};
  Node* _root;
  Node* _persistentRoot;
  /// Made through the scene's container but hanging under a persistent node.
  std::vector<runtime::Ref<Node>> _guests;
  std::vector<Request> _requests;
};

}  // namespace engine
