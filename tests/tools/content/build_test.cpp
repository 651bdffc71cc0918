/*
 * Runs the whole content build on a small source tree in a temporary folder and checks what lands
 * in the output: pictures, catalog, resources, glyphs and error messages. The fixture writes an
 * icon set and one atlas; a test adds or replaces sources, calls Build, and reads the result back
 * from "out". Output and cache stay in the folder between calls, so a second Build in the same
 * test shows what is done again and what is kept. Each test has its own folder, and nothing passes
 * from one to the next.
 */
#include "content/build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "content/art/pixel_file.h"
#include "content/base/json.h"
#include "support/temp_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Red on the left half, nothing on the right; its view box does not start at zero.
constexpr const char* kFlag =
    R"(<svg viewBox="10 10 40 20" fill="#FF0000"><rect x="10" y="10" width="20" height="20"/></svg>)";
constexpr Texel kRed = {255, 0, 0, 255};
constexpr Texel kBlue = {0, 0, 255, 255};

class ContentBuild : public testing::Test {
 protected:
  ContentBuild() {
    // The icon "right" has no drawing of its own: it is "left" mirrored, so its blue half lies at
    // x 4 to 8 of the 8 wide box.
    _folder.Write("icons.json", R"({"width": 8, "height": 8,
      "icons": {"left": {"body": "<rect width='4' height='8' fill='#00f'/>"}},
      "aliases": {"right": {"parent": "left", "hFlip": true}}})");
    Source("art/things/flag.svg", kFlag);
    // The flag's view box of 40 by 20 times 0.1 makes a sprite of 4 by 2 units, and at 10 pixels
    // per unit a picture of 40 by 20 pixels. The pixel positions in the tests rest on these
    // numbers.
    Source("art/things/atlas.json", R"({"svgScale": 0.1, "defaults": {"pixelsPerUnit": 10}})");
  }

  // Replaces a file that is already there, which is how tests override the flag and the atlas
  // settings of the constructor.
  void Source(const std::string& path, std::string_view text) { _folder.Write("sources/" + path, text); }
  void Remove(const std::string& path) { fs::remove(_folder.Path() / "sources" / path); }

  // Both names are folders inside the temporary one. Leaving them at their defaults reuses the
  // earlier output and cache; new names for both give a build that starts from nothing.
  BuildReport Build(const std::string& output = "out", const std::string& cache = "cache") {
    const fs::path& root = _folder.Path();
    return BuildContent({root / "sources", root / output, root / cache, root / "icons.json", kTypefaceFile});
  }

  Json Built(const std::string& path) { return Json::parse(_folder.Read("out/" + path)); }

  // Looks up the sprite's rectangle for the level in the atlas description and cuts it out of the
  // decoded pixels, so positions count from the sprite's own corner, wherever it was packed. Level
  // 0 is the full size.
  Bitmap Picture(const std::string& atlas, const std::string& sprite, int level = 0) {
    const auto [x, y, width, height] =
        Built("atlases/" + atlas + ".json")["sprites"][sprite]["levels"][level].get<std::array<int, 4>>();
    return DecodePixelFile(_folder.Read("out/atlases/" + atlas + ".pixels")).Cut(x, y, width, height);
  }

  // Matches the type too, since one address can stand for several entries: "Hero" is both a
  // template and a sprite sheet in a test below. Gives null when nothing matches.
  Json EntryAt(const std::string& address, const std::string& type) {
    // Needs a name of its own: the loop walks a part of it, which must outlive the loop's first
    // expression.
    const Json catalog = Built("catalog.json");
    for (const Json& entry : catalog["entries"])
      if (entry["address"] == address && entry["type"] == type) return entry;
    return nullptr;
  }

  support::TempFolder _folder;
};

TEST_F(ContentBuild, DrawsSpritesAsTheirEntriesSay) {
  // The recolouring is a chain on purpose: red turns blue and blue turns black. The mirrored flag
  // must end up blue, which shows that a colour is replaced once and not again. The default pivot
  // of this file applies to its own sprites, so "flag", which comes from the other settings, keeps
  // 0.5, 0.5.
  Source("art/things/more.json", R"({"defaults": {"pivot": [0.5, 0]}, "sprites": {
    "mirrored": {"svg": "flag", "size": [2, 3], "flipX": true, "recolor": {"#ff0000": "#0000ff", "#0000ff": "#000"}},
    "icon": {"icon": "right", "size": 2, "border": [0.5, 0, 0.5, 0]}}})");
  Build();

  const Json sprites = Built("atlases/things.json")["sprites"];
  EXPECT_EQ(sprites["flag"]["size"], Json({4, 2}));
  EXPECT_EQ(sprites["flag"]["pivot"], Json({0.5, 0.5}));
  EXPECT_EQ(sprites["icon"]["pivot"], Json({0.5, 0}));
  EXPECT_EQ(sprites["icon"]["border"], Json({0.5, 0, 0.5, 0}));

  const Bitmap flag = Picture("things", "flag");
  EXPECT_EQ(flag.At(0, 0), kRed);
  EXPECT_EQ(flag.At(19, 19), kRed);
  // The red half ends at x 19. The first clear texel carries the red with zero alpha, so that
  // smoothing across the edge does not mix in black.
  EXPECT_EQ(flag.At(20, 10), (Texel{255, 0, 0, 0})) << "colour bleeds into the clear neighbour";
  // Two by three units at 10 pixels per unit are 20 by 30 pixels, so x 19, y 29 is the last texel.
  // Flipped, the coloured half is on the right.
  const Bitmap mirrored = Picture("things", "mirrored");
  EXPECT_EQ(mirrored.At(19, 29), kBlue);
  EXPECT_EQ(mirrored.At(0, 29).a, 0);
  EXPECT_EQ(Picture("things", "icon").At(15, 5), kBlue);
  EXPECT_EQ(Picture("things", "icon").At(5, 5).a, 0);
  // A texel of level 3 stands for 8 by 8 texels of level 0. Texel 2 covers x 16 to 23, of which 16
  // to 19 are red and 20 to 23 clear: half the alpha, but the full red.
  EXPECT_EQ(Picture("things", "flag", 3).At(2, 1), (Texel{255, 0, 0, 128})) << "half cover does not darken";
}

TEST_F(ContentBuild, CataloguesEveryFileThatAnEntryNeeds) {
  // Replaces the fixture's settings, so the atlas is remote and shares the address "Hero" with the
  // template below.
  Source("art/things/atlas.json", R"({"sheet": {"address": "Hero", "labels": ["Cast"]}, "remote": true,
    "sprites": {"flag": {"address": "Icons/flag.png"}}})");
  Source("kit/Badge.json", R"({"components": {"Image": {"Sprite": "things/flag"}}})");
  Source("templates/cast/Hero.json",
         R"({"labels": ["Cast"], "children": [{"name": "A", "template": "kit/Badge"}],
             "components": {"Hero": {"_label": "Panel/Title", "_self": "templates/cast/Hero"}}})");
  Source("resources/Table.json", R"([ {"b": 1, "a": "kit/NotATemplate"} ])");
  Build();

  // Dependencies are followed through other templates: Hero names the badge, and the badge names a
  // sprite, which brings in both files of its atlas. The node path "Panel/Title" and Hero's
  // reference to itself add nothing.
  EXPECT_EQ(EntryAt("Hero", "ObjectTemplate")["dependencies"],
            Json({"atlases/things.json", "atlases/things.pixels", "kit/Badge.json"}));
  EXPECT_EQ(EntryAt("Hero", "SpriteSheet")["labels"], Json::array({"Cast"}));
  EXPECT_EQ(EntryAt("Icons/flag.png", "Sprite")["name"], "flag");
  EXPECT_EQ(EntryAt("Icons/flag.png", "Sprite")["sprite"], "things/flag");
  EXPECT_EQ(_folder.Read("out/resources/Table.json"), R"([{"b":1,"a":"kit/NotATemplate"}])");
  const Json files = Built("catalog.json")["files"];
  EXPECT_EQ(files["atlases/things.pixels"]["remote"], true);
  // Size and hash belong to the file as written, without the spaces of the source: 32 bytes, where
  // the source has 37. The order of the keys stays, "b" before "a".
  EXPECT_EQ(files["resources/Table.json"],
            Json({{"size", 32},
                  {"sha256", "c763caba49c01d0207c0732d37a810d61929f08374756b291c2964525b61510a"},
                  {"remote", false}}));
}

TEST_F(ContentBuild, RedoesOnlyWhatChangedAndEndsAsAColdBuildWould) {
  Source("templates/old/Gone.json", "{}");
  Source("templates/Kept.json", "{}");
  Build();
  const BuildReport idle = Build();
  EXPECT_EQ(idle.stepsRun, 0);
  EXPECT_EQ(idle.filesWritten, 0);

  Source("art/things/flag.svg",
         R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/></svg>)");
  Remove("templates/old/Gone.json");
  // Damages an output whose source is unchanged. The next build has to notice this from the output
  // itself and restore the file.
  _folder.Write("out/templates/Kept.json", "[]");
  // One step for three changes: the atlas is drawn again, while dropping Gone.json and restoring
  // Kept.json need no step.
  EXPECT_EQ(Build().stepsRun, 1);
  EXPECT_EQ(Picture("things", "flag").At(7, 7), kBlue);
  // The folder goes as well, once its last file has no source.
  EXPECT_FALSE(fs::exists(_folder.Path() / "out/templates/old"));
  EXPECT_EQ(_folder.Read("out/templates/Kept.json"), "{}");

  Build("cold", "cold-cache");
  // The catalog holds the size and hash of the files it lists, so equal catalogs also vouch for
  // their contents.
  EXPECT_EQ(_folder.Read("cold/catalog.json"), _folder.Read("out/catalog.json"));
}

TEST_F(ContentBuild, NamesTheFileAndThePlaceOfAFaultAndKeepsTheOutput) {
  Source("templates/Taken.json", "{}");
  Build();
  const std::string catalog = _folder.Read("out/catalog.json");
  // A row is a source to write, its text, and what the message must say besides the file's path.
  // The border row fails on width: 3 and 3 make 6, but the flag is 4 wide. The second Taken.json
  // clashes although it lies in another folder.
  const struct {
    const char *file, *text, *told;
  } faults[] = {
      {"templates/A.json", "{\n,}", "line 2"},
      {"templates/A.json", R"({"children": [{"name": "B", "template": "kit/None"}]})", "node A/B"},
      {"templates/A.json", R"({"components": {"Image": {"Sprite": "nowhere/flag"}}})", "nowhere/flag"},
      {"templates/A.json", R"({"components": {"View": {"_icons": ["things/flog"]}}})", "things/flog"},
      {"resources/A.json", R"({"components": {"View": {"_cell": "templates/None"}}})", "templates/None"},
      {"templates/z/Taken.json", "{}", "taken by templates/Taken.json"},
      {"art/things/x.json", R"({"sprites": {"a": {"icon": "none"}}})", "sprite a: the art set has no icon"},
      {"art/things/x.json", R"({"sprites": {"a": {}}})", "there is no art/things/a.svg"},
      {"art/things/x.json", R"({"sprites": {"flag": {"pivt": 1}}})", "pivt"},
      {"art/things/x.json", R"({"sprites": {"flag": {"size": 0}}})", "above zero"},
      {"art/things/x.json", R"({"sprites": {"flag": {"border": [3, 0, 3, 0]}}})", "border"},
      {"art/things/x.svg", "<svg></svg>", "viewBox"},
      {"resources/Tables/PhraseData.json",
       R"({"sheetData": {"hi": {"LocalizationKey": "hi", "CharacterID": "Nobody"}}})",
       R"(row "hi": the Voices of sounds/voices.json has no "Nobody")"},
      {"resources/Tables/PhraseData.json",
       R"({"sheetData": {"hi": {"LocalizationKey": "lost", "CharacterID": "Gran"}}})",
       R"(row "hi": resources/Tables/PhrasesTextsData.json has no "lost")"},
  };
  // Gran and "hi" exist, so each of the two phrase rows fails for the one name that it gets wrong.
  Source("sounds/voices.json", R"({"Moods": {}, "Voices": {"Gran": {}}})");
  Source("resources/Tables/PhrasesTextsData.json", R"({"sheetData": {"hi": {"Text": "Hello"}}})");
  for (const auto& [file, text, told] : faults) {
    Source(file, text);
    EXPECT_THAT([&] { Build(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(told))));
    // Without this the next build would meet two faults and might report the earlier one.
    Remove(file);
  }
  EXPECT_EQ(_folder.Read("out/catalog.json"), catalog);
}

TEST_F(ContentBuild, LeavesAFolderOfOtherFilesAlone) {
  // A build removes outputs that have lost their source, so it must refuse a folder that it did
  // not fill itself.
  _folder.Write("out/letter.txt", "mine");
  EXPECT_THROW(Build(), std::runtime_error);
  EXPECT_EQ(_folder.Read("out/letter.txt"), "mine");
}

TEST_F(ContentBuild, BakesGlyphsThatStandOnTheBaselineInsideTheirOutlines) {
  Build();
  const Json glyphs = Built("atlases/font.json")["sprites"];
  // The pivot lies on the baseline, as a fraction of the height from the bottom edge. A pivot of
  // 0.05 on a height of 0.8 puts that edge at -0.04, below the line. Glyphs are named by their
  // code point, so "72" is H, and "72o" is its outlined form.
  const auto bottom = [&](const char* name) {
    return -glyphs.at(name)["pivot"][1].get<double>() * glyphs.at(name)["size"][1].get<double>();
  };
  const double outline = Built("font.json")["outline"];
  EXPECT_NEAR(bottom("72"), -0.04, 0.01) << "H, less its clear margin";
  EXPECT_LT(bottom("112"), -0.2) << "p";
  EXPECT_NEAR(bottom("72o"), bottom("72") - outline, 0.01);
  for (const char32_t wanted : std::u32string(U"’…—×∞é"))
    EXPECT_TRUE(glyphs.contains(std::to_string(wanted)));
  // A row holds the first character, the second, and the change of distance; a negative one draws
  // V closer to A.
  const Json kerning = Built("font.json")["kerning"];
  EXPECT_TRUE(std::ranges::any_of(
      kerning, [](const Json& pair) { return pair[0] == int{'A'} && pair[1] == int{'V'} && pair[2] < 0; }));
}

}  // namespace
}  // namespace content
