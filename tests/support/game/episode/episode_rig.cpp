/*
 * Sets up a playable episode from nodes that a test describes in JSON. The free functions write
 * those nodes, the constructor wraps them in an episode template and adds it to the fixture
 * content, and StartGame installs the services and loads the assets. Play then replaces the scene
 * and starts RunScene, which creates the episode and announces it. RestartGame repeats only the
 * service half, because the content files stay in the rig's folder. The queries look at the live
 * scene, so the pointers they give are good only while its nodes exist.
 */
#include "support/game/episode/episode_rig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "core/logging/logger.h"
#include "engine/components.h"
#include "game/camera/components.h"
#include "game/camera/hud_facade.h"
#include "game/camera/installers.h"
#include "game/episode/components.h"
#include "game/episode/core_installer.h"
#include "game/episode/goals/all_goals.h"
#include "game/episode/goals/goals_model.h"
#include "game/episode/items/episode_view.h"
#include "game/episode/items/items_setup.h"
#include "game/episode/items/name_bubbles.h"
#include "game/episode/items/wrong_marker.h"
#include "game/episode/messages.h"
#include "game/progress/config/item_config.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/progress/episode_user_model_factory.h"
#include "game/progress/installers.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "support/core/core_services.h"

namespace support {

using namespace engine;
using namespace game;
using namespace game::episode;

namespace {

// "nameless" has a sprite like the others but no row in the table below, which covers items
// without a configured name.
constexpr const char* kItemIds[] = {"apple", "key", "nameless"};
constexpr const char* kItemsTable = R"({"apple": {"ID": "apple", "ItemName": "Red Apple"},
                                        "key": {"ID": "key", "ItemName": "Key to the Old Garden Gate"}})";
constexpr const char* kTemplates[] = {"CircleHintView", "ImageBubbleContainerWorld", "ItemNameBubbleViewUI",
                                      "WrongMarkerCircle", "WrongMain"};
// The main camera draws the "Default" layer and the HUD camera the "UI" layer. Play looks up
// "MainCamera", "HudCamera" and "HUD" by these names, and HudFacade refers to its parts by node
// name, so a renamed node must be changed in all those places.
constexpr const char* kScene = R"({"children": [
  {"name": "MainCamera", "components": {"Camera": {"Size": 10, "Layers": ["Default"]}}},
  {"name": "HudCamera", "components": {"Camera": {"Depth": 1, "Layers": ["UI"]}, "HudCameraFit": {}}},
  {"name": "HUD", "layer": "UI", "rect": {},
   "components": {
     "Canvas": {"Camera": "HudCamera", "DrawLayer": "HUD"},
     "HudFacade": {"SafeAreaSelf": "Safe", "SafeArea": "Safe", "RootCanvasRectangle": ".", "TopPanel": "Top",
                   "BottomPanel": "Bottom", "FieldSafeArea": "Field", "TimerRootParent": "Safe"}},
   "children": [{"name": "Safe", "rect": {"anchor": "stretch"}, "components": {"SafeArea": {}}, "children": [
     {"name": "Field", "rect": {"anchor": "stretch", "margins": [0, 180, 0, 0]}},
     {"name": "Top", "rect": {}}, {"name": "Bottom", "template": "kit/GoalsPanel"}]}]}]})";

// Gives a bare member without enclosing braces, so that it fits both into a placed node and into
// an "overrides" object. For "key" the sprite is "key_ui/key_ui", the name under which AddSprite
// lists "key_ui".
std::string ItemComponents(const std::string& id) {
  return fmt::format(R"("components": {{"SpriteRenderer": {{"Sprite": "{0}_ui/{0}_ui"}}, "BoxCollider": {{}},
                                       "DrawOrderGroup": {{}}, "SearchedItemView": {{"ID": "{0}"}}}})",
                     id);
}

// The format puts a comma before the members, so they must not be empty or begin with one.
std::string Placed(const std::string& name, Vec2 position, const std::string& members) {
  return fmt::format(R"({{"name": "{}", "position": [{}, {}], {}}})", name, position.x, position.y, members);
}

}  // namespace

std::string ItemAt(const std::string& id, Vec2 position, const std::string& name) {
  return Placed(name, position, ItemComponents(id));
}

// Two ids are at work: `id` names the chest and its producer, while `itemId` goes to the
// template's "Item" node through the overrides.
std::string ChestAt(const std::string& id, const std::string& itemId, Vec2 position) {
  return Placed(
      id, position,
      fmt::format(R"("template": "kit/EpisodeContainer", "components": {{"ProducerView": {{"ID": "{}"}}}},
                               "overrides": {{"Item": {{{}}}}})",
                  id, ItemComponents(itemId)));
}

// Each point becomes a child node, and the producer refers to these children by name.
std::string HeapAt(const std::string& id, const std::string& itemId, Vec2 position,
                   const std::vector<Vec2>& points, float speedFactor) {
  std::vector<std::string> names, nodes;
  for (const Vec2 point : points) {
    // The size is read before the name is added, so two points are called "Point0" and "Point1".
    names.push_back(fmt::format("Point{}", names.size()));
    // Placed needs a member after the position, and "active" supplies it.
    nodes.push_back(Placed(names.back(), point, R"("active": true)"));
  }
  // fmt prints a vector of strings with brackets and quotes, as in ["Point0", "Point1"], which is
  // a valid JSON array as it stands. The nodes are JSON already, so they are joined without
  // quotes.
  return Placed(
      id, position,
      fmt::format(R"("template": "kit/EpisodeHeap", "overrides": {{"Item": {{{}}}}}, "children": [{}],
                               "components": {{"ProducerView": {{"ID": "{}", "Points": {}, "SpeedFactor": {}}}}})",
                  ItemComponents(itemId), fmt::join(nodes, ","), id, names, speedFactor));
}

std::string AnimalAt(const std::string& id, Vec2 position) {
  return Placed(id, position,
                fmt::format(R"("template": "kit/EpisodeAnimal",
                               "components": {{"DecorViewInteractableWithSound": {{"ID": "{}"}}}})",
                            id));
}

// The content is complete before StartGame, since the catalog is read when the delivery service is
// first resolved. The install function is kept because each restart needs it again.
EpisodeRig::EpisodeRig(const std::vector<std::string>& nodes, const std::string& address,
                       Install installProject)
    : _address(address), _installProject(std::move(installProject)) {
  for (const std::string id : kItemIds) content.AddSprite(id + "_ui");
  // The nodes are joined with commas into one array, so each has to be a complete JSON object,
  // such as ItemAt returns.
  content.AddTemplate(address, fmt::format(R"({{"components": {{"EpisodeView": {{}}}}, "children": [{}]}})",
                                           fmt::join(nodes, ",")));
  StartGame();
}

// The AssetsRig constructor served the first engine only, so the new container needs the asset
// services again. The loggers follow in StartGame, where InstallCore finds none and adds them.
void EpisodeRig::RestartGame() {
  Restart();
  InstallAssets(Project());
  StartGame();
}

// Components and services come before the engine starts, and the assets are loaded after it.
void EpisodeRig::StartGame() {
  engine::RegisterComponents(Engine().Components());
  camera::RegisterComponents(Engine().Components());
  episode::RegisterComponents(Engine().Components());
  // The saved document is read here, so after a restart the progress comes from what the
  // preferences hold by then.
  InstallCore<progress::GameProgressUserData>(*this);
  InstallShippedTables<progress::SeasonConfig, progress::NarrativeEpisodeConfig>(*this);
  InstallTable<progress::ItemConfig>(*this, kItemsTable);
  Project().Install<progress::ItemsInstaller>();
  Project().Install<EpisodeCoreInstaller>();
  // Comes after the rig's own services and before the start. It runs once per engine, so it has to
  // be repeatable.
  if (_installProject) _installProject(Project());
  Engine().Start();

  Load(_address);
  for (const char* name : kTemplates) Load(name);
  // These names must match the sprites that the constructor added.
  for (const std::string id : kItemIds) Load(id + "_ui", assets::AssetType::Sprite);
}

// The install callback looks up nodes of the new scene, so it depends on the tree being in place
// when it runs. The test's own installer goes last, after the standard ones.
void EpisodeRig::Play(const flow::IEpisodeSettings& settings, const Install& installScene) {
  LoadScene(kScene, [&](runtime::Container& scene) {
    scene.BindInstance(NodeNamed("HUD").RequireComponent<camera::HudFacade>());
    scene.Install<camera::CameraInstaller>(MainCamera(), NodeNamed("HudCamera").RequireComponent<Camera>());
    scene.Install<WrongMarkerInstaller>();
    scene.Install<GoalsPanelInstaller>();
    scene.Install<EpisodeItemsInstaller>();
    scene.Install<ItemBubblesInstaller>();
    if (installScene) installScene(scene);
  });
  // Started once the scene is loaded, so that its services resolve from the new scene's container.
  // The frame afterwards gives the task and the new nodes a first step.
  Get<runtime::TaskScope>().Start(RunScene(settings));
  Frames();
}

// The settings are taken by value because a coroutine can outlive its caller's arguments: the copy
// stays valid across the co_await.
runtime::Task<> EpisodeRig::RunScene(flow::IEpisodeSettings settings) {
  Node& episode = (co_await Get<IEpisodeViewFactory>().Create(settings))->GetNode();
  // The items are read from the created nodes, so the view has to exist before the user model.
  _userModel = &Get<progress::IEpisodeUserModelFactory>().CreateEpisodeUserModel(
      settings, progress::EpisodeItemsConfig(episode));
  const auto items = _userModel->Items;
  Get<IEpisodeGoalsModel>().Initialize(settings, *_userModel);
  Get<IEpisodeItemsSetup>().Initialize(episode, items);
  // Published last, so that subscribers find the goals and items already initialised.
  Get<core::IMessageBrokerService>().Publish(EpisodeStartedMessage(settings, *_userModel));
}

// An empty object is a scene without content; it displaces the episode while the engine and its
// project services carry on.
void EpisodeRig::Leave() { LoadScene("{}"); }

Camera& EpisodeRig::MainCamera() { return NodeNamed("MainCamera").RequireComponent<Camera>(); }

// Throws with the path in the message, so a misspelt name shows up at the lookup and callers need
// no null check.
Node& EpisodeRig::NodeNamed(const std::string& path) {
  Node* node = Engine().Scenes().Root().Find(path);
  if (!node) throw std::out_of_range("The scene has no node " + path);
  return *node;
}

std::vector<SearchedItemView*> EpisodeRig::VisibleItems() {
  return Engine().Scenes().FindAll<SearchedItemView>();
}

std::vector<GoalViewItem*> EpisodeRig::GoalCells() { return Engine().Scenes().FindAll<GoalViewItem>(); }

// Keeps the order of GoalCells, so the same index means the same goal in both lists.
std::vector<std::string> EpisodeRig::GoalCounts() {
  std::vector<std::string> counts;
  for (const GoalViewItem* cell : GoalCells()) counts.push_back(cell->ProgressText().GetText());
  return counts;
}

}  // namespace support
