#include <gtest/gtest.h>

#include "build_paths.h"
#include "content/checks.h"

namespace content_check {
namespace {

void ExpectNone(const Faults& faults) {
  for (const std::string& fault : faults.lines) ADD_FAILURE() << "content/" << fault;
}

class ShippedContent : public testing::Test {
 protected:
  GameContent content{kBuiltContentDir};
};

TEST_F(ShippedContent, Loads) { ExpectNone(CheckCatalog(content)); }

TEST_F(ShippedContent, NamesOnlyWhatExists) { ExpectNone(CheckReferences(content)); }

TEST_F(ShippedContent, PaysForTheSeasonsTheStarsAndTheCollections) { ExpectNone(CheckProgression(content)); }

TEST_F(ShippedContent, HidesEveryItemFairly) {
  std::vector<PlayerView> views = CommonViews();
  EpisodeCheck check(content, views);
  const std::vector<std::string> addresses = content.EpisodeAddresses();
  ASSERT_FALSE(addresses.empty());
  for (const std::string& address : addresses) ExpectNone(check.Run(address));
}

}  // namespace
}  // namespace content_check
