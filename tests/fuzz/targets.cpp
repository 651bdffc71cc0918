/*
 * Defines the targets that the fuzzer can feed, each pairing seeds with a Feed that runs a text
 * through a real reader of the game. The seeds come from the built content, from a played game or
 * from a few literals. Feed catches the errors by which a reader refuses a text and returns false,
 * whereas a broken promise leaves through Require as an exception. Most work after reading
 * therefore stands outside the try blocks. Targets hands out functions that make the targets by
 * name.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "build_paths.h"
#include "core/network/server_time_fetcher.h"
#include "core/tables/database.h"
#include "core/tables/profile_provider.h"
#include "core/user_data/user_data_serialization.h"
#include "engine/delivery/catalog.h"
#include "engine/files.h"
#include "engine/scene/node_copier.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "fuzz/target.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/episode_launcher.h"
#include "support/app/player.h"
#include "support/engine/engine_rig.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace runtime;
using support::Player;

/// Shortens every list and every map of rows: a small seed is mutated to more effect.
void Shorten(Json& json, size_t most) {
  if (!json.is_structured()) return;
  // Iterating over an object visits its values, so a map whose members are all objects counts as a
  // list too. With `most` at 3, a map of four rows loses its last one, while a record with a
  // single plain member keeps all its members.
  const bool isList =
      std::all_of(json.begin(), json.end(), [](const Json& each) { return each.is_object(); });
  while (isList && json.size() > most) json.erase(std::prev(json.end()));
  // Goes down after the cut, so no time is spent on rows that are gone.
  for (Json& each : json) Shorten(each, most);
}

/// The JSON files under these folders of the built content, shortened.
std::vector<std::string> BuiltDocuments(std::initializer_list<const char*> folders, size_t most) {
  constexpr uintmax_t kLargeFile = 30'000;
  std::vector<std::string> documents;
  for (const char* folder : folders) {
    // A sorted set, since the order in which a directory is listed is unspecified and the seeds
    // should come in the same order each time.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(kBuiltContentDir) / folder))
      if (entry.path().extension() == ".json") files.insert(entry.path());
    // Counted anew for each folder: its first large file is kept and later ones are skipped, while
    // small files are all taken.
    int large = 0;
    for (const fs::path& file : files) {
      // The episodes are many and all alike.
      if (fs::file_size(file) > kLargeFile && ++large > 1) continue;
      Json json = Json::parse(engine::ReadWholeFile(file));
      Shorten(json, most);
      documents.push_back(json.dump());
    }
  }
  return documents;
}

/// What a player has stored at several moments of the first episodes.
std::vector<std::string> PlayedSaves() {
  std::vector<std::string> saves;
  Player player(support::SavedGame{});
  // Lets two frames pass before it reads the stored text, and fails on `value()` if nothing has
  // been stored by then.
  const auto keep = [&] {
    player.Frames(2);
    saves.push_back(player.Preferences().GetString("UserData").value());
  };
  player.WaitForLobby();
  keep();
  player.PlayStoryEpisode();
  player.StartStoryEpisode();
  player.OpenProducer();
  player.FindItem();
  keep();
  // Set by hand so that the last save also holds a pending standard episode.
  player.Progress().PendingStandardEpisodeToFinish = {.SeasonID = "Spring"};
  player.FindItem();
  keep();
  return saves;
}

// Checks that reading and writing agree. A text may be read with problems, but what is written
// from it must then be read without any and be written again unchanged.
class SavedDocument final : public Target {
  std::vector<std::string> Seeds() override { return PlayedSaves(); }

  bool Feed(std::string_view text) override {
    std::optional<core::ReadDocument> read;
    try {
      read = _reader.Deserialize(text, kSource);
    } catch (const JsonError&) {
      return false;
    }
    // The comparison starts from this first writing and not from `text`, which may be laid out
    // differently or hold things that the reader drops.
    const std::string written = _reader.Serialize(read->provider, kSource);
    const core::ReadDocument again = _reader.Deserialize(written, kSource);
    Require(again.problems.empty(), "what the game writes it can read");
    Require(_reader.Serialize(again.provider, kSource) == written, "a save read and written stays the same");
    // Problems that the reader reports without throwing count as a refusal too.
    return read->problems.empty();
  }

  static constexpr auto kSource = core::ProgressSourceType::Local;
  // Must stay above `_reader`, whose initializer asks the game for the service.
  playtest::Driver _game;
  core::IUserDataSerializationService& _reader = _game.Get<core::IUserDataSerializationService>();
};

/// The saved document again, with the whole game behind it: whatever is stored, the story can be entered.
class ResumedGame final : public Target {
  std::vector<std::string> Seeds() override { return PlayedSaves(); }

  bool Feed(std::string_view text) override {
    // A new game for each text, as the save has to be in the preferences before StartGame runs.
    Player player({.start = [text](engine::Engine& engine) {
      engine.Project().Resolve<engine::IPreferences>().SetString("UserData", std::string(text));
      app::StartGame(engine);
    }});
    player.attentive = false;
    // Errors logged up to here are put down to the refusal of the text. Any that come later,
    // through lobby, episode and quitting, are faults.
    const size_t refusals = player.Errors().size();
    // Stays three frames longer in each state, so that errors which come just after entering it
    // are logged before the count is compared.
    const auto reach = [&](const char* state) {
      player.WaitFor(state, [&] { return player.IsIn(state); }, 2);
      player.Frames(3);
    };
    reach("LobbySceneState");
    // The episode is the one that the stored progress makes active, so the launch depends on the
    // text that was fed.
    const auto& story = player.Get<game::progress::IActiveNarrativeEpisodeProvider>().ActiveConfig();
    player.Get<game::progress::IEpisodeLauncher>().LaunchNarrative(story.SeasonEpisode.SeasonID);
    reach("GameSceneState");
    player.Quit();
    Require(player.Errors().size() == refusals, "a save that was read causes no error");
    return refusals == 0;
  }
};

/// Gives each text to the reader of every row class, and to that of the profile file.
class Tables final : public Target {
 public:
  // Collects the row types once, because Feed needs them for each text, both to make the tables
  // and to resolve the types in profiles.
  Tables() {
    const auto& database =
        dynamic_cast<core::SpreadSheetsDatabase&>(_game.Get<core::ISpreadSheetsDatabase>());
    for (const auto& table : database.Containers()) _rows.types.push_back(database.RowTypeOf(*table));
  }

 private:
  std::vector<std::string> Seeds() override {
    return BuiltDocuments({"resources/Tables", "resources/Profiles"}, 3);
  }

  bool Feed(std::string_view text) override {
    std::optional<JsonDocument> document;
    bool accepted = Accepts([&] { document.emplace(text, "table"); });
    // A text that is no JSON stops here, as every other reader works on the parsed document.
    if (!accepted) return false;

    // Starts the verdict afresh: from here on `accepted` means that at least one reader took the
    // document.
    accepted = Accepts([&] {
      auto profiles = document->Root().As<core::ProfileSerializeModels>();
      profiles.OnDeserialized(core::KnownTypes(_game.GetEngine().Content(), _rows));
    });
    // `|=` does not short-circuit, so every row class gets the document even after another has
    // accepted it.
    for (const core::RowType& row : _rows.types)
      accepted |= Accepts([&] { row.makeTable()->ReadText(document->Root()); });
    return accepted;
  }

  // Only these two kinds of exception count as a refusal. Any other passes through to the caller
  // of Feed.
  static bool Accepts(const auto& read) {
    try {
      read();
      return true;
    } catch (const JsonError&) {
      return false;
    } catch (const std::invalid_argument&) {
      return false;
    }
  }

  playtest::Driver _game;
  core::RowTypes _rows;
};

class Templates final : public Target {
 public:
  // The game's components have to be registered before templates that name them are read.
  Templates() {
    app::RegisterComponents(_rig.Engine().Components());
    for (const auto& entry : fs::directory_iterator(fs::path(kBuiltContentDir) / "atlases"))
      if (entry.path().extension() == ".json")
        _atlases.push_back(_rig.Engine().Content().LoadSheet(entry.path().stem()));
  }

 private:
  std::vector<std::string> Seeds() override {
    return BuiltDocuments({"kit", "scenes", "templates", "configs", "resources/Prefabs"}, 12);
  }

  bool Feed(std::string_view text) override {
    engine::TemplatePtr read;
    try {
      read = _rig.ReadTemplate(std::string(text));
    } catch (const std::runtime_error& error) {
      // Even a refusal has a rule to keep. Require throws from inside the handler, so its error is
      // not caught here and leaves Feed.
      Require(std::string_view(error.what()).starts_with("Fixture.json: "), "an error names the file");
      return false;
    }
    // The copy is thrown away; it is made to walk the whole tree that was read. It stands outside
    // the try block, so an error in copying is not taken for a refusal.
    engine::NodeCopier::Copy(*read->root);
    return true;
  }

  support::EngineRig _rig;
  /// Held, or each text would read them anew.
  std::vector<std::shared_ptr<const engine::SpriteSheet>> _atlases;
};

class Catalog final : public Target {
  /// One small catalog for each type of asset.
  std::vector<std::string> Seeds() override {
    const Json whole = Json::parse(engine::ReadWholeFile(fs::path(kBuiltContentDir) / "catalog.json"));
    std::map<std::string, Json> byType;
    for (const Json& entry : whole["entries"]) {
      Json& small = byType[entry["type"]];
      // A type met for the first time has a null document here, whose `entries` come into being
      // with size 0. The fourth entry of a type and those after it are skipped.
      if (small["entries"].size() == 3) continue;
      small["entries"].push_back(entry);
      // A copy of the dependencies with the entry's own file added. The records of all these files
      // go along, so that the small catalog is complete in itself. `whole` is const, so each name
      // must exist under its `files`.
      Json files = entry.value("dependencies", Json::array());
      files.push_back(entry["file"]);
      for (const std::string file : files) small["files"][file] = whole["files"][file];
    }
    std::vector<std::string> seeds;
    for (const auto& [type, small] : byType) seeds.push_back(small.dump());
    return seeds;
  }

  bool Feed(std::string_view text) override {
    engine::Catalog catalog;
    try {
      catalog = engine::Catalog(text, "catalog.json");
    } catch (const JsonError&) {
      return false;
    }
    engine::KeySet keys{.keys = {"Common", "Lobby", "Game"}, .mergeMode = engine::MergeMode::Union};
    // The text is parsed a second time to learn the addresses, which join the three fixed keys so
    // that Find reaches the entries one by one. The catalog has accepted the text by now, so an
    // error here is a fault and is not caught.
    const JsonDocument document(text, "catalog.json");
    for (const JsonReader& entry : document.Root().At("entries").Elements())
      keys.keys.push_back(entry.At("address").As<std::string>());

    const fs::path folder = "/content";
    for (const engine::CatalogEntry* entry : catalog.Find(keys)) {
      // Compares pointers, so two entries that share an ID would fail.
      Require(catalog.FindEntry(entry->location.InternalId) == entry, "an entry is found by its ID");
      std::vector<std::string> paths{entry->file};
      for (const engine::CatalogFile* file : entry->remoteFiles) paths.push_back(file->path);
      // Works on the path as text, so the folder need not exist. "a/../../b" becomes "/b" and
      // fails, as does an absolute path, since `/` lets that replace the folder.
      for (const std::string& path : paths)
        Require((folder / path).lexically_normal().string().starts_with("/content/"), "no file lies outside");
    }
    return true;
  }
};

/// Parsed, broken into lines and drawn.
class RichText final : public Target {
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds{R"(<color=#4bc022>Find <color="#fff8">3</color> ∞</color> well-worn)",
                                   "<sprite=\"Coin_small\">\r\n<sprite=\"x\" name=\"Icon-video\"> 50"};
    // Flattening turns the nested tables into one object of paths and plain values, so a single
    // loop finds the strings at any depth.
    for (const std::string& table : BuiltDocuments({"resources/Tables"}, 3))
      for (const Json rows = Json::parse(table).flatten(); const Json& value : rows)
        if (value.is_string()) seeds.push_back(value);
    return seeds;
  }

  bool Feed(std::string_view text) override {
    for (const engine::RichCharacter& character : engine::ParseRichText(text))
      Require(character.code <= 0x10FFFF, "every character is a code point");
    _label.SetText(std::string(text));
    Require(_label.PlainText().size() <= text.size(), "a text does not grow by losing its tags");
    // Texts with an odd number of bytes are drawn without their last character and the others in
    // full, so both ways of drawing are tried.
    _label.SetVisibleCharacters(_label.CharacterCount() - static_cast<int>(text.size() % 2));
    // Asking for the batches is what lays out and draws the label. The sum of x and y is finite
    // only if both are, since infinities of opposite sign add up to NaN.
    for (const engine::DrawBatch& batch : _rig.Engine().Draw().Batches())
      for (const engine::Vertex& vertex : batch.vertices)
        Require(std::isfinite(vertex.position.x + vertex.position.y), "every corner has a place");
    // The rig outlives the text, so its log is emptied or the errors of one text would be held
    // against the next.
    _rig.log.warnings.clear();
    return std::exchange(_rig.log.errors, {}).empty();
  }

  bool ReadsJson() const override { return false; }

  // Must stay above `_label`, a reference to a component of a node that this rig spawns.
  support::EngineRig _rig;
  engine::Text& _label = _rig.Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Label",
      "rect": {"size": [300, 200]}, "components": {"Text": {"MinSize": 20, "Outline": "#000000"}}}]})")
                             .Find("Label")
                             ->RequireComponent<engine::Text>();
};

class TimeReply final : public Target {
  // The last two lie near the ends of the calendar: the second is the first instant of year 1, the
  // third a day in December 9999.
  std::vector<std::string> Seeds() override {
    return {R"({"timestamp":1700000000.5})", R"({"timestamp": -62135596800 })", R"({"timestamp":2.534e11})"};
  }

  bool Feed(std::string_view text) override {
    core::DateTime time;
    try {
      // The handler below catches every standard exception, so the Require calls have to come
      // after it or their errors would be swallowed.
      time = core::UnixTimeStampToDateTime(text);
    } catch (const std::exception&) {
      return false;
    }
    Require(time >= core::kMinDateTime && time <= core::kMaxDateTime, "the time is a DateTime");
    // Strictly later, so a time that is itself midnight must lead to the next one.
    Require(core::NextLocalMidnight(time) > time, "midnight is still to come");
    core::FormatLocalTime(time);
    return true;
  }

  bool ReadsJson() const override { return false; }
};

// Gives all targets the same function type, as the map needs. Their overrides may be private,
// because callers reach them through Target.
template <class T>
std::unique_ptr<Target> Make() {
  return std::make_unique<T>();
}

}  // namespace

// The map holds functions and not targets, so looking at the names starts no game. One is made
// only when its entry is called.
const std::map<std::string, std::unique_ptr<Target> (*)()>& Targets() {
  static const std::map<std::string, std::unique_ptr<Target> (*)()> targets{
      {"saved_document", Make<SavedDocument>},
      {"resumed_game", Make<ResumedGame>},
      {"tables", Make<Tables>},
      {"templates", Make<Templates>},
      {"catalog", Make<Catalog>},
      {"rich_text", Make<RichText>},
      {"time_reply", Make<TimeReply>},
  };
  return targets;
}

}  // namespace fuzz
