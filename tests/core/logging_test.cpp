/*
 * Follows lines from a logger with a category to the engine's log. The logger is installed before
 * the engine starts, writes at three levels, and is used once more after the engine has quit, when
 * its line must be dropped.
 */
#include <gmock/gmock.h>

#include "core/logging/logger.h"
#include "support/engine/engine_rig.h"

namespace core {
namespace {

using testing::ElementsAre;

// Nested so that the test can show that the label is the inner name alone.
struct Shop {
  struct Till : ILoggerCategory {};
};

TEST(Logging, LinesCarryTheirCategoryUntilTheGameHasQuit) {
  support::EngineRig rig;
  // Written before the start, which has to remove it.
  const auto oldLog = rig.folder.Write("data/log.txt", "from an earlier version");
  rig.Project().Install<LoggerInstaller>();
  BindLogger<Shop::Till>(rig.Project());
  rig.Engine().Start();
  EXPECT_FALSE(std::filesystem::exists(oldLog));

  const Logger<Shop::Till> logger = rig.Get<Logger<Shop::Till>>();
  // The braces have to come out unchanged: the text is a message and not a format.
  logger.Log("open {0}");
  logger.LogWarning("low");
  logger.LogError("empty");
  rig.Engine().Quit();
  logger.LogError("too late");
  EXPECT_THAT(rig.log.debug, ElementsAre("[Till] open {0}"));
  EXPECT_THAT(rig.log.warnings, ElementsAre("[Till] low"));
  EXPECT_THAT(rig.log.errors, ElementsAre("[Till] empty"));
}

}  // namespace
}  // namespace core
