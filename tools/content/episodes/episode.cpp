#include "content/episodes/episode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <span>

#include "content/episodes/dice.h"

namespace content {
namespace {

using glm::vec2;

/// The camera stops at the field's edge, where the top bar and the booster buttons then lie over it.
/// The name and the score of a find need room above it too.
const Box kReachable{{-9.6f, -17.4f}, {9.6f, 12.7f}};
const Box kUnderBoosters{{-1.5f, -19.f}, {11.f, -13.8f}};
/// Where a tutorial's subject goes: in view at the start, and far enough in for the camera to centre it.
const Box kOpening = Box::Around({0, 0}, {4.5f, 5.5f});
/// A beginner is not sent to the far corners.
const Box kNearby = Box::Around({0, 0}, {16, 22});

constexpr int kHardestLevel = 5;
constexpr float kCoverPerLevel = 0.07f;
constexpr float kMostHidden = 0.4f;
constexpr int kTimedEvery = 5;
constexpr int kMostTimedItems = 15;
constexpr int kItemsPerHeap = 2;
constexpr int kClutter = 60;
constexpr float kClutterGap = 1.1f;
/// What each copy of a look-alike takes off its likeness, so that no kind litters the place.
constexpr float kDecoyWear = 0.2f;
/// A thing this near a picture lies beside it.
constexpr float kBeside = 0.15f;
/// A thing that shows higher up on a building or a post seems to hang there.
constexpr float kHighestRest = 0.8f;
constexpr int kTries = 4000;
/// How many fair spots are compared for each thing.
constexpr int kShortlist = 16;
constexpr float kMostTilt = 16;
/// Between hit boxes; it also allows for the tilt.
constexpr float kHitBoxGap = 0.25f;
/// From a container's centre to that of the item it shows.
constexpr vec2 kContainerMouth{0, 0.24f};

/// It stands on the ground, keeps still, and is tall enough to put something by.
bool CanHost(const Piece& piece) {
  const bool isLifted = piece.Foot().y > piece.depth + 0.1f;
  return !piece.prop->flat && !piece.prop->alive && !isLifted && piece.Bounds().Size().y > 0.45f;
}

class Hider {
 public:
  Hider(const Location& location, const EpisodeRow& episode)
      : _location(location),
        _row(episode.row),
        _stage(location.stage),
        _dice(episode.address + _row.Text("seed", "")),
        _level(_row.Count("level", 1)),
        _range(_row.Has("lesson") ? kNearby : kReachable) {
    for (const Piece& piece : location.stage.pieces)
      if (CanHost(piece)) _hosts.push_back(&piece);
    if (_hosts.empty() || location.floors.empty()) _row.Fail("the location needs floors and scenery");
  }

  Stage Compose() {
    ChooseGoals();
    const std::string lesson = _row.Text("lesson", "");
    for (int i = 0; i < _row.Count("containers", 0); ++i)
      AddProducer(Role::Container, _location.containers,
                  lesson == "container" && i == 0 ? kOpening : kReachable);
    for (int i = 0; i < _row.Count("heaps", 0); ++i) AddProducer(Role::Heap, _location.heaps, kReachable);
    if (lesson == "item") AddOpenItem(TakeItems(1));
    while (!_unplaced.empty()) AddHiddenItem(TakeItems(1));
    AddClutter();
    return std::move(_stage);
  }

 private:
  void ChooseGoals() {
    const auto goals = static_cast<std::size_t>(_row.Count("goals", 0));
    const auto items = static_cast<std::size_t>(_row.Count("items", 0));
    if (goals == 0 || goals > items || goals > _location.goals.size())
      _row.Fail(fmt::format("{} goals cannot be made of {} items and the location's {} kinds", goals, items,
                            _location.goals.size()));
    std::vector<const Prop*> kinds = _location.goals;
    _dice.Shuffle(kinds);
    if (_row.Has("seek")) {
      const auto asked = std::ranges::find(kinds, _row.Text("seek"), &Prop::name);
      if (asked == kinds.end())
        _row.Fail(fmt::format("\"{}\" is not among the location's goals", _row.Text("seek")));
      std::iter_swap(kinds.begin(), asked);
    }
    // Most items are dealt out evenly and the rest by chance, so that goals differ in size.
    const std::size_t dealt = std::max(goals, items * 3 / 4);
    for (std::size_t i = 0; i < items; ++i)
      _unplaced.push_back(kinds[i < dealt ? i % goals : _dice.Below(goals)]);
    _dice.Shuffle(_unplaced);

    _clutter.assign(kinds.begin() + static_cast<std::ptrdiff_t>(goals), kinds.end());
    for (const Prop* prop : _location.clutter)
      if (std::ranges::count(kinds, prop) == 0) _clutter.push_back(prop);
  }

  /// Takes `count` alike from the items that have no place yet, of a kind that shows on `background`.
  const Prop& TakeItems(int count, std::optional<glm::vec3> background = {}) {
    const auto found = std::ranges::find_if(_unplaced, [&](const Prop* kind) {
      return std::ranges::count(_unplaced, kind) >= count && (!background || kind->ShowsOn(*background));
    });
    if (found == _unplaced.end()) _row.Fail("there are too few items to fill the producers");
    const Prop* kind = *found;
    for (int i = 0; i < count; ++i) _unplaced.erase(std::ranges::find(_unplaced, kind));
    return *kind;
  }

  /// Adds the best of the first few candidates that `propose` comes up with.
  template <class Propose, class Score>
  void AddBest(const Prop& prop, Propose propose, Score score) {
    std::optional<Piece> best;
    float bestScore = 0;
    for (int tries = 0, found = 0; tries < kTries && found < kShortlist; ++tries) {
      std::optional<Piece> candidate = propose();
      if (!candidate) continue;
      ++found;
      if (const float points = score(*candidate); !best || points > bestScore) {
        best = std::move(candidate);
        bestScore = points;
      }
    }
    if (!best) _row.Fail(fmt::format("there is no fair place left for \"{}\"", prop.name));
    _stage.pieces.push_back(std::move(*best));
  }

  void AddProducer(Role role, const std::vector<const Prop*>& pictures, const Box& area) {
    if (pictures.empty()) _row.Fail("the location lists no producers of this kind");
    const Prop& picture = *_dice.Pick(pictures);
    const Prop& held = role == Role::Heap ? TakeItems(kItemsPerHeap, HeapFloorColour()) : TakeItems(1);
    AddBest(
        picture, [&] { return ProposeProducer(role, picture, held, area); },
        [&](const Piece& piece) { return Loneliness(piece) + (IsBesideHost(piece) ? 2.f : 0.f); });
  }

  glm::vec3 HeapFloorColour() const {
    const auto& patches = _stage.ground.Patches();
    const auto floor = std::ranges::find(patches, _location.floors.front(), &Ground::Patch::surface);
    if (floor == patches.end()) _row.Fail("the location's first floor is not painted anywhere");
    return floor->Rgb();
  }

  std::optional<Piece> ProposeProducer(Role role, const Prop& picture, const Prop& held, const Box& area) {
    Piece piece = Piece::At(picture, _dice.Between(area.low, area.high));
    piece.role = role;
    piece.held = &held;
    if (!_stage.StandsOn(piece, _location.floors) || !IsFree(piece) || !IsInTheOpen(piece, 0.25f)) return {};

    if (role == Role::Heap && !_stage.StandsOn(piece, {_location.floors.front()})) return {};

    if (role == Role::Container) piece.landings = {piece.centre + kContainerMouth};
    for (int i = 0; role == Role::Heap && i < kItemsPerHeap; ++i) {
      const float side = (piece.HitBox().Size().x + kThumb.x) / 2 + 0.02f;
      piece.landings.push_back(piece.centre + vec2(i == 0 ? -side : side, _dice.Between(-0.6f, 0.1f)));
    }
    for (const vec2 landing : piece.landings) {
      // A released item is drawn with its producer.
      Piece item = Piece::At(held, {});
      item.role = Role::Item;
      item.centre = landing;
      item.depth = piece.depth;
      if (!IsFree(item) || !IsInTheOpen(item, 0.5f)) return {};
      if (role == Role::Heap && !IsOnFloor(item)) return {};
    }
    return piece;
  }

  void AddOpenItem(const Prop& prop) {
    const auto propose = [&]() -> std::optional<Piece> {
      Piece piece = Piece::At(prop, _dice.Between(kOpening.low, kOpening.high));
      piece.role = Role::Item;
      if (!IsOnFloor(piece) || !IsFree(piece) || !IsInTheOpen(piece, 0.1f)) return {};
      return piece;
    };
    AddBest(prop, propose, [](const Piece& piece) { return -glm::length(piece.centre); });
    _keepClear = glm::length(_stage.pieces.back().centre) + 1;
  }

  void AddHiddenItem(const Prop& prop) {
    const float wantedCover = kCoverPerLevel * static_cast<float>(_level) * _dice.Between(0.2f, 1.f);
    const auto propose = [&]() -> std::optional<Piece> {
      std::optional<Piece> piece = ProposeByHost(prop, true);
      if (!piece) return {};
      piece->role = Role::Item;
      return IsFree(*piece) && glm::length(piece->centre) > _keepClear ? piece : std::nullopt;
    };
    AddBest(prop, propose, [&](const Piece& piece) {
      return Loneliness(piece) + (static_cast<float>(_level) - 2) / 2 * Camouflage(piece) -
             3 * std::abs(_stage.OverlapOf(piece).hidden - wantedCover);
    });
  }

  /// At the side or the foot of something that stands in the location, or up on it.
  std::optional<Piece> ProposeByHost(const Prop& prop, bool mayPerch) {
    const Piece& host = HostNear(_dice.Between(kField.low, kField.high));
    const Box bounds = host.Bounds();
    if (mayPerch && host.prop->perch && _dice.Chance(0.8f)) {
      Piece piece = Tilted(prop, _dice.Between({bounds.low.x, bounds.Centre().y - 0.3f}, bounds.high));
      piece.depth = host.depth;
      const bool held = std::ranges::all_of(piece.Samples(), [&](vec2 point) { return host.Covers(point); });
      if (!held || !prop.ShowsOn(host.prop->colour) || _stage.OverlapOf(piece).hidden > kMostHidden)
        return {};
      return piece;
    }
    const vec2 spot =
        _dice.Between(bounds.low - vec2(0.45f, 0.45f), {bounds.high.x + 0.45f, bounds.low.y + 0.5f});
    Piece piece = Tilted(prop, spot);
    return LiesWell(piece) ? std::optional(piece) : std::nullopt;
  }

  const Piece& HostNear(vec2 point) const {
    return *std::ranges::min(_hosts, {},
                             [&](const Piece* host) { return glm::distance(host->centre, point); });
  }

  Piece Tilted(const Prop& prop, vec2 spot) {
    Piece piece = Piece::At(prop, spot);
    piece.turn = std::round(_dice.Between(-kMostTilt, kMostTilt));
    return piece;
  }

  bool TouchesCreature(const Piece& piece) const {
    const Box bounds = piece.Bounds();
    return std::ranges::any_of(_stage.pieces, [&](const Piece& other) {
      return other.prop->alive && other.Bounds().Overlaps(bounds);
    });
  }

  bool IsBesideHost(const Piece& piece) const {
    const Box around = piece.Bounds().Grown(kBeside);
    return std::ranges::any_of(_hosts, [&](const Piece* host) { return host->Reaches(around); });
  }

  /// On the ground behind a roof or an awning, it would look stuck to that.
  bool SeemsToHang(const Piece& piece) const {
    const Box around = piece.Bounds().Grown(kBeside);
    return std::ranges::any_of(_stage.pieces, [&](const Piece& other) {
      return other.depth < piece.depth - kHighestRest && !other.prop->perch && other.Reaches(around);
    });
  }

  bool IsOnFloor(const Piece& piece) const {
    return _stage.StandsOn(piece, _location.floors) &&
           piece.prop->ShowsOn(_stage.ground.ColourAt(piece.centre));
  }

  bool LiesWell(const Piece& piece) const {
    if (!IsOnFloor(piece) || !IsBesideHost(piece) || TouchesCreature(piece) || SeemsToHang(piece))
      return false;
    const Overlap overlap = _stage.OverlapOf(piece);
    return overlap.hidden <= kMostHidden && overlap.hidden + overlap.backed <= 0.5f;
  }

  std::span<const Piece> Added() const {
    return std::span(_stage.pieces).subspan(_location.stage.pieces.size());
  }

  /// Look-alikes beside the sought items, then odds and ends all over, so that not every loose
  /// thing is a find.
  void AddClutter() {
    if (_clutter.empty()) return;
    const std::vector<Piece> added(Added().begin(), Added().end());
    for (const Piece& item : added) {
      if (item.role != Role::Item || glm::length(item.centre) <= _keepClear) continue;
      for (int tries = 0, left = _level / 2; tries < 30 && left > 0; ++tries) {
        const Prop& decoy = LookAlike(*item.prop);
        const Piece piece = Tilted(decoy, item.Foot() + Turned({1, 0}, _dice.Between(0.f, 360.f)));
        if (LiesWell(piece) && TryAddClutter(piece)) --left;
      }
    }
    for (int tries = 0, left = kClutter; tries < kTries && left > 0; ++tries) {
      const std::optional<Piece> piece = ProposeByHost(*_clutter[left % _clutter.size()], false);
      if (piece && TryAddClutter(*piece)) --left;
    }
  }

  bool TryAddClutter(Piece piece) {
    if (_stage.IsTappable(piece.Bounds())) return false;
    const auto isTooNear = [&](const Piece& other) {
      return other.role == Role::Filler && glm::distance(other.centre, piece.centre) < kClutterGap;
    };
    if (std::ranges::any_of(Added(), isTooNear)) return false;
    piece.role = Role::Filler;
    ++_copies[piece.prop];
    _stage.pieces.push_back(std::move(piece));
    return true;
  }

  const Prop& LookAlike(const Prop& prop) {
    std::vector<std::pair<float, std::size_t>> ranked;
    for (const Prop* other : _clutter) {
      const float likeness = 2 * ColourLikeness(prop, *other) + ShapeLikeness(prop, *other);
      ranked.emplace_back(likeness - kDecoyWear * static_cast<float>(_copies[other]), ranked.size());
    }
    std::ranges::sort(ranked, std::greater());
    return *_clutter[ranked[_dice.Below(std::min<std::size_t>(3, ranked.size()))].second];
  }

  /// Sought things never touch each other's hit boxes, so a later one cannot cover an earlier one.
  bool IsFree(const Piece& piece) const {
    return _range.Contains(piece.centre) && !kUnderBoosters.Contains(piece.centre) &&
           !_stage.IsTappable(piece.HitBox().Grown(kHitBoxGap));
  }

  bool IsInTheOpen(const Piece& piece, float mostBacked) const {
    const Overlap overlap = _stage.OverlapOf(piece);
    return overlap.hidden <= 0.08f && overlap.backed <= mostBacked && !TouchesCreature(piece) &&
           !SeemsToHang(piece);
  }

  /// From 0 beside another sought thing to 2 far from all of them.
  float Loneliness(const Piece& piece) const {
    float nearest = 6;
    for (const Piece& other : _stage.pieces)
      if (other.IsSoughtOrHolds()) nearest = std::min(nearest, glm::distance(other.centre, piece.centre));
    return nearest / 3;
  }

  /// From 0 to 1, by the neighbour closest to it in colour.
  float Camouflage(const Piece& piece) const {
    const Box around = piece.Bounds().Grown(0.5f);
    float likeness = 0;
    for (const Piece* host : _hosts)
      if (host->Bounds().Overlaps(around))
        likeness = std::max(likeness, ColourLikeness(*piece.prop, *host->prop));
    return likeness;
  }

  const Location& _location;
  const Row& _row;
  Stage _stage;
  Dice _dice;
  int _level;
  Box _range;
  std::vector<const Piece*> _hosts;
  std::vector<const Prop*> _unplaced;
  std::vector<const Prop*> _clutter;
  /// How many of each kind of clutter lie about.
  std::map<const Prop*, int> _copies;
  /// No other item comes this near the origin, so the tutorial points at the open one.
  float _keepClear = 0;
};

}  // namespace

EpisodeRow::EpisodeRow(Row source) : row(std::move(source)), address(row.Word(1)), location(row.Word(2)) {
  row.Allow({"goals", "items", "level", "containers", "heaps", "seek", "lesson", "seed"});
  const std::vector<std::string> parts = Split(address, '_');
  if (parts.size() != 3 || (parts[2] != "n" && parts[2] != "s" && parts[2] != "u"))
    row.Fail("an episode is named <season>_<number>_<n, s or u>");
  season = parts[0];
  number = static_cast<int>(row.ToNumber(parts[1]));
  pool = parts[2];

  if (row.Count("level", 1) > kHardestLevel) row.Fail(fmt::format("the hardest level is {}", kHardestLevel));
  if (pool != "n" && number % kTimedEvery == 0 && row.Count("items", 0) > kMostTimedItems)
    row.Fail(fmt::format("a timed episode has at most {} items", kMostTimedItems));

  // The tutorials take whatever is nearest, or the first producer there is.
  const std::string lesson = row.Text("lesson", "");
  const int containers = row.Count("containers", 0);
  const int heaps = row.Count("heaps", 0);
  if (lesson == "item" && containers + heaps > 0) row.Fail("the item lesson allows no producers");
  if (lesson == "container" && (containers != 1 || heaps > 0))
    row.Fail("the container lesson needs one container and no other producer");
  if (!lesson.empty() && lesson != "item" && lesson != "container")
    row.Fail("a lesson is \"item\" or \"container\"");
}

Stage ComposeEpisode(const Location& location, const EpisodeRow& episode) {
  return Hider(location, episode).Compose();
}

}  // namespace content
