/*
 * Tests which windows the lobby, game and journey loaders preload. The first test checks the
 * selection by owner and context on the parsed rules alone; the second writes the same rules as
 * content and asks the asset service what is held after preloads and a release.
 */
#include "runtime/json.h"
#include "windows/window_loaders.h"
#include "windows/windows_test.h"

using namespace testing;

namespace windows {
namespace {

// The owner may be a number or a name: the 5 of Both is selected for Lobby and for Game alike.
constexpr const char* kRules = R"({"_windowsRules": [
  {"windowName": "Both", "windowSceneOwner": 5, "windowGameSceneContext": "Classic"},
  {"windowName": "Shared", "windowSceneOwner": "All", "windowGameSceneContext": "All"},
  {"windowName": "NoContext", "windowSceneOwner": "Game"},
  {"windowName": "Trip", "windowSceneOwner": "Journey", "windowGameSceneContext": "All"}]})";

TEST(WindowRules, SelectByOwnerAndContext) {
  const auto rules = runtime::FromJson<WindowsRulesStaticData>(kRules, "rules");
  const WindowsAddressesProvider addresses(rules);
  // Owner All is matched as a value of its own, so Shared does not turn up for Lobby or Game.
  EXPECT_THAT(addresses.GetWindowsAddressesFor(WindowSceneOwner::All), ElementsAre("Shared"));
  EXPECT_THAT(addresses.GetWindowsAddressesFor(WindowSceneOwner::Lobby), ElementsAre("Both"));
  EXPECT_THAT(addresses.GetWindowsAddressesFor(WindowSceneOwner::Game), ElementsAre("Both", "NoContext"));
  // Trip has context All but belongs to Journey, and NoContext names no context, so both stay out.
  EXPECT_THAT(addresses.GetWindowsAddressesForGameMode(WindowGameSceneContext::All),
              ElementsAre("Both", "Shared"));
}

using WindowLoaders = WindowsTest;

TEST_F(WindowLoaders, EachHoldsItsOwnSelection) {
  const std::vector<std::string> names{"Both", "Shared", "NoContext", "Trip"};
  for (const std::string& name : names) content.AddTemplate(name, "{}");
  WriteContent("resources/UIManagement/WindowsRulesStaticData.json", kRules);
  Start();
  // Runs a preload for half a second and returns the names whose templates are held by then,
  // whichever loader holds them.
  const auto loadedAfter = [&](runtime::Task<> preload) {
    Project().Tasks().Start(std::move(preload));
    Seconds(0.5);
    std::vector<std::string> loaded = names;
    std::erase_if(loaded,
                  [&](const std::string& name) { return !Assets().HasAsset<engine::Template>(name); });
    return loaded;
  };

  EXPECT_THAT(loadedAfter(Get<ILobbyWindowsLoader>().Preload()), ElementsAre("Both"));
  EXPECT_THAT(loadedAfter(Get<IGameWindowsLoader>().Preload()), ElementsAre("Both", "Shared"));
  // This lets go of Shared, but Both stays because the lobby loader still holds it.
  Get<IGameWindowsLoader>().Release();
  EXPECT_THAT(loadedAfter(Get<IJourneyWindowsLoader>().Preload()), ElementsAre("Both", "Trip"));
}

}  // namespace
}  // namespace windows
