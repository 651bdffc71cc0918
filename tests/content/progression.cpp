/*
 * Adds up what the content tables pay and ask, to see whether a player can keep up with the game.
 * CheckProgression runs four passes over the tables: coins for the second season, coins from one
 * season to the next, points for five stars, and the items of the collections. The passes share no
 * state but the fault list, so a fault in one does not keep the next from running. Rewards are
 * added in the order of the rows, so moving a row can change the result.
 */
#include <algorithm>
#include <set>

#include "content/checks.h"
#include "game/collections/collections.h"
#include "game/economy/user_data.h"
#include "game/episode/points/multiplier_model.h"
#include "game/episode/points/points_facade.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/progress/episode_address.h"
#include "game/progress/items/episode_items_config.h"

namespace content_check {
namespace {

using namespace game;
using progress::NarrativeEpisodeConfig;
using progress::SeasonConfig;
using rewards::As;

/// The episodes on which the tutorials of buying a season and of the collections count.
constexpr const char* kFirstInSecondSeason = "3";
constexpr const char* kCompletesFirstCollection = "10";

// Used as a factor on the pay of one standard episode: at 50 coins an episode, the next season may
// cost up to 300.
constexpr int kMostEpisodesToAffordSeason = 6;
// Both limits are themselves allowed, since only a value below the one or above the other is a
// fault.
constexpr int kFewestEpisodesToFiveStars = 15;
constexpr int kMostEpisodesToFiveStars = 25;
/// Of a player who keeps a streak going for some finds and loses it on others.
constexpr float kUsualMultiplier = episode::EpisodePointsMultiplierModel::MaxValue / 2.f;

// Rewards of other kinds are passed over, so a list without currency gives 0, as an empty one
// does.
int CoinsIn(const rewards::RewardList& list) {
  int coins = 0;
  for (const rewards::RewardPtr& reward : list)
    if (const auto* currency = As<rewards::RewardCurrency>(reward)) coins += currency->Value;
  return coins;
}

// The price is a single reward, wrapped in a list so that it is counted just as earnings are. A
// price that is no currency counts as 0.
int PriceOf(const SeasonConfig& season) { return CoinsIn({season.UnlockPrice}); }

// Adds to the caller's set and clears nothing, so that calls for several lists gather in one set.
// An item given twice is there once.
void AddCollectionItems(const rewards::RewardList& list, std::set<std::string>& items) {
  for (const rewards::RewardPtr& reward : list)
    if (const auto* item = As<rewards::RewardCollectionItem>(reward)) items.insert(item->ItemId);
}

// A producer stands for as many items as its TotalCount, any other holder for one: two plain
// holders and a producer of 5 make 7.
int ItemsIn(const engine::Node& episode) {
  int items = 0;
  for (const auto& holder : progress::EpisodeItemsConfig(episode).AllItemHolderConfigs()) {
    const auto* producer = std::get_if<progress::ProducerConfig>(&holder);
    items += producer ? producer->TotalCount : 1;
  }
  return items;
}

// Compares the price of the season in the second row with the coins that a player has on reaching
// its first story episode. Standard episodes are left out, so the story alone must bring enough.
void CheckSecondSeason(GameContent& content, Faults& faults) {
  const auto& story = content.Table<NarrativeEpisodeConfig>();
  const SeasonConfig& second = *content.Table<SeasonConfig>().Data().at(1);
  const NarrativeEpisodeConfig& opening = story.GetValue(kFirstInSecondSeason);
  if (opening.SeasonEpisode.SeasonID != second.ID)
    faults.Add(PlaceOf(opening), "it must lie in the second season, {}", second.ID);

  // The sum starts with the coins that a new player owns, taken from the first row of the table.
  int coins = CoinsIn(content.Table<economy::ValuablesInitialSheetData>().Data().at(0)->Rewards());
  for (const NarrativeEpisodeConfig* episode : story.Data()) {
    // Leaves before the opening episode's own rewards are added, since the season must be paid for
    // before they can be earned. With 100 coins at the start and two earlier episodes of 50 each,
    // a price of 200 still passes and 201 does not.
    if (episode->ID == opening.ID) break;
    coins += CoinsIn(episode->Rewards());
  }
  if (coins < PriceOf(second))
    faults.Add(PlaceOf(second), "it costs {} coins, but a new player arrives with {}", PriceOf(second),
               coins);
}

void CheckCoins(GameContent& content, Faults& faults) {
  int earnings = 0;
  for (const SeasonConfig* season : content.Table<SeasonConfig>().Data()) {
    // The earnings still belong to the season in the row before. They are 0 for the first season,
    // whose price is therefore not tested, and also after a season without pay, which has got its
    // own fault below.
    if (earnings > 0 && PriceOf(*season) > earnings * kMostEpisodesToAffordSeason)
      faults.Add(PlaceOf(*season), "it costs more than {} standard episodes of the season before pay",
                 kMostEpisodesToAffordSeason);

    const auto& lists = season->StandardRewardsDependingOnStars;
    if (lists.empty() || std::ranges::any_of(lists, [](const auto& list) { return CoinsIn(list) <= 0; }))
      faults.Add(PlaceOf(*season), "a standard episode must pay coins at any number of stars");
    // Must come after the price check, which needs the previous value. The first of the lists
    // stands for the pay of the whole season.
    earnings = lists.empty() ? 0 : CoinsIn(lists.front());
  }
}

void CheckStars(GameContent& content, Faults& faults) {
  for (const SeasonConfig* season : content.Table<SeasonConfig>().Data()) {
    // The pool of standard episodes; true would give the unique ones.
    const auto pool = content.Pool(season->ID, false);
    int items = 0;
    for (const auto& settings : pool)
      items += ItemsIn(
          content.LoadTemplate(content.Get<progress::IEpisodeAddressProvider>().Address(settings))->Root());
    // The average over the pool, made in floating point so that the fraction is kept: 45 items in
    // 2 episodes count as 22.5 items each, times the score of an item and the usual multiplier.
    const float pointsPerEpisode = static_cast<float>(items * episode::IEpisodePointsFacade::ItemScore) *
                                   kUsualMultiplier / static_cast<float>(pool.size());
    // The last threshold is taken as that of five stars. At 30000 points and 1500 an episode it
    // takes 20 episodes, which lies within the limits.
    const float episodes = season->StarsPoints.back() / pointsPerEpisode;
    if (episodes < kFewestEpisodesToFiveStars || episodes > kMostEpisodesToFiveStars)
      faults.Add(PlaceOf(*season), "five stars take {:.1f} episodes of {:.0f} points, not {} to {}", episodes,
                 pointsPerEpisode, kFewestEpisodesToFiveStars, kMostEpisodesToFiveStars);
  }
}

// The set of given items only grows, and it is looked at twice: in the middle of the story for the
// first collection, and at the end for all collections.
void CheckCollections(GameContent& content, Faults& faults) {
  const auto& collections = content.Table<collections::CollectionConfig>().Data();
  std::set<std::string> given;
  // Holds the set by reference, so each call judges by the items gathered up to that moment.
  const auto needAllGiven = [&](const collections::CollectionConfig& collection, const std::string& when) {
    for (const std::string& item : collection.Items)
      if (!given.contains(item)) faults.Add(PlaceOf(collection), "nothing gives \"{}\" {}", item, when);
  };

  for (const NarrativeEpisodeConfig* episode : content.Table<NarrativeEpisodeConfig>().Data()) {
    // Comes before the comparison of the ID, so that the rewards of the completing episode itself
    // still count for the first collection.
    AddCollectionItems(episode->Rewards(), given);
    if (episode->ID == kCompletesFirstCollection)
      needAllGiven(*collections.at(0), fmt::format("by the end of episode {}", episode->ID));
  }
  // Added after the story loop on purpose: an item that comes from standard episodes does not help
  // to complete the first collection by the set episode, but it does count for the whole game.
  for (const SeasonConfig* season : content.Table<SeasonConfig>().Data())
    for (const auto& list : season->StandardRewardsDependingOnStars) AddCollectionItems(list, given);
  for (const auto* collection : collections) needAllGiven(*collection, "in the whole game");
}

}  // namespace

Faults CheckProgression(GameContent& content) {
  Faults faults;
  CheckSecondSeason(content, faults);
  CheckCoins(content, faults);
  CheckStars(content, faults);
  CheckCollections(content, faults);
  return faults;
}

}  // namespace content_check
