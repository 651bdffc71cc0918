/*
 * Checks tables of rows read from JSON, where a profile file says which tables there are, where
 * they lie and how to read them. The fixture writes one profile and two tables into the rig's
 * content; the tests may overwrite these before installing the tables in the project container,
 * eagerly or lazily. Rows are then reached through typed providers or through the database, which
 * can also replace a table's rows. Further tests cover asynchronous loading, editing profiles for
 * an exporter, and the shipped profile with its tables.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/tables/exporter_support.h"
#include "core/tables/table_installer.h"
#include "support/engine/engine_rig.h"
#include "support/runtime/started.h"

namespace core {
namespace {

using namespace testing;
using runtime::Json;

struct Fruit : SheetData {
  static constexpr SpreadSheetAttribute kSpreadSheet{"Fruits"};
  void Describe(auto& member) {
    // Without the base call the ID column would not be read.
    SheetData::Describe(member);
    member("Weight", Weight);
  }
  // The default matters: a row without this column, such as fig below, is expected to hold 1.
  int Weight = 1;
};
// Carries no sheet attribute, which the attribute test relies on.
struct Tool : SheetData {};

// Profiles name row types as text and are matched against this list; a name outside it, such as
// Stranger, stops start-up.
const RowTypes kRowTypes = RowTypes::Of<Fruit, Tool>();
// The key apple holds a row whose ID is "other", so a lookup by ID would be noticed. Pear before
// apple is not alphabetical, so sorting would be noticed too.
const std::string kFruits =
    R"({"sheetData":{"pear":{"ID":"pear","Weight":3},"apple":{"ID":"other","Weight":1}}})";
// Has a lower-case id and a column that Fruit does not know; the row must still load with the ID
// fig.
const std::string kOneFig = R"({"sheetData":{"fig":{"id":"fig","Colour":"green"}}})";

// Each inner pair starts with a string, so the JSON library builds an object from the braces and
// not an array.
Json TypeNamed(const std::string& name) { return {{"_typeFullName", name}, {"_assembly", "Game"}}; }

// Fruit is marked as not loaded and the serialization strategy does not exist, yet tests using
// this profile expect both tables to load. Neither value may stop a load.
Json Profile(const std::string& name, const std::string& path = "Assets/Resources/Sheets") {
  return {
      {"ProfileModel", {{"Name", {{"Value", name}}}, {"GuidString", "6F1C2B7E-4a35-4d08-9b52-c3e8a17d90f4"}}},
      {"SavePathModel", {{"Path", path}}},
      {"_containerSerializeModels",
       {{{"SerializableType", TypeNamed("Fruit")}, {"IsLoad", false}},
        {{"SerializableType", TypeNamed("Tool")}}}},
      {"readWriteStrategySerializableType", TypeNamed("ResourcesReadWriteStrategy")},
      {"serializationStrategySerializableType", TypeNamed("NoSuchStrategy")}};
}

template <class Row>
std::vector<std::string> KeysOf(const ISheetDataProvider<Row>& table) {
  std::vector<std::string> keys;
  for (const auto& entry : table.SheetData()) keys.push_back(entry.first);
  return keys;
}

class Tables : public Test {
 protected:
  Tables() {
    WriteProfiles({Profile("Game")});
    WriteTable("Fruit", kFruits);
    WriteTable("Tool", R"({"sheetData":{"saw":{"ID":"saw"}}})");
  }

  void WriteProfileFile(const std::string& text) {
    rig.WriteContent("resources/Profiles/ProfileSerializeModels.json", text);
  }
  void WriteProfiles(const std::vector<Json>& profiles) {
    WriteProfileFile(Json{{"_profiles", profiles}}.dump());
  }
  void WriteTable(const std::string& name, const std::string& text) {
    rig.WriteContent("resources/Sheets/" + name + ".json", text);
  }
  void Install(bool lazy) {
    rig.Project().Install<SpreadSheetProvidersInstaller>(LoadSetting{"Game", lazy}, kRowTypes);
  }
  // Restart drops what an earlier call installed, so cases can follow one another. Errors come out
  // of Install itself, without starting the engine; "none" means that it succeeded. No profile
  // name is passed, and Game is the one looked for.
  std::string StartUpError() {
    try {
      rig.Restart();
      rig.Project().Install<SpreadSheetProviderComponentInstaller>(kRowTypes);
      return "none";
    } catch (const std::exception& error) {
      return error.what();
    }
  }
  ISheetDataProvider<Fruit>& Fruits() { return rig.Get<ISheetDataProvider<Fruit>>(); }
  ISpreadSheetsDatabase& Database() { return rig.Get<ISpreadSheetsDatabase>(); }

  support::EngineRig rig;
};

TEST_F(Tables, HoldTheirRowsByKeyInTheOrderOfTheText) {
  // Four profiles compete for the name Game. The first has an unknown read strategy and is passed
  // over, the second differs in case, and the third is used. The last has an empty path and would
  // fail if it took the third's place.
  Json unusable = Profile("Game", "");
  unusable["readWriteStrategySerializableType"] = TypeNamed("NoSuchStrategy");
  WriteProfiles({unusable, Profile("game", ""), Profile("Game"), Profile("Game", "")});
  Install(false);
  EXPECT_THAT(KeysOf(Fruits()), ElementsAre("pear", "apple"));
  EXPECT_EQ(Fruits().Data().front()->Weight, 3);
  EXPECT_EQ(Fruits().GetValue("apple").ID, "other");
  EXPECT_FALSE(Fruits().ContainsKey("other"));
  EXPECT_THAT([&] { Fruits().GetValue("fig"); },
              ThrowsMessage<std::out_of_range>(AllOf(HasSubstr("Fruit"), HasSubstr("fig"))));
  EXPECT_EQ(Database().GetSpreadSheetData<Tool>().front()->ID, "saw");
  // The container keeps the text it was read from unchanged, next to the parsed rows.
  EXPECT_EQ(Database().Containers().front()->Text(), kFruits);
  // The insert message that the lazy test expects must not appear for tables read at once.
  EXPECT_THAT(rig.log.debug, IsEmpty());
}

TEST_F(Tables, OneThatCannotBeReadStopsStartUpNamingTheTableAndTheRow) {
  // The second member is the part of the error that locates the fault. In the first text pear is
  // empty and still fine, since missing columns keep their defaults, so the error has to point at
  // plum's Weight.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"sheetData":{"pear":{},"plum":{"Weight":"heavy"}}})", "/plum/Weight"},
      {R"({"sheetData":{"plum":null}})", "/plum"},
      {R"({"sheetData":null})", "expected an object"},
      {"{}", "sheetData"},
      {"{", "not JSON"},
  };
  for (const auto& [text, place] : cases) {
    WriteTable("Fruit", text);
    EXPECT_THAT(StartUpError(), AllOf(StartsWith("The table Fruit cannot be read"), HasSubstr(place)));
  }
  // The failure is logged as well as thrown. This checks the wording of what was logged, not the
  // number of errors.
  EXPECT_THAT(rig.log.errors,
              Each(StartsWith("[GoogleSheetsProvider] Can't deserialize sheet data container!")));
}

TEST_F(Tables, ABadProfileStopsStartUp) {
  // Takes the good profile and replaces the single value at the pointer, so a case fails for that
  // value alone. In the pointers below, /1/ means the second container, which is Tool.
  const auto with = [](const char* pointer, Json value) {
    Json profile = Profile("Game");
    profile[Json::json_pointer(pointer)] = std::move(value);
    return Json{{"_profiles", Json::array({profile})}}.dump();
  };
  // An empty file and null profiles count as having no profile, while a cut-off text is a JSON
  // error. The path with Resources twice passes the folder check and fails only when the file is
  // looked for. Null containers list no tables, which is allowed.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Profile Game not found"},
      {R"({"_profiles":null})", "Profile Game not found"},
      {"{", "not JSON"},
      {with("/SavePathModel/Path", ""), "Profile Game save path is not valid."},
      {with("/SavePathModel/Path", "Assets"),
       "Path Assets/Fruit.json is doesn't contains Resources folder. Cant use ResourcesReadWriteStrategy"},
      {with("/SavePathModel/Path", "Resources/Resources/Sheets"), "Fruit.json is missing"},
      {with("/ProfileModel/GuidString", "6f1c"), "is not a GUID"},
      {with("/_containerSerializeModels/1/SerializableType", TypeNamed("Stranger")), "The table Stranger"},
      {with("/_containerSerializeModels", nullptr), "none"},
  };
  for (const auto& [text, error] : cases) {
    WriteProfileFile(text);
    EXPECT_THAT(StartUpError(), HasSubstr(error));
  }
}

TEST_F(Tables, ALazyTableIsReadOnItsFirstAccessAndAgainOnlyAfterAFailure) {
  // Broken before Install, which must not notice: the empty error log shows that nothing has been
  // read yet.
  WriteTable("Fruit", "{");
  Install(true);
  EXPECT_THAT(rig.log.errors, IsEmpty());
  EXPECT_THAT([&] { Fruits().Data(); }, ThrowsMessage<std::runtime_error>(HasSubstr("The table Fruit")));

  // The failed access left the table unread, so the next one reads the mended text. After that
  // success the file no longer matters: with one fig in it the table still has two rows, and the
  // insert message was logged once.
  WriteTable("Fruit", kFruits);
  EXPECT_TRUE(Fruits().ContainsKey("pear"));
  WriteTable("Fruit", kOneFig);
  EXPECT_THAT(Fruits().Data(), SizeIs(2));
  EXPECT_THAT(rig.log.debug, ElementsAre("[GoogleSheetsProvider] Insert data: Fruit count 2"));
}

TEST_F(Tables, AnExternalTextReplacesTheRowsUnlessItCannotBeRead) {
  const auto fruit = runtime::TypeId::Of<Fruit>();
  for (const bool lazy : {true, false}) {
    rig.Restart();
    Install(lazy);
    // Cleared after Install so that only errors caused by the rewrite are counted.
    rig.log.errors.clear();
    // A text that cannot be read must leave the two rows from the file in place, whether the table
    // was read before this call or is read after it.
    Database().RewriteContainerDataLazy(fruit, "{");
    EXPECT_THAT(Fruits().Data(), SizeIs(2));
    EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("Can't deserialize"), HasSubstr("Insert data is not a"),
                                            "[GoogleSheetsProvider] External data exist but can't be read."));
    rig.Restart();
    Install(lazy);
    // No table has int rows, so this text must be ignored and must not disturb the valid one that
    // follows.
    Database().RewriteContainerDataLazy(runtime::TypeId::Of<int>(), "{");
    Database().RewriteContainerDataLazy(fruit, kOneFig);
    // The new text replaces the table and is not merged into it: pear and apple are gone.
    EXPECT_THAT(Fruits().Data(),
                ElementsAre(Pointee(AllOf(Field(&Fruit::ID, "fig"), Field(&Fruit::Weight, 1)))));
  }

  SpreadSheetDataContainer<Fruit> built;
  // The second kiwi throws, but the rows inserted before it stay. That is why built still hands
  // kiwi and lime to the database below.
  EXPECT_THROW(built.InsertData({Fruit{{"kiwi"}}, Fruit{{"lime"}}, Fruit{{"kiwi"}}}), std::invalid_argument);
  Database().RewriteContainerData(built);
  EXPECT_THAT(Fruits().Data(),
              ElementsAre(Pointee(Field(&Fruit::ID, "kiwi")), Pointee(Field(&Fruit::ID, "lime"))));
}

TEST(TableFromRows, NumbersRowsThatHaveNoId) {
  // An int has no ID, so the position becomes the key: 5 is stored under "0" and 6 under "1".
  SpreadSheetDataContainer<int> table;
  table.InsertData(std::vector{5, 6});
  EXPECT_THAT(KeysOf(table), ElementsAre("0", "1"));
}

TEST_F(Tables, LoadingAsynchronouslyPairsEachTextWithItsTable) {
  const SpreadSheetsDatabaseProvider provider(rig.Engine().Content(), kRowTypes);
  support::Started<DatabasePtr> loaded(rig.Project().Tasks(), provider.LoadAsync("Game"));
  // Nothing may be finished before a frame has run. The key checks below would fail if the two
  // texts were swapped.
  EXPECT_FALSE(loaded.IsDone());
  rig.Frames(2);
  EXPECT_THAT(KeysOf(loaded.Result()->GetProvider<Fruit>()), ElementsAre("pear", "apple"));
  EXPECT_THAT(KeysOf(loaded.Result()->GetProvider<Tool>()), ElementsAre("saw"));
  // No frame is run here, so an unknown profile has to fail before the first wait.
  EXPECT_EQ(support::Started<DatabasePtr>(rig.Project().Tasks(), provider.LoadAsync("Other")).Error(),
            "Profile Other not found");

  // Unlike a cut-off text, an empty one does not make Load throw. The database comes back with a
  // single null container, and the error appears when a provider is asked for.
  WriteTable("Fruit", "");
  WriteTable("Tool", "");
  const DatabasePtr broken = provider.Load("Game");
  EXPECT_THAT(broken->Containers(), ElementsAre(nullptr));
  EXPECT_THROW(broken->GetProvider<Tool>(), std::invalid_argument);
}

TEST_F(Tables, AnExporterAlignsProfilesWithTheRowTypesAndWritesTheProfileFile) {
  WriteProfileFile("null");
  SpreadSheetProvidersComponentInstaller choice;
  choice.Reset(rig.Engine().Content());
  // With no profiles to offer, the choice still holds one empty name.
  EXPECT_THAT(choice.Profiles, ElementsAre(""));

  ProfileSerializeModelProvider provider(rig.Engine().Content(), kRowTypes);
  const SerializableType fruit(provider.Types().Find("Fruit")), tool(provider.Types().Find("Tool"));
  // The capital AB is deliberate: the GUID is expected in lower case in the text below.
  const ProfileModel model("New", "00000000-0000-0000-0000-0000000000AB");
  EXPECT_THROW(provider.GetProfileSerializeModel(model, false), std::out_of_range);
  // The lookup above threw because the profile was unknown, so this call also creates it, with
  // both tables. The second call then leaves Tool alone, as the JSON shows.
  provider.RemoveRedundantProfileSerializedModels(model, std::vector{fruit, tool});
  provider.RemoveRedundantProfileSerializedModels(model, std::vector{tool});
  const auto strategy = std::make_shared<JsonSerializationStrategy>();
  provider.GetProfileSerializeModel("New")->SetSerializationStrategy(strategy);
  // The very object that was set is kept, while the JSON below stores just its type name.
  EXPECT_EQ(&provider.GetProfileSerializeModel("New")->SerializationStrategy(), strategy.get());
  const std::string text = runtime::ToJson(provider.Models());
  EXPECT_EQ(
      text,
      R"({"_profiles":[{"ProfileModel":{"Name":{"Value":"New","HasValue":true},)"
      R"("GuidString":"00000000-0000-0000-0000-0000000000ab"},"SavePathModel":{"Path":"","IsEditorPath":false},)"
      R"("_containerSerializeModels":[{"SerializableType":{"_typeFullName":"Tool","_assembly":"Game"},"IsLoad":true}],)"
      R"("readWriteStrategySerializableType":{"_typeFullName":"ResourcesReadWriteStrategy","_assembly":"Game"},)"
      R"("serializationStrategySerializableType":{"_typeFullName":"JsonSerializationStrategy","_assembly":"Game"}}]})");

  // Reads the written text back, so the writer and the reader have to agree on the format; the
  // only profile becomes the chosen one.
  WriteProfileFile(text);
  choice.Reset(rig.Engine().Content());
  EXPECT_EQ(choice.Setting.ProfileName, "New");
  EXPECT_NE(ProfileModel("A"), ProfileModel("A")) << "each gets a GUID of its own";
}

TEST(ExporterSupport, ReadsAttributesAndMendsPaths) {
  const auto range = [](const SpreadSheetAttribute& sheet) { return sheet.Range(); };
  // Only the sheet name was given, so the cell range is the attribute's default. Tool has no
  // attribute and yields an empty text, not an error.
  EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, Fruit>(range)), "Fruits!A1:Z1000");
  EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, Tool>(range)), "");
  EXPECT_FALSE((HasAttribute<SheetRangeAttribute, Fruit>()));
  // Keeps what lies between the first and the second Resources folder, taking the backslash as a
  // separator. The asset delivery path below loses its outer slashes and gains Assets in front.
  EXPECT_EQ(SpreadSheetsSerializerUtils::FixResourcesPath("Assets/Resources/A/B\\Resources/C"), "A/B");
  EXPECT_EQ(SpreadSheetsSerializerUtils::FixAssetDeliveryPath("/A/B/"), "Assets/A/B");
  // Darkening by 50 halves the colour channels, 1 to 0.5 and 0.5 to 0.25, but alpha is set to 1
  // whatever it was.
  EXPECT_EQ(ColorExt::MakeDarker({1, 0.5f, 0, 0.2f}, 50), (engine::Color{0.5f, 0.25f, 0, 1}));
}

// The features read their own columns; here the shipped profile and the frame of each text are checked.
struct ValuablesInitialSheetData : SheetData {};
struct CollectionConfig : SheetData {};
struct CollectionItemConfig : SheetData {};
struct SeasonConfig : SheetData {};
struct NarrativeEpisodeConfig : SheetData {};
struct ItemConfig : SheetData {};
struct DialogConfig : SheetData {};
struct PhraseData : SheetData {};
struct PhrasesTextsData : SheetData {};
struct NarrativeTaskConfig : SheetData {};

// Writes no content, so the shipped profile and tables are what gets read. Profiles find row types
// by name, so the names of the empty structs above are part of the check.
template <class... Rows>
void ExpectShippedTables() {
  support::EngineRig rig;
  rig.Project().Install<SpreadSheetProviderComponentInstaller>(RowTypes::Of<Rows...>());
  const auto check = [](const auto& table) {
    // The loop below would pass on an empty table without checking anything, so rows are demanded
    // first.
    EXPECT_THAT(table.Data(), Not(IsEmpty())) << table.SheetDataType().Name();
    // Loading does not enforce this: the apple row in the fixture has another ID and is accepted.
    for (const auto& [key, row] : table.SheetData()) EXPECT_EQ(key, row.ID);
  };
  (check(rig.Get<ISheetDataProvider<Rows>>()), ...);
}

TEST(ShippedTables, AreAllListedInTheProfileAndKeyedByTheirRowsIds) {
  ExpectShippedTables<ValuablesInitialSheetData, CollectionConfig, CollectionItemConfig, SeasonConfig,
                      NarrativeEpisodeConfig, ItemConfig, DialogConfig, PhraseData, PhrasesTextsData,
                      NarrativeTaskConfig>();
}

}  // namespace
}  // namespace core
