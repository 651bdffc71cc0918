/*
 * Composes a location from its rows: the painted ground, the standing pieces and the lists of
 * props that episodes draw from. Composer walks the rows once, in order, storing scenes, taking in
 * declarations and performing the rest. A performed row paints the ground, scatters filler or
 * yields spots, and each spot receives a piece or a whole scene, whose rows are performed in a
 * nested frame. Since rows see only what came before them, sets and scenes must precede their use,
 * and ground must precede the filler scattered on it.
 */
#include "content/episodes/location.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/episodes/dice.h"

namespace content {
namespace {

using glm::vec2;

// Rows outside a scene are at depth 0, so depth 8 still works and 9 is taken for a scene that
// contains itself.
constexpr int kDeepestNesting = 8;
constexpr int kTriesPerFiller = 30;
// Limits the backed share as it stands, and the hidden share at three times this, 0.36.
constexpr float kMostFillerOverlap = 0.12f;

/// How far along the `index`th of `count` evenly spread things is, from 0 to 1.
float Share(int index, int count) {
  // Of three things, the shares are 0, 0.5 and 1; a single one goes in the middle.
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
}

std::vector<vec2> SpotsInRow(const Row& row) {
  const Outline points = row.PointsFrom(2);
  // Equal neighbours would make a stretch of no length, and the interpolation below divides by
  // that length.
  if (points.size() < 2 || std::ranges::adjacent_find(points) != points.end())
    row.Fail("a row needs different points");
  const Outline line = SmoothLine(points);
  // Holds, for each point of the smoothed line, the length of the line up to it, so that spots are
  // spaced evenly along the curve and not by its points.
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < line.size(); ++i)
    distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));

  std::vector<vec2> spots;
  // Never steps back, because each spot lies at least as far along as the one before.
  std::size_t next = 1;
  for (int i = 0, count = row.Count("count", 2); i < count; ++i) {
    const float distance = distances.back() * Share(i, count);
    while (distances[next] < distance) ++next;
    const float part = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    spots.push_back(glm::mix(line[next - 1], line[next], part));
  }
  return spots;
}

std::vector<vec2> SpotsInGrid(const Row& row) {
  // The count is written as a point, columns first: 3 and 2 make six spots. A single column or row
  // runs midway between the two corners.
  const glm::ivec2 counts = row.ToPoint(row.Text("count"));
  std::vector<vec2> spots;
  for (int y = 0; y < counts.y; ++y)
    for (int x = 0; x < counts.x; ++x)
      spots.push_back(glm::mix(row.Point(2), row.Point(3), vec2(Share(x, counts.x), Share(y, counts.y))));
  return spots;
}

std::vector<vec2> SpotsInRing(const Row& row) {
  const Box box = Box::Spanning(row.PointsFrom(2));
  std::vector<vec2> spots;
  // The extra one in the count keeps the last spot off the first: four spots stand at 0, 90, 180
  // and 270 degrees. Multiplying by the box's size stretches the circle into an ellipse that fits
  // it.
  for (int i = 0, count = row.Count("count", 1); i < count; ++i)
    spots.push_back(box.Centre() + box.Size() * Turned({0.5f, 0}, 360 * Share(i, count + 1)));
  return spots;
}

// Spots are in the row's own coordinates; Put applies the frame. This is the last place a row can
// be recognised, so an unknown verb fails here.
std::vector<vec2> Spots(const Row& row) {
  if (row.Verb() == "put") return row.PointsFrom(2);
  if (row.Verb() == "row") return SpotsInRow(row);
  if (row.Verb() == "grid") return SpotsInGrid(row);
  if (row.Verb() == "ring") return SpotsInRing(row);
  row.Fail(fmt::format("\"{}\" is not a verb", row.Verb()));
}

/// Filler may hide an eighth of what was put down by hand, and a third of other filler.
bool Buries(const Piece& front, const Piece& back) {
  if (!front.Bounds().Overlaps(back.Bounds())) return false;
  const std::vector<vec2> samples = back.Samples();
  const auto covered = std::ranges::count_if(samples, [&](vec2 point) { return front.Covers(point); });
  // Multiplying avoids rounding. Of 40 samples of scenery, 5 may be covered but not 6; of other
  // filler, 13 but not 14.
  return covered * (back.role == Role::Scenery ? 8 : 3) > std::ssize(samples);
}

// Serves one Compose call, which moves the location out at its end.
class Composer {
 public:
  explicit Composer(PropLibrary& props) : _props(props) {}

  Location Compose(const std::vector<Row>& rows) {
    for (auto row = rows.begin(); row != rows.end(); ++row) {
      if (row->Verb() == "scene") {
        // The first "end" closes the scene, so scenes cannot be defined inside each other, though
        // one may put down another by name. Their rows are stored unread and checked when
        // performed.
        const auto end = std::find_if(row, rows.end(), [](const Row& next) { return next.Verb() == "end"; });
        if (end == rows.end()) row->Fail("the scene has no end");
        _scenes.insert_or_assign(row->Word(1), std::vector<Row>(row + 1, end));
        row = end;
      } else if (!_props.Declare(*row) && !Declare(*row)) {
        Perform(*row, {}, 0);
      }
    }
    // Waits for the last row, since scenery may follow the goals. Looks are compared, not props,
    // because a player could not tell apart two props that look the same.
    for (const auto& [goal, row] : _goalRows) {
      const auto twin =
          std::ranges::find(_stage.pieces, goal->look, [](const Piece& piece) { return piece.prop->look; });
      if (twin == _stage.pieces.end()) continue;
      row->Fail(twin->prop == goal
                    ? fmt::format("\"{}\" is also in the scenery", goal->name)
                    : fmt::format("\"{}\" is also in the scenery, as \"{}\"", goal->name, twin->prop->name));
    }
    return std::move(_location);
  }

 private:
  // Sees only rows outside scenes; false passes the row on to Perform.
  bool Declare(const Row& row) {
    const std::string& verb = row.Verb();
    if (verb == "set") {
      std::vector<std::string> members;
      // Sets are flattened as they are declared: with `tree` holding oak and pine, `set green tree
      // fern` stores oak, pine and fern. A later change to `tree` does not reach `green`.
      for (const std::string& name : row.WordsFrom(2))
        std::ranges::copy(_sets.contains(name) ? _sets.at(name) : std::vector{name},
                          std::back_inserter(members));
      // Replaced only after the names are resolved, so a set may list its own name to keep its
      // earlier members.
      _sets[row.Word(1)] = std::move(members);
    } else if (verb == "floors") {
      // A later row replaces the floors, while the lists of props below grow. Order counts: heaps
      // stand only on the first floor.
      _location.floors = row.WordsFrom(1);
    } else if (verb == "goals") {
      for (const Prop* goal : AppendProps(row, _location.goals)) _goalRows.emplace_back(goal, &row);
    } else if (verb == "clutter") {
      AppendProps(row, _location.clutter);
    } else if (verb == "containers") {
      // Each container needs a second prop for its open state, so `chest` also asks for
      // `chest-open`.
      for (const Prop* shut : AppendProps(row, _location.containers))
        _location.opened[shut] = &_props.Get(shut->name + "-open", row);
    } else if (verb == "heaps") {
      AppendProps(row, _location.heaps);
    } else if (verb == "season") {
      _location.seasons.push_back(row);
    } else {
      return false;
    }
    return true;
  }

  // Returns only the props this row adds, for callers that do more with them. Duplicates are
  // refused across rows too, as `list` holds those of earlier ones.
  std::vector<const Prop*> AppendProps(const Row& row, std::vector<const Prop*>& list) {
    std::vector<const Prop*> named;
    for (const std::string& name : row.WordsFrom(1)) {
      named.push_back(&_props.Get(name, row));
      if (std::ranges::count(list, named.back()) > 0) row.Fail(fmt::format("\"{}\" is listed twice", name));
      list.push_back(named.back());
    }
    return named;
  }

  void Perform(const Row& row, const Frame& frame, int nesting) {
    if (nesting > kDeepestNesting) row.Fail("a scene contains itself");
    if (_stage.ground.Paint(row, frame)) return;
    // Seeded by the row's own words, so that an edit elsewhere leaves this row's choices alone.
    Dice dice(
        fmt::format("{} {:.2f} {:.2f}", fmt::join(row.WordsFrom(1), " "), frame.origin.x, frame.origin.y));
    if (row.Verb() == "scatter") return Scatter(row, frame, dice);
    const std::vector<vec2> spots = Spots(row);
    row.Allow({"count", "scale", "lift", "turn", "flip", "vary"});
    // The spots share one dice, so adding a spot at the end leaves the earlier ones as they were.
    for (const vec2 spot : spots) Put(row, frame, spot, dice, nesting);
  }

  /// One of the names in "a|b|c"; a set stands for one of its members.
  std::string Choose(const std::string& names, Dice& dice) const {
    const std::string name = dice.Pick(Split(names, '|'));
    const auto set = _sets.find(name);
    return set == _sets.end() ? name : dice.Pick(set->second);
  }

  void Put(const Row& row, const Frame& outer, vec2 spot, Dice& dice, int nesting) {
    // Scales multiply, and two flips cancel out: a flipped piece in a flipped scene faces its
    // usual way.
    Frame frame{outer.Apply(spot), outer.scale * row.Number("scale", 1), outer.flip != row.Has("flip")};
    if (row.Has("vary")) {
      // Chance decides the side here, whatever `flip` says.
      frame.flip = dice.Chance(0.5f);
      frame.scale *= dice.Between(0.9f, 1.08f);
      frame.origin += dice.Between(vec2(-0.06f), vec2(0.06f)) * frame.scale;
    }
    const std::string name = Choose(row.Word(1), dice);
    if (const auto scene = _scenes.find(name); scene != _scenes.end()) {
      // The scene's rows inherit place, scale and flip. `lift` and `turn` act on single pieces
      // only.
      for (const Row& part : scene->second) Perform(part, frame, nesting + 1);
      return;
    }
    Piece piece = Piece::At(_props.Get(name, row), frame.origin, frame.scale, frame.flip);
    // Only the picture moves up. The depth stays that of the spot below, which is how CanHost
    // tells a lifted piece from a standing one.
    piece.centre.y += row.Number("lift", 0) * outer.scale;
    // Mirroring reverses a tilt, so 10 degrees become -10 in a flipped scene.
    piece.turn = row.Number("turn", 0) * (outer.flip ? -1.f : 1.f);
    if (piece.IsTappable() && MeetsTwoHitBoxes(piece.HitBox()))
      row.Fail(fmt::format("three tappable things overlap at {:.1f},{:.1f}", frame.origin.x, frame.origin.y));
    _stage.pieces.push_back(std::move(piece));
  }

  /// Boxes that overlap in pairs always share a point.
  bool MeetsTwoHitBoxes(const Box& box) const {
    std::vector<Box> met;
    for (const Piece& piece : _stage.pieces) {
      if (!piece.IsTappable() || !piece.HitBox().Overlaps(box)) continue;
      // Two neighbours that meet the new box but not each other are fine; if they also meet each
      // other, all three share a point.
      if (std::ranges::any_of(met, [&](const Box& other) { return other.Overlaps(piece.HitBox()); }))
        return true;
      met.push_back(piece.HitBox());
    }
    return false;
  }

  /// Puts down as many of `count` as find room, in clumps of up to `clump` alike.
  void Scatter(const Row& row, const Frame& frame, Dice& dice) {
    row.Allow({"count", "on", "clump", "gap", "scale"});
    Box area = kField.Grown(0.3f);
    // More than the prop's name means that two corners follow. They are spanned after the frame is
    // applied, because a flip swaps left and right.
    if (row.WordsFrom(1).size() > 1)
      area = Box::Spanning({frame.Apply(row.Point(2)), frame.Apply(row.Point(3))});
    const std::vector<std::string> surfaces = Split(row.Text("on"), '|');
    // Pieces from this index on belong to this row; HasRoom treats them differently from the ones
    // before.
    const std::size_t earlier = _stage.pieces.size();
    const std::size_t wanted = earlier + row.Count("count", 1);

    // The tries are limited, so a count of 10 gets 300 and a crowded area simply ends up with
    // fewer, without an error.
    for (int tries = row.Count("count", 1) * kTriesPerFiller; tries > 0 && _stage.pieces.size() < wanted;
         --tries) {
      const Prop& prop = _props.Get(Choose(row.Word(1), dice), row);
      const vec2 middle = dice.Between(area.low, area.high);
      const float size = frame.scale * row.Number("scale", 1);
      vec2 spot = middle;
      for (int member = 0; member < row.Count("clump", 1); ++member) {
        const float scale = size * dice.Between(0.85f, 1.1f);
        Piece piece = Piece::At(prop, spot, scale, dice.Chance(0.5f));
        piece.role = Role::Filler;
        const bool overhangs = std::ranges::count(surfaces, _stage.ground.SurfaceAt(piece.centre)) == 0;
        // When the first member finds no place, the clump is dropped and a new middle drawn; a
        // later member that fails is only left out.
        if (!overhangs && _stage.StandsOn(piece, surfaces) &&
            HasRoom(piece, earlier, row.Number("gap", 0.9f)))
          _stage.pieces.push_back(std::move(piece));
        else if (member == 0)
          break;
        // Members circle the middle, not each other, at 1.15 widths sideways and 0.85 up or down.
        spot =
            middle + Turned({prop.bounds.Size().x * size, 0}, dice.Between(0.f, 360.f)) * vec2(1.15f, 0.85f);
      }
    }
  }

  /// Filler keeps off what earlier rows put down, and `gap` widths from the rest of its own row.
  bool HasRoom(const Piece& piece, std::size_t earlier, float gap) const {
    const Box bounds = piece.Bounds();
    for (std::size_t i = 0; i < _stage.pieces.size(); ++i) {
      const Piece& other = _stage.pieces[i];
      if (i >= earlier) {
        // With widths of 1 and 1.2 and a gap of 0.9, the feet must be at least 0.99 apart.
        if (glm::distance(other.Foot(), piece.Foot()) < gap * (bounds.Size().x + other.Bounds().Size().x) / 2)
          return false;
      } else if (other.depth > piece.depth && !other.prop->flat && Buries(piece, other)) {
        return false;
      }
    }
    // Stricter than Put: tappable filler may not meet even one other hit box.
    if (piece.IsTappable() && _stage.IsTappable(piece.HitBox())) return false;
    const Overlap overlap = _stage.OverlapOf(piece, earlier);
    return overlap.hidden <= 3 * kMostFillerOverlap && overlap.backed <= kMostFillerOverlap;
  }

  PropLibrary& _props;
  Location _location;
  // Refers into this very object, so a copied Composer would still write to the first one's stage.
  Stage& _stage = _location.stage;
  std::map<std::string, std::vector<std::string>> _sets;
  std::map<std::string, std::vector<Row>> _scenes;
  // Points into the rows given to Compose, so that a clash is reported at the row that named the
  // goal.
  std::vector<std::pair<const Prop*, const Row*>> _goalRows;
};

}  // namespace

// The location points to props owned by `props`, which must therefore outlive it.
Location ComposeLocation(const std::vector<Row>& rows, PropLibrary& props) {
  return Composer(props).Compose(rows);
}

}  // namespace content
