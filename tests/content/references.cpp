/*
 * Follows the references in the shipped content and reports those that lead nowhere. CheckCatalog
 * loads the catalog entries one by one, while CheckReferences goes through the table rows and asks
 * for the rows, assets, preloaded names and episodes that they mention. Within ReferenceCheck,
 * CheckRows sets the current place and calls the Check overload for the row's type, and the Need
 * methods add faults at that place. The episodes asked for on the way are remembered, and Run
 * compares them at the end with those that exist.
 */
#include <algorithm>
#include <exception>
#include <set>

#include "content/checks.h"
#include "engine/delivery/entry_loading.h"
#include "game/collections/collections.h"
#include "game/dialogues/dialogue_tables.h"
#include "game/economy/user_data.h"
#include "game/lobby/season_areas.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/progress/episode_address.h"
#include "game/sound/audio_clips.h"

namespace content_check {
namespace {

using namespace engine;
using namespace game;
using enum ResourceType;

// Made for a single run: the faults are moved out at its end, and the played episodes gather over
// all its steps.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(GameContent& content) : _content(content) {}

  Faults Run() {
    CheckRows<progress::SeasonConfig>();
    CheckRows<progress::NarrativeEpisodeConfig>();
    CheckRows<dialogues::DialogConfig>();
    CheckRows<dialogues::PhraseData>();
    CheckRows<collections::CollectionConfig>();
    CheckRows<collections::CollectionItemConfig>();
    CheckRows<economy::ValuablesInitialSheetData>();
    CheckSoundEffects();
    // Has to follow the season and story rows, whose checks fill the set of played episodes.
    // Before them each episode would look unused.
    for (const std::string& address : _content.EpisodeAddresses())
      if (!_played.contains(address))
        _faults.Add(PlaceOfEpisode(address), "no pool counts it and the story skips it");
    return std::move(_faults);
  }

 private:
  // Overload resolution picks the Check for the row type, so a new table needs an overload of its
  // own and a line in Run.
  template <class Row>
  void CheckRows() {
    for (const Row* row : _content.Table<Row>().Data()) {
      // Set before the check, because the Need methods read it to say where a fault lies.
      _place = PlaceOf(*row);
      try {
        // An exception ends the checks of this row and becomes one fault; the loop goes on with
        // the next row.
        Check(*row);
      } catch (const std::exception& error) {
        _faults.Add(_place, "{}", error.what());
      }
    }
  }

  /// Those that the game plays; it passes over a missing one in silence.
  void CheckSoundEffects() {
    using Name = sound::AudioClipName;
    for (const std::string_view name : {Name::RightTap, Name::ButtonClick, Name::Win}) {
      // These names come from the code and not from a table row, so the place is put together from
      // the clip's name.
      _place = {fmt::format("sounds/effects/{}.score", name), "labels"};
      NeedPreloaded("Sounds", std::string(name), AudioClip);
    }
  }

  // Besides its own assets, a season must have a spot on the map and two pools that are not empty.
  // Going through the pools also marks their episodes as played.
  void Check(const progress::SeasonConfig& season) {
    for (const rewards::RewardList& list : season.StandardRewardsDependingOnStars) NeedRewards(list);
    NeedPreloaded("Lobby", "Clouds_" + season.ID, ObjectTemplate);
    // The address is built by the game's own function from the settings of a standard episode, so
    // the check follows any change in how music is named.
    NeedAsset(flow::MusicAddress(flow::EpisodeSettingsStandard{season.ID}), AudioClip);
    if (!lobby::LobbySeasonAreasSchemesProvider(_content.Store()).AllSeasonsSchemes().contains(season.ID))
      _faults.Add(_place, "it has no place on the map");
    for (const bool isUnique : {false, true}) {
      const auto pool = _content.Pool(season.ID, isUnique);
      if (pool.empty()) _faults.Add(_place, "its {} pool is empty", isUnique ? "unique" : "standard");
      for (const auto& episode : pool)
        NeedEpisode(_content.Get<progress::IEpisodeAddressProvider>().Address(episode));
    }
  }

  void Check(const progress::NarrativeEpisodeConfig& episode) {
    NeedRow<progress::SeasonConfig>(episode.SeasonEpisode.SeasonID);
    NeedEpisode(_content.StoryAddress(episode.ID));
    // An empty name means that the episode has no dialogue at that point, which is allowed.
    for (const std::string& dialogue : {episode.DialogueStart, episode.DialogueFinish})
      if (!dialogue.empty()) NeedRow<dialogues::DialogConfig>(dialogue);
    NeedText<progress::NarrativeTaskConfig>(episode.NarrativeTaskLocalization);
    NeedAsset("Tasks/" + episode.NarrativeTaskLocalization + ".ogg", AudioClip);
    NeedPreloaded("Lobby", episode.CharacterID + "_item", Sprite);
    NeedRewards(episode.Rewards());
  }

  void Check(const dialogues::DialogConfig& dialogue) {
    for (const std::string& phrase : dialogue.Phrases) NeedRow<dialogues::PhraseData>(phrase);
  }

  void Check(const dialogues::PhraseData& phrase) {
    NeedText<dialogues::PhrasesTextsData>(phrase.LocalizationKey);
    NeedAsset("Phrases/" + phrase.ID + ".ogg", AudioClip);
    // The character ID serves as the address of two assets told apart by type: this template and
    // the sprite sheet below.
    if (!_content.LoadTemplate(phrase.CharacterID)->Root().Find("FaceMain"))
      _faults.Add(_place, "the template \"{}\" has no node FaceMain", phrase.CharacterID);

    const CatalogEntry* sheet = NeedAsset(phrase.CharacterID, SpriteSheet);
    // The missing sheet is already reported by NeedAsset, and without its entry there is no file
    // to look for faces in.
    if (!sheet) return;
    // The sprite's name is Face and the name of the emotion together: an emotion named Calm would
    // need FaceCalm.
    const std::string face = fmt::format("Face{}", runtime::NameOf(phrase.Emotion));
    // The sheet is asked for by its file name without folders and extension, so "a/b.json" would
    // give "b".
    const auto faces = _content.Store().LoadSheet(std::filesystem::path(sheet->file).stem());
    if (std::ranges::none_of(faces->sprites, [&](const SpritePtr& sprite) { return sprite->name == face; }))
      _faults.Add(_place, "the sheet \"{}\" has no {}", phrase.CharacterID, face);
  }

  void Check(const collections::CollectionConfig& collection) {
    NeedRow<collections::CollectionItemConfig>(collection.ItemMain);
    for (const std::string& item : collection.Items) NeedRow<collections::CollectionItemConfig>(item);
    if (collection.Rewards().empty()) _faults.Add(_place, "completing it gives nothing");
    NeedRewards(collection.Rewards());
  }

  void Check(const collections::CollectionItemConfig& item) {
    if (item.Localization.empty()) _faults.Add(_place, "it has no name");
    NeedPreloaded("Common", item.ID, Sprite);
  }

  void Check(const economy::ValuablesInitialSheetData& valuables) { NeedRewards(valuables.Rewards()); }

  // Adds a fault and returns null when the row is missing, so a caller that uses the result must
  // test it first.
  template <class Row>
  const Row* NeedRow(const std::string& id) {
    const Row* row = _content.Table<Row>().TryGetValue(id);
    if (!row) _faults.Add(_place, "{} has no row \"{}\"", runtime::TypeId::Of<Row>().Name(), id);
    return row;
  }

  template <class Row>
  void NeedText(const std::string& id) {
    // A missing row gives one fault, at the place of the row that refers to it. An empty text is
    // reported at the text's own row, where it has to be filled in.
    if (const Row* row = NeedRow<Row>(id); row && row->Text.empty())
      _faults.Add(PlaceOf(*row), "its text is empty");
  }

  // The type is part of the search, as one address can belong to assets of different types. Null
  // is returned after the fault is added.
  const CatalogEntry* NeedAsset(const std::string& address, ResourceType type) {
    const CatalogEntry* entry = _content.Find(address, type);
    if (!entry) _faults.Add(_place, "nothing has the address \"{}\"", address);
    return entry;
  }

  // Stricter than NeedAsset: the asset must come with the given label, so it is not enough that it
  // exists somewhere in the catalog.
  void NeedPreloaded(const std::string& label, const std::string& name, ResourceType type) {
    if (!_content.Preloads(label, name, type))
      _faults.Add(_place, "the label {} brings no \"{}\"", label, name);
  }

  void NeedEpisode(const std::string& address) {
    NeedAsset(address, ObjectTemplate);
    // Remembered even if the asset is missing. An episode used by both the story and a pool is
    // kept once.
    _played.insert(address);
  }

  // Collection items are the rewards looked up here, by their ID; rewards of other kinds are
  // passed over.
  void NeedRewards(const rewards::RewardList& list) {
    for (const rewards::RewardPtr& reward : list)
      if (const auto* item = rewards::As<rewards::RewardCollectionItem>(reward))
        NeedRow<collections::CollectionItemConfig>(item->ItemId);
  }

  // Not owned; the content must outlive the check.
  GameContent& _content;
  Faults _faults;
  /// Of the row being checked.
  Place _place;
  // Addresses from the story and from both pools of the seasons.
  std::set<std::string> _played;
};

}  // namespace

Faults CheckCatalog(GameContent& content) {
  Faults faults;
  // An atlas is read anew once its last user is gone, and neighbours in the catalog tend to share one.
  AssetPtr previous;
  for (const CatalogEntry* entry : content.Entries()) {
    const Place place{entry->file, entry->location.PrimaryKey};
    try {
      // The assignment lets go of the old asset after the new one has loaded, so an atlas that
      // both use keeps a user in between. If loading throws, the old asset stays and the loop goes
      // on.
      previous = LoadEntry(content.Store(), *entry, AssetClass::Of<Asset>());
    } catch (const std::exception& error) {
      faults.Add(place, "{}", error.what());
    }
  }
  return faults;
}

Faults CheckReferences(GameContent& content) { return ReferenceCheck(content).Run(); }

}  // namespace content_check
