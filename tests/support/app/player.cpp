/*
 * Walks through the game's screens by polling its state and sending taps, drags and pinches. The
 * longer routes, such as starting an episode or buying a season, are chains of waits and taps:
 * WaitFor runs frames until a condition holds, and TapWhenReached or TapInEpisode then bring the
 * target under a free point and touch it. Success is read from the game's models and windows, not
 * assumed from the tap. WaitFor also clears dialogues and tutorials on the way, with `attentive`
 * as the switch that keeps this from nesting.
 */
#include "support/app/player.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/states/game_state_machine.h"
#include "engine/ui/button.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "game/camera/providers.h"
#include "game/camera/touch_provider_view.h"
#include "game/collections/collections.h"
#include "game/collections/window_collections.h"
#include "game/dialogues/dialogue_player.h"
#include "game/economy/user_data.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/items_locker.h"
#include "game/episode/items/items_setup.h"
#include "game/lobby/pins_setup.h"
#include "game/lobby/season_locker_presenter.h"
#include "game/progress/items/episode_items_user_model.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/scope_exit.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

namespace support {
namespace {

using namespace engine;
using namespace game;
using playtest::DriverOptions;
using runtime::Ref;
using windows::IWindowsService;

/// In pixels. A shorter drag could be taken for a tap.
constexpr float kShortestDrag = 40;
/// As a share of the picture.
constexpr float kLongestDrag = 0.3f;
constexpr int kMostDrags = 12;
constexpr int kMostAttempts = 5;

// Wraps the start function so that the save is in the preferences before the wrapped one runs. The
// closure owns a document and the former function, so it does not depend on `saved` living on.
DriverOptions StartingFrom(const SavedGame& saved, DriverOptions options) {
  options.start = [document = saved.Document(), start = std::move(options.start)](Engine& engine) {
    auto& preferences = engine.Project().Resolve<IPreferences>();
    // A save that is already there wins, so starting again on the same preferences does not throw
    // away later progress.
    if (!preferences.GetString("UserData")) preferences.SetString("UserData", document);
    start(engine);
  };
  return options;
}

/// The element of `all`, which holds pointers, whose `placeOf` is nearest to `point`; null when it is empty.
template <class Pointer, class PlaceOf>
Pointer Nearest(const std::vector<Pointer>& all, Vec2 point, PlaceOf placeOf) {
  // Of several at the same distance the first wins, as min_element returns the first smallest.
  const auto nearest = std::ranges::min_element(
      all, {}, [&](const Pointer& each) { return glm::distance(placeOf(*each), point); });
  return nearest == all.end() ? nullptr : *nearest;
}

Vec2 PlaceOfModel(const progress::IMarkableModel& model) { return model.Position(); }

Camera& MainCameraOf(Player& player) { return player.Get<camera::ICamerasProvider>().MainCamera(); }

// Leaves out items to which the provider has not yet bound a view model. The map is keyed by plain
// pointers, hence the get().
std::vector<progress::SearchedItemPtr> ItemsAtRest(Player& player) {
  std::vector<progress::SearchedItemPtr> items = player.Items().AllNotFoundSearchedItemsIncludingProduced();
  const auto& bound = player.Get<episode::IEpisodeItemsProvider>().ViewModelsByModels();
  std::erase_if(items, [&](const auto& item) { return !bound.contains(item.get()); });
  return items;
}

/// The nearest one that is a `View` and not on its way to the HUD.
template <class View>
Ref<View> ViewAt(Player& player, Vec2 worldPoint) {
  std::vector<View*> views = player.GetEngine().Scenes().FindAll<View>();
  std::erase_if(views, [](const View* view) { return view->GetNode().Layer() == RenderLayer::UI; });
  return Nearest(views, worldPoint, [](const View& view) { return view.GetNode().Position(); });
}

}  // namespace

Player::Player(DriverOptions options) : Driver(std::move(options)) {}

Player::Player(const SavedGame& saved, DriverOptions options)
    : Driver(StartingFrom(saved, std::move(options))) {}

// Takes a single step for each call; WaitFor calls it again on its next poll until nothing stands
// in the way.
bool Player::AttendToInterruption() {
  if (IsInDialogue()) {
    Tap(PictureCentre());
    return true;
  }
  return AttendToTutorial();
}

void Player::WaitFor(std::string_view what, const std::function<bool()>& done, double maxSeconds) {
  // `attentive` is off while a step is taken, so a WaitFor inside that step checks nothing but its
  // own condition instead of attending again without end. After a step the answer is false even if
  // `done` would hold, so `done` is judged on a poll that found nothing in the way.
  const auto isOver = [&] {
    // The steps that it takes may wait in their turn.
    if (std::exchange(attentive, false)) {
      // Restores the switch even when the step throws, and does so before `done` is asked.
      const runtime::ScopeExit resume([this] { attentive = true; });
      if (AttendToInterruption()) return false;
    }
    return done();
  };
  if (!WaitUntil(isOver, maxSeconds))
    throw std::runtime_error(fmt::format("Waited in vain for {}. {}", what, DescribeScreen()));
}

void Player::WaitForLobby() {
  WaitFor("the lobby", [this] { return IsFreeIn("LobbySceneState"); });
}

void Player::WaitForEpisode() {
  // The items must also have at least one view model bound; the scene's state alone may be reached
  // before that.
  WaitFor("the episode", [this] {
    return IsFreeIn("GameSceneState") && !Get<episode::IItemsLocker>().IsLocked() &&
           !Get<episode::IEpisodeItemsProvider>().ViewModelsByModels().empty();
  });
}

void Player::WaitForWindow(std::string_view className) {
  WaitFor(className, [&] {
    // The topmost window alone counts, so another one lying over the wanted window prolongs the
    // wait.
    const windows::BaseWindow* top = Get<IWindowsService>().TopmostWindow();
    return top && top->ClassName() == className && !Get<windows::ITouchLocker>().IsLocked();
  });
}

void Player::Idle(double seconds) {
  constexpr double kLongFrame = 0.25;
  // 0.6 seconds become frames of 0.25, 0.25 and 0.1; zero or less runs none.
  for (double left = seconds; left > 0; left -= kLongFrame) Frame(std::min(left, kLongFrame));
}

void Player::TapOn(std::string_view className, std::string_view id) {
  Ref<Node> target;
  WaitFor(fmt::format("a {} {}", className, id), [&] {
    for (const playtest::FoundNode& found : Find(className))
      if (!target && (id.empty() || found.id == id)) target = found.node;
    return static_cast<bool>(target);
  });
  TapWhenReached(target);
}

void Player::TapInWindow(std::string_view nodeName) {
  // Does not wait: with no window open, or no such node in it, this throws at once. Callers
  // therefore wait for the window first.
  const windows::BaseWindow* window = Get<IWindowsService>().TopmostWindow();
  Node* target = window ? window->GetNode().Find(nodeName) : nullptr;
  if (!target)
    throw std::runtime_error(fmt::format("No window shows a \"{}\". {}", nodeName, DescribeScreen()));
  TapWhenReached(target);
}

void Player::TapWhenReached(const Ref<Node>& node) {
  std::optional<Vec2> point;
  WaitFor("a way to " + node->Path(), [&] {
    // A search that finds no point is by far the dearest thing that the player does.
    if (Get<windows::ITouchLocker>().IsLocked()) return false;
    // Looked up anew on each poll, since a pan moves the node in the picture. After a pan this
    // poll still fails, and the tap goes to the point that the last poll found. Nodes of the UI
    // layer do not move with the map, so they are just waited for.
    point = playtest::TapPointOf(GetEngine(), *node);
    if (!point && node->Layer() != RenderLayer::UI) PanTo(node->Position());
    return point.has_value();
  });
  Tap(*point);
}

void Player::PanTo(Vec2 worldPoint) {
  const Vec2 longest = GetEngine().GetScreen().size * kLongestDrag;
  // Each drag moves the map by the way from the point to the middle, cut on each axis to 0.3 of
  // the picture. In a picture 1000 wide, a point at x = 900 calls for -400 and gets -300; if the
  // map follows the finger it then lies at 600, and a drag of -100 finishes.
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Vec2 before = PicturePointOf(worldPoint);
    const Vec2 way = glm::clamp(PictureCentre() - before, -longest, longest);
    const std::optional<Vec2> from = FreePointOnMap();
    // Within 40 pixels of the middle is near enough, as a shorter drag could count as a tap.
    if (!from || glm::length(way) < kShortestDrag) return;
    Drag(*from, *from + way, 4);
    // The point has moved by less than a pixel, so the map gives way no further and more drags
    // would be wasted.
    if (glm::distance(PicturePointOf(worldPoint), before) < 1) return;
  }
}

void Player::ZoomIn() {
  const float width = GetEngine().GetScreen().size.x;
  // Without a mouse the pinch widens from a tenth to a fifth of the picture's width, around a free
  // point of the map or, failing that, the middle.
  if (Device().hasMouse)
    Wheel(0.5f);
  else
    Pinch(FreePointOnMap().value_or(PictureCentre()), width * 0.1f, width * 0.2f);
  Wait(0.5);
}

void Player::StartEpisode(std::string_view pinClass, std::string_view season) {
  WaitForLobby();
  TapOn(pinClass, season);
  WaitForWindow("WindowEpisodeStart");
  TapInWindow("Play");
  WaitForEpisode();
}

void Player::BuySeason(std::string_view season) {
  WaitForLobby();
  // Kept through the whole purchase, because the wait after it asks this same lock image whether
  // it has gone inactive.
  const lobby::SeasonLockerView locker =
      Get<lobby::IPinsSetup>().GetLockerPresenter(std::string(season)).View();
  TapWhenReached(locker.LockImageView->GetNode());
  WaitForWindow("WindowSeasonUnlock");
  TapInWindow("Buy");
  WaitFor("the lock to go", [&] { return !locker.LockImageView->GetNode().IsActive(); });
  WaitForLobby();
}

void Player::ClaimCollections() {
  WaitForLobby();
  TapOn("ButtonCollections");
  WaitForWindow("WindowCollections");
  for (const auto* claim : GetEngine().Scenes().FindAll<collections::CollectionClaimButtonView>()) {
    if (!claim->Button->GetNode().GetComponent<Button>()->IsInteractable()) continue;
    Node& button = claim->Button->GetNode();
    const Vec2 scroll(0, GetEngine().GetScreen().size.y * kLongestDrag);
    // Scrolls by 0.3 of the picture's height at a time until a tap would reach the button.
    for (int drags = 0; drags < kMostDrags && !playtest::TapPointOf(GetEngine(), button); ++drags)
      Drag(PictureCentre(), PictureCentre() - scroll);
    Tap(button);
  }
  TapInWindow("Close");
  WaitForLobby();
}

void Player::FindItem() {
  WaitForEpisode();
  // Asks for all items not yet found, not just those at rest: one that is released but not yet
  // bound is waited for below instead of opening a further producer.
  if (Items().AllNotFoundSearchedItemsIncludingProduced().empty()) OpenProducer();
  WaitFor("an item to come to rest", [this] { return !ItemsAtRest(*this).empty(); });

  // Measured from the camera, so the nearest item needs the least panning.
  const auto item = Nearest(ItemsAtRest(*this), MainCameraOf(*this).GetNode().Position(), PlaceOfModel);
  TapInEpisode(ViewAt<episode::SearchedItemView>(*this, item->Position()),
               [&] { return item->IsSearchedItemFound().Value(); });
}

void Player::FindAllItems() {
  WaitForEpisode();
  while (!Items().AllItemsFound()) FindItem();
}

void Player::OpenProducer() {
  WaitForEpisode();
  std::vector<progress::ProducerPtr> holding = Items().ProducerModels;
  std::erase_if(holding, [](const auto& producer) { return producer->AllItemsProduced(); });
  const auto producer = Nearest(holding, MainCameraOf(*this).GetNode().Position(), PlaceOfModel);
  if (!producer) throw std::runtime_error("No producer holds an item");

  // Taken before the tap: the tap has worked once fewer are held, say 2 after 3. Waiting for the
  // producer to run empty would be wrong, as it may hold several.
  const size_t held = producer->NotProducedNotFoundItems().size();
  TapInEpisode(ViewAt<episode::ProducerView>(*this, producer->Position()),
               [&] { return producer->NotProducedNotFoundItems().size() < held; });
}

void Player::TapInEpisode(const Ref<episode::TappableView>& view, const std::function<bool()>& hasWorked) {
  // Worked out again at each use, since the view may move between attempts.
  const auto middle = [&] { return view->HitBox().WorldBounds().Center(); };
  // A point outside the picture cannot be touched, and one where something else lies over the map
  // would send the tap there.
  const auto isInReach = [&] {
    const Vec2 point = PicturePointOf(middle());
    return Bounds{Vec2(0), GetEngine().GetScreen().size}.Contains(point) && IsMapAt(point);
  };

  // The first attempt keeps the present zoom; each later one zooms in before it aims again.
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    WaitForEpisode();
    // An earlier tap may take effect during the wait above, and then no other must follow.
    if (hasWorked()) return;
    if (attempt > 0) ZoomIn();
    if (!isInReach()) PanTo(middle());
    // At the foot of the field the middle lies under the booster buttons; the left is clear.
    const Camera& camera = MainCameraOf(*this);
    // With an orthographic size of 5 and an aspect of 2 this aims 5 units to the right of the
    // middle, which leaves the view to the left of the picture's centre.
    if (!isInReach()) PanTo(middle() + Vec2(camera.OrthographicSize() * camera.Aspect() / 2, 0));
    if (isInReach()) Tap(PicturePointOf(middle()));
    if (hasWorked()) return;
  }
  throw std::runtime_error(fmt::format("Tapped {} in vain. {}", view->GetNode().Path(), DescribeScreen()));
}

void Player::LeaveEndWindow() {
  // Any window ends this wait; TapInWindow then throws unless it holds a node named "Next".
  WaitFor("the end window", [this] { return Get<IWindowsService>().TopmostWindow() != nullptr; });
  TapInWindow("Next");
  WaitForLobby();
}

void Player::GoBackToLobby() {
  TapOn("ButtonGameBackToLobby");
  WaitForLobby();
}

void Player::PlayStoryEpisode() {
  StartStoryEpisode();
  FindAllItems();
  LeaveEndWindow();
}

// False as well while the machine has no current state.
bool Player::IsIn(std::string_view stateName) {
  const auto type = Get<core::IGameStateMachine>().CurrentStateType();
  return type && type->Name() == stateName;
}

bool Player::IsInDialogue() {
  // The active container may have no dialogue provider at all, which counts as no dialogue.
  const auto* dialogue =
      GetEngine().Scenes().ActiveContainer().TryResolve<dialogues::IDialogueStateProvider>();
  return dialogue && dialogue->IsActive().Value();
}

bool Player::Reads(std::string_view text) {
  // Case matters, and an empty text matches as soon as any label is visible.
  return std::ranges::any_of(Texts(),
                             [&](const auto& label) { return label.text.find(text) != std::string::npos; });
}

int Player::Coins() {
  return Get<core::IUserDataProvider<economy::CurrencyStorage>>().Data().GetAmount(
      rewards::CurrencyType::Coin);
}

std::vector<std::string> Player::ClaimedCollections() {
  auto& all = Get<core::IUserDataProvider<collections::AllCollectionsUserModel>>().Data().Collections;
  std::vector<std::string> claimed;
  for (auto each = all.begin(); each != all.end(); ++each)
    if (each.value().State().Value() == collections::CollectionState::Claimed) claimed.push_back(each.key());
  return claimed;
}

progress::GameProgressUserModel& Player::Progress() {
  return Get<core::IUserDataProvider<progress::GameProgressUserModel>>().Data();
}

progress::EpisodeItemsUserModel& Player::Items() {
  return Get<episode::IEpisodeItemsProvider>().EpisodeItemsUserModel();
}

bool Player::IsFreeIn(std::string_view stateName) {
  // The search for a free point may cast up to seven rays, so it comes last and is skipped when a
  // cheaper test has failed.
  return IsIn(stateName) && Get<IWindowsService>().AllClosedAndNotOpening() &&
         !Get<windows::ITouchLocker>().IsLocked() && (IsShownTheRoad() || FreePointOnMap());
}

std::string Player::DescribeScreen() {
  std::vector<std::string> labels;
  for (const playtest::VisibleText& label : Texts()) labels.push_back(label.text);
  return fmt::format("State: {}; texts: {}; errors: {}", runtime::ToJson(State()), labels, Errors());
}

Vec2 Player::PictureCentre() { return GetEngine().GetScreen().size / 2.f; }

Vec2 Player::PicturePointOf(Vec2 worldPoint) {
  // Pointer input takes picture points, while the camera and Raycast use screen points. Flip leads
  // from one to the other, here and in IsMapAt.
  return GetEngine().GetScreen().Flip(MainCameraOf(*this).WorldToScreenPoint(worldPoint));
}

bool Player::IsMapAt(Vec2 point) {
  const std::vector<Ref<Node>> hits = GetEngine().Raycast(GetEngine().GetScreen().Flip(point));
  // Looks at the front hit alone, so a button over the map makes this false, and so does hitting
  // nothing.
  return !hits.empty() && hits.front()->GetComponentInParent<camera::TouchProviderView>();
}

std::optional<Vec2> Player::FreePointOnMap() {
  // The middle is tried first, then places around it, and the first that shows the map wins. In a
  // picture of 1000 by 500 the second is (320, 310).
  for (const Vec2 share : {Vec2(.5f, .5f), Vec2(.32f, .62f), Vec2(.68f, .62f), Vec2(.32f, .34f),
                           Vec2(.68f, .34f), Vec2(.5f, .76f), Vec2(.5f, .16f)})
    if (const Vec2 point = GetEngine().GetScreen().size * share; IsMapAt(point)) return point;
  return std::nullopt;
}

}  // namespace support
