/*
 * Runs the content checks on the built content directory and turns each fault into a test failure.
 * The checks return their faults as lines of text, which ExpectNone reports one by one. The
 * fixture opens the content anew for each test, so nothing loaded by one test is carried into
 * another.
 */
#include <gtest/gtest.h>

#include "build_paths.h"
#include "content/checks.h"
#include "windows/window.h"

namespace content_check {
namespace {

// ADD_FAILURE does not stop the test, so a single run lists all the faults.
void ExpectNone(const Faults& faults) {
  for (const std::string& fault : faults.lines) ADD_FAILURE() << "content/" << fault;
}

class ShippedContent : public testing::Test {
 protected:
  GameContent content{kBuiltContentDir};
};

TEST_F(ShippedContent, Loads) { ExpectNone(CheckCatalog(content)); }

TEST_F(ShippedContent, NamesOnlyWhatExists) { ExpectNone(CheckReferences(content)); }

TEST_F(ShippedContent, HasATemplateForEveryWindowClass) {
  // The classes come from the component registry, so a window registered later is tested without a
  // change here. The assertion keeps an empty registry from passing unnoticed.
  const auto classes = content.Store().Components().GetDerivedTypes<windows::BaseWindow>();
  ASSERT_FALSE(classes.empty());
  for (const std::string_view name : classes)
    EXPECT_TRUE(content.Find(std::string(name), engine::ResourceType::ObjectTemplate)) << name;
}

TEST_F(ShippedContent, PaysForTheSeasonsTheStarsAndTheCollections) { ExpectNone(CheckProgression(content)); }

TEST_F(ShippedContent, HidesEveryItemFairly) {
  std::vector<PlayerView> views = CommonViews();
  // The views and the check are made once and serve all episodes.
  EpisodeCheck check(content, views);
  const std::vector<std::string> addresses = content.EpisodeAddresses();
  ASSERT_FALSE(addresses.empty());
  for (const std::string& address : addresses) ExpectNone(check.Run(address));
}

}  // namespace
}  // namespace content_check
