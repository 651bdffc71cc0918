#include <algorithm>

#include "fuzz/target.h"

namespace fuzz {
namespace {

// Fuzzing is not part of the tests. This keeps the targets fit for it: one whose seeds were all refused
// would run for hours and never get past the first check.
TEST(FuzzTargets, AcceptMostOfTheirSeeds) {
  for (const auto& [name, make] : Targets()) {
    const std::unique_ptr<Target> target = make();
    const std::vector<std::string> seeds = target->Seeds();
    const auto accepted = std::ranges::count_if(seeds, [&](const auto& seed) { return target->Feed(seed); });
    EXPECT_GT(accepted, std::ssize(seeds) * 3 / 4) << name;
  }
}

}  // namespace
}  // namespace fuzz
