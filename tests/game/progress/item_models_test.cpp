/*
 * Checks the models behind the items of an episode without any scene: single items, producers that
 * release items one by one, and the EpisodeItemsUserModel that joins both. Most checks subscribe
 * first and then act, because the order in which changes are told is part of what the views rely
 * on.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/progress/items/episode_items_user_model.h"

namespace game::progress {
namespace {

ProducerPtr Producer(const std::string& item, int count, ProducingType type = ProducingType::MoveToPoint) {
  return std::make_shared<ProducerModel>(ProducerConfig("box", item, type, count, UserInteractionType::Click),
                                         0);
}

TEST(SearchedItem, TheMagnetIsKnownByTheTimeTheFindIsToldAndFindsOnlyOnce) {
  SearchedItemModel item("egg", 0);
  std::vector<std::string> told;
  runtime::CompositeDisposable scope;
  // Skip(1) drops the value delivered on subscribing, so only the change to found is recorded.
  item.IsSearchedItemFound().Skip(1).Subscribe(scope, [&] {
    told.emplace_back(item.IsSearchedItemFoundWithBooster().Value() ? "found by magnet" : "found");
  });
  item.ForceFoundWithMagnet().Subscribe(scope, [&] { told.emplace_back("pulled"); });
  // Three attempts must be told as one find. The booster flag is already set when the find is
  // told, otherwise the first entry would be a plain "found".
  item.ForceFind({1, 2});
  item.ForceFind({1, 2});
  item.Find();
  EXPECT_EQ(told, (std::vector<std::string>{"found by magnet", "pulled"}));

  SearchedItemModel tapped("egg", 1);
  tapped.Find();
  // The item was found by hand before, so the magnet may not claim it.
  tapped.ForceFind({});
  EXPECT_FALSE(tapped.IsSearchedItemFoundWithBooster().Value());
}

TEST(Producer, ReleasesInOrderAndLosesItsMarkWithTheLastItem) {
  // With AnimatorTap the count of 5 is ignored and the producer holds one item.
  EXPECT_EQ(Producer("key", 5, ProducingType::AnimatorTap)->TotalCount(), 1);

  const ProducerPtr producer = Producer("key", 2);
  std::vector<std::pair<int, bool>> released;
  std::vector<int> interrupted;
  runtime::CompositeDisposable scope;
  producer->Produced().Subscribe(scope, [&](const ProducedItem& produced) {
    // The mark is read inside the callback: it is already gone when the last item, index 1, is
    // told. The third tap releases nothing.
    released.emplace_back(produced.Index, producer->IsMarked().Value());
  });
  producer->Interrupted().Subscribe(scope, [&](int index) { interrupted.push_back(index); });
  producer->Mark();
  for (int tap = 0; tap < 3; ++tap) producer->Produce();
  EXPECT_EQ(released, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));

  producer->Interrupt(*producer->ItemsInside()[1]);
  // Same ID and index as a real item, yet the answer is -1, so items are matched by identity.
  producer->Interrupt(SearchedItemModel("key", 1));
  EXPECT_EQ(interrupted, (std::vector{1, -1}));
}

TEST(EpisodeItems, TellWhatIsOpenWhatIsInsideAndWhenAllAreFound) {
  const auto egg = std::make_shared<SearchedItemModel>("egg", 0);
  const ProducerPtr producer = Producer("key", 2);
  const EpisodeItemsUserModel items{{egg}, {producer}};
  const ItemInProducerPtr key = producer->ItemsInside()[0];
  producer->Produce();
  // The second key is still inside and is not listed. That is why this list can be empty below
  // while AllItemsFound is still false.
  EXPECT_EQ(items.AllNotFoundSearchedItemsIncludingProduced(), (std::vector<SearchedItemPtr>{egg, key}));
  EXPECT_EQ(items.IsItemInsideProducer(*key), producer);
  EXPECT_EQ(items.IsItemInsideProducer(*egg), nullptr);

  egg->Find();
  key->Find();
  EXPECT_TRUE(items.AllNotFoundSearchedItemsIncludingProduced().empty());
  EXPECT_FALSE(items.AllItemsFound());
  producer->Produce();
  producer->ItemsInside()[1]->Find();
  EXPECT_TRUE(items.AllItemsFound());
}

TEST(EpisodeItems, TheMagnetTakesEarlierItemsFirstAndChoosesAmongProducersByChance) {
  const EpisodeItemsUserModel items{{}, {Producer("a", 3), Producer("b", 2)}};
  // Releases b0, which leaves a0, a1, a2 and b1 inside.
  items.ProducerModels[1]->Produce();
  runtime::Random random(1);
  std::set<std::string> orders;
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::string order;
    for (const ItemInProducerPtr& item : items.NotFoundSearchedItemsNotProduced(3, random))
      order += item->ID() + std::to_string(item->IndexInGroupWithSameID());
    orders.insert(order);
  }
  // Lower indices go first, so a0 leads and a2 never makes it into three. Chance decides only
  // between a1 and b1, and twenty attempts must show both orders.
  EXPECT_EQ(orders, (std::set<std::string>{"a0a1b1", "a0b1a1"}));
  EXPECT_TRUE(items.NotFoundSearchedItemsNotProduced(-1, random).empty());
  // Asking for more than there is gives all four.
  EXPECT_EQ(items.NotFoundSearchedItemsNotProduced(9, random).size(), 4u);
}

}  // namespace
}  // namespace game::progress
