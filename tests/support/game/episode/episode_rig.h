#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/messages/message_broker.h"
#include "engine/world/camera.h"
#include "game/episode/goals/goal_cell.h"
#include "game/episode/items/item_views.h"
#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"
#include "support/assets/assets_rig.h"

namespace support {

/// The nodes of a fixture episode, as JSON. Items are "apple", "key" or "nameless", which has no row in the
/// items' table. A producer's node is named after its ID.
std::string ItemAt(const std::string& id, engine::Vec2 position, const std::string& name = "Item");
/// Opens in 0.6 s and shows one item.
std::string ChestAt(const std::string& id, const std::string& itemId, engine::Vec2 position);
/// Shakes for 0.4 s, then sends an item to the next point; they are relative to it.
std::string HeapAt(const std::string& id, const std::string& itemId, engine::Vec2 position,
                   const std::vector<engine::Vec2>& points, float speedFactor = 1);
/// Hops for 0.6 s.
std::string AnimalAt(const std::string& id, engine::Vec2 position);

/// An episode made of a few nodes, played by taps on the real services, cameras and goals panel.
/// The main camera starts at the origin and sees 10 units up and down, 5.6 to each side.
class EpisodeRig : public AssetsRig {
 public:
  using Install = std::function<void(runtime::Container&)>;

  /// `nodes` become the template at `address`. `installProject` adds to the project's services.
  explicit EpisodeRig(const std::vector<std::string>& nodes, const std::string& address = "Spring_1_n",
                      Install installProject = {});

  /// Loads the scene, with `installScene` adding to it, and starts or resumes the episode.
  void Play(const game::flow::IEpisodeSettings& settings = game::flow::EpisodeSettingsNarrative{"1", "Spring",
                                                                                                1},
            const Install& installScene = {});
  /// Unloads the scene.
  void Leave();
  /// Quits and starts anew from what was saved, before any episode.
  void RestartGame();

  game::progress::EpisodeUserModel& UserModel() const { return *_userModel; }
  engine::Camera& MainCamera();
  /// Throws when the scene has no such node.
  engine::Node& NodeNamed(const std::string& path);
  using EngineRig::Tap;
  void TapNode(const std::string& path) { Tap(NodeNamed(path)); }
  /// The items that can be seen, in the order of the tree.
  std::vector<game::episode::SearchedItemView*> VisibleItems();
  std::vector<game::episode::GoalViewItem*> GoalCells();
  /// As the panel shows them: "1/3".
  std::vector<std::string> GoalCounts();

  /// The messages of that type from now on, until the game is restarted.
  template <class Message>
  std::vector<Message>& Record() {
    const auto messages = std::make_shared<std::vector<Message>>();
    Get<core::IMessageBrokerService>().Receive<Message>().Subscribe(
        Project().Tasks(), [messages](const Message& message) { messages->push_back(message); });
    return *messages;
  }

 private:
  void StartGame();
  runtime::Task<> RunScene(game::flow::IEpisodeSettings settings);

  std::string _address;
  Install _installProject;
  game::progress::EpisodeUserModel* _userModel = nullptr;
};

}  // namespace support
