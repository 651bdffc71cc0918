/*
 * Plans and runs the steps that make sound clips. PlanSounds lists one step per score file and one
 * per table of spoken lines; nothing is rendered until a step's function is called. BuildScore
 * reads a written score, while BuildVoices has Say compose one from a row's text, character and
 * emotion. Both end in AddClip, which renders and encodes the score and records the clip in the
 * step's Products.
 */
#include "content/sound/sound_steps.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/base/error.h"
#include "content/base/json.h"
#include "content/sound/ogg.h"
#include "content/sound/score_reader.h"
#include "content/sound/speech.h"

namespace content {
namespace {

constexpr const char* kCode = "sound";
constexpr const char* kVoicesFile = "sounds/voices.json";

/// A table whose rows are spoken, each by its "CharacterID".
struct Script {
  const char* folder;  ///< Of the clips' addresses.
  const char* lines;
  const char* texts;
  const char* textKey;  ///< The member of a line that names its text.
  bool namedByText;     ///< Otherwise a clip is named by the line's own key.
};

// A phrase's clip is named by its row, so two rows with the same text still get a clip each.
constexpr Script kPhrases{"Phrases", "resources/Tables/PhraseData.json",
                          "resources/Tables/PhrasesTextsData.json", "LocalizationKey", false};
// A task's clip is named by its text key, so rows that share a key share the clip, in the voice of
// the first row.
constexpr Script kTasks{"Tasks", "resources/Tables/NarrativeEpisodeConfig.json",
                        "resources/Tables/NarrativeTaskConfig.json", "NarrativeTaskLocalization", true};

void AddClip(Products& products, Entry entry, const sound::Score& score) {
  // Checked before the rendering, which a repeated clip would otherwise go through again.
  if (products.files.contains(entry.file)) return;  // Episodes may share a task line.
  entry.type = AssetType::AudioClip;
  entry.labels = score.labels;
  products.files[entry.file] = sound::EncodeOgg(sound::Perform(score));
  // Moved last, because the lines above still need entry.file.
  products.entries.push_back(std::move(entry));
}

Products BuildScore(const SourceTree& sources, const std::string& path) {
  // "sounds/door.score" gives the address "door" and the file "sounds/door.ogg".
  const std::string name = std::filesystem::path(path).stem();
  Products products;
  AddClip(products, {.address = name, .name = name, .file = fmt::format("sounds/{}.ogg", name)},
          sound::ReadScore(sources.Read(path)));
  return products;
}

/// The member `key` of `table`, or an error that says which `table` lacks it.
const Json& RowOf(const Json& table, const std::string& key, const std::string& tableName) {
  const auto row = table.find(key);
  if (row == table.end()) throw std::runtime_error(fmt::format("{} has no \"{}\"", tableName, key));
  return *row;
}

sound::Score Say(const std::string& text, const Json& line, const Json& voices) {
  const Json& voice = RowOf(voices.at("Voices"), line.at("CharacterID").get<std::string>(),
                            fmt::format("the Voices of {}", kVoicesFile));
  // A line without an "Emotion" is spoken in the "Neutral" mood, which the voices file must then
  // have. A missing "CharacterID" has no such fallback and throws.
  const Json& mood = RowOf(voices.at("Moods"), line.value("Emotion", "Neutral"),
                           fmt::format("the Moods of {}", kVoicesFile));
  // The values fill Voice and Mood by position, so their order must follow the members of those
  // structs.
  return sound::Speak(text, {voice.at("Pitch"), voice.at("Throat"), voice.at("Pace"), voice.at("Quaver")},
                      {mood.at("Lift"), mood.at("Range"), mood.at("Slope"), mood.at("Pace")});
}

Products BuildVoices(const SourceTree& sources, const Script& script) {
  const Json voices = sources.ReadJson(kVoicesFile);
  const Json lines = sources.ReadJson(script.lines);
  const Json texts = sources.ReadJson(script.texts);
  Products products;
  for (const auto& line : lines.at("sheetData").items()) {
    // Puts the table and the row in the context of whatever fails inside.
    Within(fmt::format("{}: the voice of row \"{}\"", script.lines, line.key()), [&] {
      const std::string key = line.value().at(script.textKey);
      const std::string name = script.namedByText ? key : line.key();
      // Row "K1" of the phrases gets the address "Phrases/K1.ogg" and the file
      // "sounds/Phrases/K1.ogg".
      const std::string address = fmt::format("{}/{}.ogg", script.folder, name);
      AddClip(products, {.address = address, .name = name, .file = "sounds/" + address},
              Say(RowOf(texts.at("sheetData"), key, script.texts).at("Text"), line.value(), voices));
    });
  }
  return products;
}

}  // namespace

std::vector<Step> PlanSounds(const Workshop& workshop) {
  const SourceTree& sources = workshop.sources;
  std::vector<Step> steps;
  // The function runs later, so it holds its own copy of the path, but only a reference to the
  // sources, which must outlive the steps.
  for (const std::string& path : sources.List("sounds", ".score"))
    steps.push_back({path, kCode, {path}, [&sources, path] { return BuildScore(sources, path); }});
  for (const Script& script : {kPhrases, kTasks}) {
    // A source tree without this table simply gets no step for it.
    if (!sources.Has(script.lines)) continue;
    steps.push_back({fmt::format("voices of {}", script.lines),
                     kCode,
                     {kVoicesFile, script.lines, script.texts},
                     [&sources, script] { return BuildVoices(sources, script); }});
  }
  return steps;
}

}  // namespace content
