/*
 * Loads sprites, sheets, configs, texts and fonts from a content folder and checks their geometry,
 * sharing and failures. The fixture adds an atlas named things, with one sprite called flag, and
 * most tests load it or overwrite its description with a damaged one. Textures live as long as
 * something loaded still uses them, which the tests follow through the live count of the texture
 * port.
 */
#include "engine/content/content_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/font.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine/engine_rig.h"

namespace engine {
namespace {

using testing::HasSubstr;

auto FailsNaming(const std::string& text) {
  return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

// The page measures 200 by 100 pixels; the sprite goes in as raw JSON so that tests can damage it.
std::string AtlasWith(const std::string& sprite) {
  return R"({"size": [200, 100], "sprites": {"flag": )" + sprite + "}}";
}

class Content : public testing::Test {
 protected:
  Content() {
    _rig.WriteContent("atlases/things.pixels", _store.ReadFile("atlases/ui.pixels"));
    _rig.WriteContent("atlases/things.json", AtlasWith(R"({"size": [4, 2], "pivot": [0.5, 0],
      "border": [1, 0.5, 2, 0.25], "levels": [[50, 25, 100, 50], [150, 0, 50, 25]]})"));
  }

  // Must come before the store, which is a reference taken from the rig's engine.
  support::EngineRig _rig;
  ContentStore& _store = _rig.Engine().Content();
};

TEST_F(Content, ASpriteKnowsItsPlaceOnThePageAtEachLevel) {
  const SpritePtr flag = _store.LoadSprite("things/flag");
  EXPECT_EQ(flag->name, "flag");
  EXPECT_EQ(flag->LocalBounds(), (Bounds{{-2, 0}, {2, 2}}));
  EXPECT_EQ(flag->border.top, 0.5f);
  EXPECT_EQ(flag->border.right, 2);
  EXPECT_EQ(flag->LevelFor(20).uv, (Bounds{{0.25f, 0.75f}, {0.75f, 0.25f}}));
  EXPECT_EQ(flag->LevelFor(12).uv, (Bounds{{0.75f, 0.25f}, {1, 0}}));
}

TEST_F(Content, ATextureIsSharedAndGoesWithItsLastUser) {
  const long before = _rig.ports.textures.LiveCount();
  _rig.WriteContent("configs/Flag.json", R"({"components": {"SpriteRenderer": {"Sprite": "things/flag"}}})");
  auto config = _store.LoadConfig("configs/Flag");
  EXPECT_EQ(config->name, "Flag");
  EXPECT_TRUE(config->As<SpriteRenderer>());
  // The sheet is released at once; the sprite taken from it is enough to keep the texture.
  SpritePtr fromSheet = _store.LoadSheet("things")->sprites.at(0);
  EXPECT_EQ(fromSheet, _store.LoadSprite("things/flag"));

  config.reset();
  EXPECT_EQ(_rig.ports.textures.LiveCount(), before + 1);
  fromSheet.reset();
  EXPECT_EQ(_rig.ports.textures.LiveCount(), before);
}

TEST_F(Content, NoPathLeavesTheContentFolder) {
  const std::string secret = _rig.folder.Write("secret.json", "{}");
  // Two climbing paths, an absolute one, a name with a zero byte inside (hence the explicit
  // length) and an empty one. The target file exists, so the refusal cannot come from its absence.
  for (const std::string& file : {std::string("../secret.json"), std::string("x/../../secret.json"), secret,
                                  std::string("font.json\0.txt", 14), std::string()})
    EXPECT_THROW(_store.PathOf(file), std::runtime_error) << file;
  EXPECT_THAT([&] { _store.LoadTemplate("../secret"); }, FailsNaming("not inside"));

  _rig.WriteContent("resources/Table.json", "[]");
  EXPECT_EQ(_store.FindTextResource("Table"), "[]");
  EXPECT_EQ(_store.FindTextResource("Absent"), std::nullopt);
  // A lookup that may come up empty answers a path outside the folder like a missing file, without
  // throwing.
  EXPECT_EQ(_store.FindTextResource("../../secret"), std::nullopt);
}

TEST_F(Content, ALocatorSuppliesFilesThatLieElsewhere) {
  const std::filesystem::path downloaded = _rig.folder.Write("cache/1", "far away");
  _store.SetFileLocator([=](const std::string& file) {
    // An empty answer sends the store back to its own folder, which the sprite load below relies
    // on.
    return file == "texts/Far.txt" ? std::optional(downloaded) : std::nullopt;
  });
  EXPECT_EQ(_store.LoadText("texts/Far.txt", "Far")->text, "far away");
  EXPECT_TRUE(_store.LoadSprite("things/flag"));
}

TEST_F(Content, WhatIsMissingOrDamagedFailsByName) {
  EXPECT_THAT([&] { _store.LoadSprite("things/flog"); }, FailsNaming("things/flog"));
  EXPECT_THAT([&] { _store.LoadSprite("flag"); }, FailsNaming("flag"));
  EXPECT_THAT([&] { _store.LoadSheet("none"); }, FailsNaming("atlases/none.json"));
  EXPECT_THAT([&] { _store.ReadFile("atlases"); }, FailsNaming("atlases"));

  const long textures = _rig.ports.textures.LiveCount();
  // From a cut-off text to a level that starts at row 95 and needs 8 rows on a page of 100. Each
  // must fail without leaving a texture behind, as the count afterwards shows.
  for (const std::string& damaged :
       {std::string(R"({"size": [200, 1)"), std::string("[]"), AtlasWith("null"),
        AtlasWith(R"({"size": [4], "pivot": [0, 0], "levels": [[0, 0, 8, 8]]})"),
        AtlasWith(R"({"size": [0, 2], "pivot": [0, 0], "levels": [[0, 0, 8, 8]]})"),
        AtlasWith(R"({"size": [4, 2], "pivot": [0, 0], "levels": []})"),
        AtlasWith(R"({"size": [4, 2], "pivot": [0, 0], "levels": [[0, 95, 8, 8]]})")}) {
    _rig.WriteContent("atlases/things.json", damaged);
    EXPECT_THAT([&] { _store.LoadSprite("things/flag"); }, FailsNaming("atlases/things.json")) << damaged;
  }
  EXPECT_EQ(_rig.ports.textures.LiveCount(), textures);

  _rig.WriteContent("font.json", R"({"ascent": 1, "descent": 0, "capHeight": 1, "outline": 0,
    "advances": [[65, 0.5]], "kerning": []})");
  EXPECT_THAT([&] { _store.LoadFont(); }, FailsNaming("font.json"));
}

TEST_F(Content, TheFontSetsGlyphsWithinTheirAdvanceAndStandsInForUnknownOnes) {
  const auto font = _store.LoadFont();
  const Font::Glyph& capital = font->GlyphOf('H');
  const Vec2 middle = capital.fill->LocalBounds().Center();
  EXPECT_NEAR(middle.x, capital.advance / 2, 0.01);
  EXPECT_NEAR(middle.y, font->CapHeight() / 2, 0.01);
  EXPECT_NEAR(glm::distance(capital.outline->LocalBounds().Center(), middle), 0, 1e-4);

  EXPECT_GT(font->GlyphOf(' ').advance, 0);
  EXPECT_EQ(font->GlyphOf(' ').fill, nullptr);
  // Compares addresses: an unknown character gets the very glyph of the question mark, not a copy.
  EXPECT_EQ(&font->GlyphOf(U'猫'), &font->GlyphOf('?'));
  EXPECT_LT(font->Kerning('T', 'o'), 0);
  EXPECT_EQ(font->Kerning('H', 'H'), 0);
}

}  // namespace
}  // namespace engine
