/*
 * Turns a seeded generator into weighted random input for a player. Act draws a habit from a
 * table, logs it with the frame number and calls it; the habit chooses its points among items,
 * pins, controls or the whole screen and passes a gesture to the player. Habits that aim at
 * something append it to the newest log entry, so that entry has to exist before they run. Fingers
 * left down are remembered across acts until LetGo lifts them or a restart forgets them.
 */
#include "journeys/abuse/monkey.h"

#include <algorithm>
#include <array>

#include "core/common/shuffle.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/camera/providers.h"
#include "game/episode/hud/back_to_lobby.h"
#include "game/episode/items/items_setup.h"
#include "game/lobby/pin_views.h"
#include "game/lobby/season_locker_view.h"
#include "game/progress/items/episode_items_user_model.h"
#include "windows/windows_service.h"

namespace abuse {
namespace {

using namespace engine;
using namespace game;

constexpr size_t kActsRemembered = 12;
constexpr auto kScreenSizes = std::to_array<Vec2>({{1080, 1920}, {540, 960}, {1080, 2400}, {360, 900}});

/// Where the hidden items and the producers that still hold one are, in the world.
std::vector<Vec2> PlacesToSearch(support::Player& player) {
  std::vector<Vec2> places;
  // Empty outside an episode and while the episode has no item views yet. Search takes an empty
  // result as a sign to try the map or something else.
  if (!player.IsIn("GameSceneState") ||
      player.Get<episode::IEpisodeItemsProvider>().ViewModelsByModels().empty())
    return places;
  for (const auto& item : player.Items().AllNotFoundSearchedItemsIncludingProduced())
    places.push_back(item->Position());
  for (const auto& producer : player.Items().ProducerModels)
    if (!producer->AllItemsProduced()) places.push_back(producer->Position());
  return places;
}

std::vector<Vec2> PlacesOnTheMap(support::Player& player) {
  std::vector<Vec2> places;
  for (const auto* pin : player.GetEngine().Scenes().FindAll<lobby::EpisodePinView>())
    places.push_back(pin->GetNode().Position());
  for (const auto* lock : player.GetEngine().Scenes().FindAll<lobby::SeasonLockImageView>())
    places.push_back(lock->GetNode().Position());
  return places;
}

}  // namespace

struct Monkey::Habit {
  const char* name;
  void (Monkey::*act)();
  /// How often, against the others.
  int weight;
};

Monkey::Monkey(support::Player& player, uint64_t seed) : _player(player), _random(seed) {}

void Monkey::Act() {
  // The weights add up to 2073, so a search is about 43 acts in 100 and a restart about one in
  // 691.
  static constexpr auto kHabits = std::to_array<Habit>({
      {"search", &Monkey::Search, 900},
      {"tap a control", &Monkey::TapControl, 300},
      {"tap anywhere", &Monkey::TapAnywhere, 200},
      {"pause", &Monkey::Pause, 200},
      {"let go", &Monkey::LetGo, 150},
      {"swipe", &Monkey::Swipe, 80},
      {"tap two controls", &Monkey::TapTwoControlsAtOnce, 50},
      {"back", &Monkey::Back, 40},
      {"put a finger down", &Monkey::PutFingerDown, 30},
      {"pinch", &Monkey::Pinch, 30},
      {"wheel", &Monkey::Wheel, 30},
      {"stutter", &Monkey::Stutter, 30},
      {"switch away", &Monkey::SwitchAway, 20},
      {"resize", &Monkey::Resize, 4},
      {"restart", &Monkey::Restart, 3},
      {"doze", &Monkey::Doze, 6},
  });
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  // The lot is reduced by one weight after another until it falls below zero. A lot of 1000 leaves
  // 100 after the search and -200 after the next entry, so a control is tapped. Since the lot is
  // below the total, some entry always matches and the dereference is valid.
  int lot = _random.Below(total);
  const Habit& habit =
      *std::ranges::find_if(kHabits, [&](const Habit& each) { return (lot -= each.weight) < 0; });

  if (_recentActs.size() == kActsRemembered) _recentActs.pop_front();
  // Logged before the act runs, so that an act that throws is still the last one in the list.
  _recentActs.push_back(fmt::format("{}: {}", Frames(), habit.name));
  (this->*habit.act)();
}

// The exchange empties the set while its old content is walked. Focus is given back
// unconditionally, because SwitchAway sometimes leaves without it.
void Monkey::LetGo() {
  for (const int finger : std::exchange(_fingersDown, {})) _player.Release(finger);
  _player.SetFocus(true);
}

int64_t Monkey::Frames() const { return _framesOfEarlierRuns + _player.GetEngine().Clock().Frame(); }

void Monkey::TapControl() { Tap(PointOnControl()); }

// Fingers 1 and 2 are used here and PutFingerDown uses 3 and 4, so a finger left down does not
// clash with these. The second point is chosen after the first press.
void Monkey::TapTwoControlsAtOnce() {
  _player.Press(PointOnControl(), 1);
  _player.Press(PointOnControl(), 2);
  _player.Release(1);
  // The second finger lifts while what the first has set off is under way.
  _player.Frames(OneIn(2) ? 0 : _random.Below(30));
  _player.Release(2);
}

void Monkey::Search() {
  std::vector<Vec2> places = PlacesToSearch(_player);
  const bool isMap = places.empty() && _player.IsIn("LobbySceneState");
  if (isMap) places = PlacesOnTheMap(_player);
  // With nothing to look for, or a window on top, the search gives way to a control or to five
  // idle frames. Past this line places is not empty, which the random index and the minimum below
  // both need.
  if (places.empty() || _player.Get<windows::IWindowsService>().TopmostWindow())
    return OneIn(2) ? TapControl() : _player.Frames(5);

  const Camera& camera = _player.Get<camera::ICamerasProvider>().MainCamera();
  const auto distance = [&](Vec2 place) { return glm::distance(place, camera.GetNode().Position()); };
  // In an episode the place nearest to the camera is the usual choice, with one pick in eight left
  // to chance; on the map it is chance alone.
  const Vec2 place = isMap || OneIn(8) ? places[_random.Below(static_cast<int>(places.size()))]
                                       : std::ranges::min(places, {}, distance);
  _recentActs.back() += fmt::format(" at {:.1f}, {:.1f}", place.x, place.y);
  const Screen& screen = _player.GetEngine().GetScreen();
  const Vec2 point = screen.Flip(camera.WorldToScreenPoint(place));
  const bool isInTheMiddle = Bounds{screen.size * Vec2(0, .15f), screen.size * Vec2(1, .7f)}.Contains(point);
  // A point near the top or bottom edge is tapped just half the time, and one off the screen not
  // at all. The rest end in the drag below.
  if (isInTheMiddle || (OneIn(2) && Bounds{Vec2(0), screen.size}.Contains(point))) return Tap(point);
  const Vec2 middle = screen.size / 2.f;
  // Drags from the middle to the mirror image of the point, which pulls the place towards the
  // middle. On a 1080 by 1920 screen a point at (540, 1500) gives a drag from (540, 960) to (540,
  // 420). The clamp shortens drags that would leave the screen.
  _player.Drag(middle, glm::clamp(middle + middle - point, Vec2(0), screen.size), 2);
}

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

void Monkey::PutFingerDown() {
  const int finger = 3 + _random.Below(2);
  _fingersDown.insert(finger);
  _player.Press(OneIn(2) ? PointOnControl() : AnyPoint(), finger);
}

void Monkey::Swipe() {
  const Vec2 from = OneIn(3) ? PointOnControl() : AnyPoint();
  // A dragged mouse can leave the window.
  const Vec2 to = glm::mix(from, AnyPoint(), _random.Between(0, 1.5f));
  const int frames = 1 + _random.Below(12);
  _player.Press(from);
  // Starts at 1 because the press was already at the first point; the last step lands exactly on
  // the target.
  for (int i = 1; i <= frames; ++i) _player.Move(glm::mix(from, to, static_cast<float>(i) / frames));
  _player.Release();
}

void Monkey::Pinch() {
  const Vec2 centre = AnyPoint();
  // Twice the distance to the nearer side: a centre at 300 on a width of 1080 allows a span of up
  // to 600.
  const float widest = 2 * std::min(centre.x, _player.GetEngine().GetScreen().size.x - centre.x);
  const auto span = [&] { return OneIn(8) ? 0 : _random.Between(0, widest); };
  // Two statements fix the order of the draws, which arguments of one call would leave open; a
  // seed has to replay the same gesture.
  const float from = span();
  const float to = span();
  _player.Pinch(centre, from, to, 1 + _random.Below(10));
}

void Monkey::Wheel() { _player.Wheel(_random.Between(-1, 1) * (OneIn(5) ? 20 : .5f)); }

// At least one press, and after each a chance of one in three for another, which makes 1.5 on
// average.
void Monkey::Back() {
  do _player.Back();
  while (OneIn(3));
}

void Monkey::Pause() { _player.Frames(_random.Below(OneIn(5) ? 120 : 15)); }

/// Long enough for a clock to run out.
void Monkey::Doze() { _player.Idle(_random.Between(5, 65)); }

/// One long frame, in which much ends at once.
void Monkey::Stutter() { _player.Frame(_random.Between(0, 1)); }

/// A window that is left behind still gets frames, and may get input.
void Monkey::SwitchAway() {
  _player.SetFocus(false);
  // One time in four the focus stays away, and the next acts go to a window without it.
  if (OneIn(4)) return;
  _player.Frames(_random.Below(20));
  _player.SetFocus(true);
}

void Monkey::Resize() {
  _player.GetEngine().GetScreen().size = kScreenSizes[_random.Below(kScreenSizes.size())];
  _player.Frames();
}

void Monkey::Restart() {
  // The new run knows nothing of these fingers, so LetGo must not lift them there.
  _fingersDown.clear();
  // Has to come before the restart, which brings a new clock. Frames already includes the earlier
  // runs, hence the plain assignment: restarts after 700 and another 300 frames store 700, then
  // 1000.
  _framesOfEarlierRuns = Frames();
  _player.Restart();
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = _player.GetEngine().GetScreen().size;
  // The braces guarantee that x is drawn before y; parentheses would leave the order open and a
  // seed could give other points.
  return Vec2{_random.Between(0, size.x), _random.Between(0, size.y)};
}

Vec2 Monkey::PointOnControl() {
  Engine& engine = _player.GetEngine();
  std::vector<Node*> controls;
  // A node counts as a control when a press on it is handled by that node itself and not passed to
  // another.
  for (const auto* rect : engine.Scenes().FindAll<RectTransform>())
    if (Node& node = rect->GetNode(); PressTargetOf(node) == &node) controls.push_back(&node);
  core::Shuffle(controls, _random);

  for (Node* control : controls) {
    // Left to chance, it would walk out of nearly every episode.
    if (control->GetComponent<episode::ButtonGameBackToLobby>() && !OneIn(12)) continue;
    const Vec2 point = playtest::RectOf(engine, *control).Center();
    if (!Bounds{Vec2(0), engine.GetScreen().size}.Contains(point)) continue;
    const auto hits = engine.Raycast(engine.GetScreen().Flip(point));
    // The control must be what the topmost hit at its centre leads to; one covered by a window or
    // another control is passed over.
    if (hits.empty() || PressTargetOf(*hits.front()) != control) continue;
    _recentActs.back() += " " + control->Path();
    return point;
  }
  return AnyPoint();
}

void Monkey::Tap(Vec2 point) {
  do _player.Tap(point);
  while (OneIn(6));
}

}  // namespace abuse
