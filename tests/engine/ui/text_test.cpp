/*
 * Checks how a text is broken into lines and how a label sizes, places, colours and types out its
 * characters. The first test measures bare text blocks, while the others spawn a label through the
 * fixture's Show, change it and read back its figures or the vertices in the draw batches. Each
 * drawn character or sprite takes four vertices, so their count tells how much is visible.
 */
#include "engine/ui/text.h"

#include "engine/ui/typewriter.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using Labels = UiFixture;

TEST_F(Labels, BreakAtBlanksHyphensAndLineFeeds) {
  // The limit is the measured width of `widest`, so the expectations hold without figures of the
  // font. The second BreakLines must replace the ruler's line, or that would be joined in too.
  const auto linesOf = [&](const std::string& text, const std::string& widest) {
    const TextBlock ruler(widest, rig.Engine().Content());
    std::vector<TextBlock::Line> lines;
    ruler.BreakLines(1000, true, lines);
    TextBlock(text, rig.Engine().Content()).BreakLines(lines.at(0).width, true, lines);
    std::string joined;
    for (const auto& line : lines) joined += text.substr(line.begin, line.end - line.begin) + '|';
    return joined;
  };
  EXPECT_EQ(linesOf("one one   one one one", "one one"), "one one|one one|one|");
  EXPECT_EQ(linesOf("a\n\nb", "wide"), "a||b|");
  // The hyphen stays on the line it ends. A "w" would still fit, but "worn" is not split while it
  // fits a line of its own.
  EXPECT_EQ(linesOf("well-worn", "well-w"), "well-|worn|");
  EXPECT_EQ(linesOf("a mmmmm", "mm"), "a|mm|mm|m|");
  // A line takes at least one character, even one wider than the limit.
  EXPECT_EQ(linesOf("WW", "i"), "W|W|");
  EXPECT_EQ(linesOf("", "i"), "");
}

TEST_F(Labels, ShrinkRatherThanSplitAWordButNotBelowTheirMinimum) {
  auto& label = Show<Text>(
      R"({"rect": {"size": [200, 200]}, "components": {"Text": {"Size": 60, "MinSize": 20, "Text": "Hi"}}})");
  EXPECT_EQ(label.ShownFontSize(), 60);
  label.SetText("Congratulations");
  EXPECT_LT(label.ShownFontSize(), 40);
  EXPECT_NEAR(label.TextBounds().Size().x, 195, 5.1);
  // Less than two font sizes high means one line, so the word was shrunk and not split.
  EXPECT_LT(label.TextBounds().Size().y, 2 * label.ShownFontSize());
  label.SetText(std::string(900, 'm'));
  EXPECT_EQ(label.ShownFontSize(), 20);
}

TEST_F(Labels, AreDrawnWhereTheyAreAligned) {
  auto& label =
      Show<Text>(R"({"rect": {"size": [600, 400]}, "components": {"Text": {"Size": 40, "Text": "H"}}})");
  // The rect spans (240, 760) to (840, 1160). Both corner cases expect the middle of the glyph 15
  // pixels in from the side and 25 from the top or bottom.
  for (const auto& [alignment, expected] : {std::pair{Alignment::TopLeft, Vec2(255, 785)},
                                            {Alignment::Center, kMiddle},
                                            {Alignment::BottomRight, Vec2(825, 1135)}}) {
    label.SetAlignment(alignment);
    const auto corners = Vertices();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_LT(glm::distance((corners[0].position + corners[2].position) / 2.f, expected), 2);
  }
}

TEST_F(Labels, FadeTheirColouredWordsAndSpritesWithThem) {
  auto& label = Show<Text>(R"({"rect": {"size": [600, 100]}, "components": {"Text": {"Color": "#0000FF"}}})");
  label.SetText(R"(a<color=#ff0000>b</color><sprite="Coin_small" name="Coin_small">)");
  label.SetAlpha(0.2f);
  std::vector<std::array<int, 4>> colors;
  const auto vertices = Vertices();
  for (size_t i = 0; i < vertices.size(); i += 4) {
    const auto [r, g, b, a] = vertices[i].color;
    colors.push_back({r, g, b, a});
  }
  // The alpha is 0.2 * 255 = 51 throughout. The sprite stays white, untinted by the label's blue.
  EXPECT_THAT(colors, testing::UnorderedElementsAre(std::array{0, 0, 255, 51}, std::array{255, 0, 0, 51},
                                                    std::array{255, 255, 255, 51}));

  label.SetText(R"(a<sprite="missing">)");
  EXPECT_EQ(Vertices().size(), 4u);
  // Takes the expected error out of the log, which TearDown wants empty.
  EXPECT_EQ(std::exchange(rig.log.errors, {}).size(), 1u);
}

TEST_F(Labels, AreTypedOutAtAnEvenPaceAndCanBeHurried) {
  auto& label = Show<Text>(R"({"rect": {"size": [900, 100]}, "components": {"Typewriter": {},
      "Text": {"Text": "<color=#fff>0123456789</color>’123456789"}}})");
  auto& typewriter = label.GetNode().RequireComponent<Typewriter>();
  int completions = 0;
  typewriter.Play(20, [&] { ++completions; });
  EXPECT_TRUE(Vertices().empty());
  rig.Frames(31);
  // Tags do not count and the curly quote counts as one character, so 10 of 20 are out, making 40
  // vertices.
  EXPECT_EQ(label.VisibleCharacters(), 10);
  EXPECT_EQ(Vertices().size(), 40u);

  typewriter.Finish();
  EXPECT_EQ(completions, 1);
  typewriter.PlayFrom(10, 0.2f);
  EXPECT_EQ(label.VisibleCharacters(), 10);
  rig.Seconds(0.25);
  // The second run has ended by now without calling the first run's callback again.
  EXPECT_EQ(completions, 1);
  label.SetText(std::string(30, 'i'));
  EXPECT_EQ(label.VisibleCharacters(), 30);
}

}  // namespace
}  // namespace engine
