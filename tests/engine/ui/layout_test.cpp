/*
 * Checks that layout groups and size fitters place children correctly and react to changes. A test
 * shows a small tree, reads the children's rectangles through BoxesOf, alters something and runs
 * frames so that the layout is worked out again. The expected boxes follow from padding, spacing
 * and child sizes. The last two tests look at the work itself: nested sizes must settle in one
 * pass, and changes without effect on size must not cause measuring.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
/// Left, top, width and height within the parent.
using Box = std::array<float, 4>;

// World y grows upwards while a Box counts down from the top, hence the difference of the two
// maxima. Inactive children are left out, so indices into the result can differ from child
// indices.
std::vector<Box> BoxesOf(const Node& parent) {
  std::vector<Box> boxes;
  const Bounds outer = parent.Rect().WorldBounds();
  for (const Node* child : parent.Children()) {
    const Bounds box = child->Rect().WorldBounds();
    if (child->IsActive())
      boxes.push_back({box.min.x - outer.min.x, outer.max.y - box.max.y, box.Size().x, box.Size().y});
  }
  return boxes;
}

using Layouts = UiFixture;

TEST_F(Layouts, RowsFollowTheirChildrenComingAndGoing) {
  Node& row = Show(R"({"rect": {"size": [500, 200]},
      "components": {"HorizontalLayoutGroup": {"Padding": [10, 20, 30, 40], "Spacing": 20, "ChildAlignment": "BottomRight"}},
      "children": [{"rect": {"size": [60, 40], "pivot": [0, 1]}}, {"rect": {}}]})");
  // Padding is left, top, right, bottom. The row ends at 500 - 30 = 470 and takes 60 + 20 + 100 =
  // 180, so it starts at 290. Bottoms lie at 200 - 40 = 160, whatever the pivot.
  EXPECT_THAT(BoxesOf(row), ElementsAre(Box{290, 120, 60, 40}, Box{370, 60, 100, 100}));
  // The changes build on one another, so the order of the checks below matters.
  const auto after = [&](auto change) {
    change();
    rig.Frames();
    return BoxesOf(row);
  };
  EXPECT_EQ(after([&] { row.RequireComponent<LayoutGroup>().SetChildAlignment(Alignment::TopLeft); })[1],
            (Box{90, 20, 100, 100}));
  EXPECT_EQ(after([&] { row.Child(0).Rect().SetSize({80, 40}); })[1][0], 110);
  // The child of 100 now comes first, so the other starts at 10 + 100 + 20 = 130, and a third one
  // at 130 + 80 + 20 = 230.
  EXPECT_EQ(after([&] { row.Child(0).SetAsLastSibling(); })[1][0], 130);
  EXPECT_EQ(after([&] { rig.Spawn(R"({"rect": {}})", &row); })[2][0], 230);
  EXPECT_EQ(after([&] { row.Child(0).SetActive(false); })[1][0], 110);
  // Child 0 is still inactive, so this destroys the one of 80, and the spawned child moves to the
  // left padding.
  EXPECT_EQ(after([&] { row.Child(1).Destroy(); })[0][0], 10);
}

TEST_F(Layouts, ColumnsStretchShareAndIgnoreAndFollowTheScreen) {
  Node& column = Show(R"({"rect": {"anchor": "stretch"},
      "components": {"VerticalLayoutGroup": {"Padding": 10, "StretchChildren": true}}, "children": [
        {"rect": {}}, {"rect": {}, "components": {"LayoutElement": {"Flexible": 1}}},
        {"rect": {}, "components": {"LayoutElement": {"Ignore": true}}},
        {"rect": {}, "components": {"LayoutElement": {"Flexible": 2}}}]})");
  // Of the 1900 inside the padding the fixed child takes 100, and the flexible ones split 1800 as
  // 1 to 2. The ignored child stays centred and takes no room.
  EXPECT_THAT(BoxesOf(column), ElementsAre(Box{10, 10, 1060, 100}, Box{10, 110, 1060, 600},
                                           Box{490, 910, 100, 100}, Box{10, 710, 1060, 1200}));
  rig.Engine().GetScreen().size.y += 300;
  rig.Frames();
  // A third of the 300 added to the screen goes to this child.
  EXPECT_EQ(BoxesOf(column)[1][3], 700);
}

TEST_F(Layouts, GridsWrapCentreTheirLastRowAndGrow) {
  Node& grid = Show(
      R"({"rect": {"size": [250, 0]}, "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}], "components": {
      "GridLayoutGroup": {"CellSize": [120, 50], "Spacing": [10, 20]}, "ContentSizeFitter": {"Height": true}}})");
  // Two cells and a gap fill the width exactly: 120 + 10 + 120 = 250. The single cell left over is
  // centred at (250 - 120) / 2 = 65, and the fitted height is 50 + 20 + 50.
  EXPECT_THAT(BoxesOf(grid), ElementsAre(Box{0, 0, 120, 50}, Box{130, 0, 120, 50}, Box{65, 70, 120, 50}));
  EXPECT_EQ(grid.Rect().Size().y, 120);
}

TEST_F(Layouts, ABubbleInAListGrowsAndShrinksWithItsTextInOneFrame) {
  Node& list = Show(R"({"rect": {}, "children": [{"name": "Bubble", "template": "kit/Bubble"}],
      "components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {"Width": true, "Height": true}}})");
  auto& text = *list.GetComponentInChildren<Text>();
  text.SetText("A short line");
  rig.Frames();
  const Vec2 small = list.Rect().Size();
  EXPECT_LT(text.TextBounds().Size().y, 2 * text.FontSize());

  text.SetText(
      "A line so very long that it cannot help being wrapped, and then being wrapped once more after that");
  // The text's height sets the bubble's, which sets the list's; these frames must carry the change
  // all the way up.
  rig.Frames();
  EXPECT_GT(text.TextBounds().Size().y, 3 * text.FontSize());
  EXPECT_GT(list.Rect().Size().y, text.TextBounds().Size().y);
  EXPECT_LT(list.Rect().Size().x, Canvas::kReferenceSize.x);

  list.SetActive(false);
  text.SetText("A short line");
  // The list is inactive and no frame is run, so this call alone has to bring the size back to the
  // earlier one.
  ForceLayout(list);
  EXPECT_EQ(list.Rect().Size(), small);
}

struct Measured : Component, IContentSize {
  // Counts how often the layout asks. The counter is mutable because the query is const.
  float PreferredSize(Axis) const override { return ++times, 50; }
  mutable int times = 0;
};

TEST_F(Layouts, RestWhileOnlyPositionsAndScalesChange) {
  rig.Engine().Components().Add<Measured>();
  Node& row =
      Show(R"({"rect": {}, "components": {"HorizontalLayoutGroup": {}, "ContentSizeFitter": {"Width": true}},
      "children": [{"rect": {}, "components": {"Measured": {}, "ContentSizeFitter": {"Width": true}}}]})");
  EXPECT_EQ(row.Rect().Size().x, 50);
  int& times = row.GetComponentInChildren<Measured>()->times;
  // Clears the count of the first layout. Neither a new position nor a new scale alters a
  // preferred size, so it must stay 0 for three frames.
  times = 0;
  row.Rect().SetAnchoredPosition({5, 5});
  row.Child(0).SetLocalScale(Vec2(2));
  rig.Frames(3);
  EXPECT_EQ(times, 0);
}

}  // namespace
}  // namespace engine
