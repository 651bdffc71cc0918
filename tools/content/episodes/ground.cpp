/*
 * Turns ground rows into outlined patches and answers which surface or colour lies at a point.
 * Paint reads a row's figures in the frame's coordinates, traces an outline for each and appends
 * the patches, rims before fills. Lookups run from the last patch to the first, so whatever is
 * painted later lies on top.
 */
#include "content/episodes/ground.h"

#include <algorithm>

namespace content {
namespace {

/// The camera shows a strip below the field, behind the goals panel.
constexpr float kBleed = 8;
// Before it come the verb, the surface and the colour.
constexpr std::size_t kFirstPoint = 3;

/// The row's points, cut at each "/".
std::vector<Outline> ReadFigures(const Row& row, const Frame& frame) {
  // One empty figure is there from the start to take the first points. A "/" at either end leaves
  // a figure empty, which the count below refuses.
  std::vector<Outline> figures(1);
  for (const std::string& word : row.WordsFrom(kFirstPoint)) {
    if (word == "/") {
      figures.emplace_back();
      continue;
    }
    const glm::vec2 point = frame.Apply(row.ToPoint(word));
    // Only neighbours are compared, so a path may come back to an earlier point.
    if (!figures.back().empty() && figures.back().back() == point) row.Fail("a point is repeated");
    figures.back().push_back(point);
  }
  // An oval or a box is given by two opposite corners, and a path needs two ends.
  const std::size_t fewest = row.Verb() == "area" ? 3 : 2;
  if (std::ranges::any_of(figures, [&](const Outline& figure) { return figure.size() < fewest; }))
    row.Fail("a figure has too few points");
  return figures;
}

Outline Trace(const Row& row, const Outline& figure, float scale, float rim) {
  // The rim shows on both sides: a path 2 wide with a rim of 0.3 is traced 2.6 wide.
  if (row.Verb() == "path") return Ribbon(SmoothLine(figure), row.Number("width") * scale + 2 * rim);
  if (row.Verb() == "area") return Widened(SmoothLoop(figure), rim);
  // Corners are rounded by the rim's width more than those of the fill, which keeps the rim even
  // around them.
  const Box box = Box::Spanning(figure).Grown(rim);
  return row.Verb() == "oval" ? Ellipse(box) : RoundedBox(box, row.Number("round", 0.2f) * scale + rim);
}

}  // namespace

bool Ground::Paint(const Row& row, const Frame& frame) {
  const auto add = [&](const std::string& surface, const std::string& colour, Outline outline) {
    if (CrossesItself(outline)) row.Fail("the outline crosses itself: ease its tightest bend");
    const Box bounds = Box::Spanning(outline);
    _patches.push_back({surface, colour == "none" ? "" : row.ToColour(colour), std::move(outline), bounds});
  };

  const std::string& verb = row.Verb();
  if (verb == "ground") {
    row.Allow({});
    const auto [low, high] = kField.Grown(kBleed);
    add(row.Word(1), row.Word(2), {low, {high.x, low.y}, high, {low.x, high.y}});
    return true;
  }
  if (verb != "area" && verb != "oval" && verb != "box" && verb != "path") return false;

  row.Allow({"rim", "width", "round"});
  const std::vector<Outline> figures = ReadFigures(row, frame);
  // The rims of all figures go first, so that roads that meet join without a seam.
  for (const std::string& rim : Split(row.Text("rim", ""), '|')) {
    // `grey:0.3|white:0.1` paints the grey first and the narrower white over it, so wide rims must
    // be listed before narrow ones. The "-rim" suffix makes a surface of its own, on which nothing
    // stands unless it is listed by that name.
    const std::vector<std::string> parts = Split(rim, ':');
    if (parts.size() != 2) row.Fail("a rim is written colour:width");
    for (const Outline& figure : figures)
      add(row.Word(1) + "-rim", parts[0],
          Trace(row, figure, frame.scale, row.ToNumber(parts[1]) * frame.scale));
  }
  for (const Outline& figure : figures) add(row.Word(1), row.Word(2), Trace(row, figure, frame.scale, 0));
  return true;
}

std::string_view Ground::SurfaceAt(glm::vec2 point) const {
  for (std::size_t i = _patches.size(); i-- > 0;)
    if (_patches[i].Contains(point)) return _patches[i].surface;
  return {};
}

glm::vec3 Ground::ColourAt(glm::vec2 point) const {
  // Patches without a colour are passed over, so the result is the colour that shows through them.
  for (std::size_t i = _patches.size(); i-- > 0;)
    if (!_patches[i].colour.empty() && _patches[i].Contains(point)) return _patches[i].Rgb();
  return {};
}

glm::vec3 Ground::Patch::Rgb() const {
  // Skips the leading sign before the hex digits: "#ff8000" gives 1, 0.5 and 0.
  const int rgb = colour.empty() ? 0 : std::stoi(colour.substr(1), nullptr, 16);
  return glm::vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.f;
}

}  // namespace content
