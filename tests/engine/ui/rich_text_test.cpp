/*
 * Checks the parser that turns tagged UTF-8 text into characters with a colour or a sprite.
 * CodesOf reduces its result to the bare code points, which two tests compare or bound; the third
 * reads colours and sprite names directly. Input that is no valid tag stays as text, and invalid
 * bytes become replacement characters.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

std::u32string CodesOf(std::string_view text) {
  std::u32string codes;
  for (const RichCharacter& character : ParseRichText(text)) codes += character.code;
  return codes;
}

TEST(RichText, KeepsWhatIsNoTagAndMarksBrokenBytes) {
  // A carriage return is dropped, and a surplus closing tag vanishes. An incomplete, overlong,
  // surrogate or too large sequence gives one mark as a whole, not one per byte.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"It’s ∞ ×2 🙂\r\n", U"It’s ∞ ×2 🙂\n"},
      {"1 < 2 > 0 <b> <color=nope> <sprite=> <color=#fff",
       U"1 < 2 > 0 <b> <color=nope> <sprite=> <color=#fff"},
      {"<<color=#fff>a</color></color>b", U"<ab"},
      {"\xE2\x80z\x80", U"\uFFFDz\uFFFD"},
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xF0", U"\uFFFD \uFFFD \uFFFD \uFFFD"}};
  for (const auto& [text, codes] : cases) EXPECT_EQ(CodesOf(text), codes) << text;
}

TEST(RichText, NestsColoursAndNamesSprites) {
  const std::string text =
      R"(a<color=#f00>b<color="#00f">c</color>d</color>e<sprite="Sheet" name="Coin"><sprite="Ad">)";
  const auto parsed = ParseRichText(text);
  ASSERT_EQ(parsed.size(), 7u);
  const Color red{1, 0, 0, 1};
  const std::optional<Color> colors[] = {std::nullopt, red, Color{0, 0, 1, 1}, red, std::nullopt};
  // After the inner closing tag d is red again, so colours nest; a and e have none.
  for (size_t i = 0; i < std::size(colors); ++i) EXPECT_EQ(parsed[i].color, colors[i]) << i;
  // With a name attribute that name counts, not the sheet; otherwise the value of the sprite tag
  // itself does.
  EXPECT_EQ(parsed[5].sprite, "Coin");
  EXPECT_EQ(parsed[6].sprite, "Ad");
  EXPECT_EQ(WithoutTags(text), "abcde");
}

TEST(RichText, MakesValidCharactersOfAnyBytes) {
  const std::string_view scraps[] = {"<", ">",      "<color=", "</color>", "<sprite",
                                     "=", " name=", "\"",      "#",        "f0f"};
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    // Joins 0 to 11 pieces: about two in three are tag fragments, which reach deep into the
    // parser, the rest single random bytes.
    for (auto left = random() % 12; left > 0; --left)
      text += random() % 3 ? std::string(scraps[random() % std::size(scraps)])
                           : std::string(1, static_cast<char>(random()));
    for (const char32_t code : CodesOf(text)) ASSERT_LE(code, U'\U0010FFFF') << text;
  }
}

}  // namespace
}  // namespace engine
