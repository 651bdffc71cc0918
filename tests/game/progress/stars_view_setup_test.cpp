/*
 * Runs the stars behaviour of a started game against a recording view. The fixture starts the
 * game, and the tests then hand the view to the behaviour, which turns points or amounts into star
 * values and percentage labels. Fillings run as tasks on the engine's frames, so a test must
 * advance the rig before it sees any progress.
 */
#include "game/progress/stars_view_setup.h"

#include <fmt/format.h>

#include "game/progress/progress_fixture.h"
#include "game/rewards/stars_view.h"
#include "support/runtime/started.h"

namespace game::progress {
namespace {

// Keeps the last star values and appends every label. The -1 cannot come from a real fill, so it
// shows that a setter was not called.
struct StarsRecord final : rewards::IStarsView, runtime::Trackable {
  void SetStars(float value) override { stars = value; }
  void SetStarsAsWholeNumbers(int value) override { whole = value; }
  void SetPercentageValueForStar(int star, float value) override {
    labels += fmt::format("{}:{:.2f} ", star, value);
  }

  float stars = -1;
  int whole = -1;
  std::string labels;
};

class Stars : public ProgressFixture {
 protected:
  Stars() { Start(); }
  IStarsViewSetupBehaviour& Behaviour() { return rig.Get<IStarsViewSetupBehaviour>(); }
  // The result owns the running filling, so the caller has to keep it for as long as the filling
  // should go on.
  support::Started<> Fill(float from, float to, runtime::CancellationToken token = {}) {
    return {rig.Project().Tasks(), Behaviour().PlayStarsFilling(view, from, to, std::move(token))};
  }

  StarsRecord view;
};

TEST_F(Stars, ASeasonShowsWhatItsPointsAreWorth) {
  Progress().GetOrUnlockSeasonUserModel("Farm").AddPoints(300);
  Behaviour().SetStars(view, "Farm");
  Behaviour().SetStarsAsWholeNumbers(view, "Farm");
  EXPECT_FLOAT_EQ(view.stars, 2.5f);
  EXPECT_EQ(view.whole, 2);

  // Labels count stars from 0: 2.3 is star 2 at 0.30, while a full 5 is star 4 at 1.00, not a
  // sixth star at 0.
  Behaviour().SetStarsWithAmountImmediately(view, 2.3f);
  Behaviour().SetStarsWithAmountImmediately(view, 5);
  EXPECT_EQ(view.labels, "2:0.30 4:1.00 ");
}

TEST_F(Stars, FillOneAfterAnother) {
  const struct {
    float from, to;
    std::string labels;
    double seconds;
  } cases[] = {
      {1.5f, 3.25f, "1:1.00 2:1.00 3:0.25 ", 2.15},
      {4.6f, 5, "4:1.00 ", 0.45},
      {2, 2, "", 0},
      {3, 1, "", 0},
  };
  // From 1.5 to 3.25 the stars 1 and 2 are completed and star 3 ends at a quarter, with one label
  // for each. Where `to` is not above `from`, nothing is called and the view keeps its -1.
  for (const auto& [from, to, labels, seconds] : cases) {
    view.stars = -1;
    view.labels.clear();
    const double start = rig.Engine().Clock().Time();
    const auto filling = Fill(from, to);
    for (int frame = 0; frame < 300 && !filling.IsDone(); ++frame) rig.Frames();
    EXPECT_NEAR(rig.Engine().Clock().Time() - start, seconds, 0.06) << from;
    EXPECT_EQ(view.labels, labels);
    EXPECT_FLOAT_EQ(view.stars, from < to ? to : -1);
  }
}

TEST_F(Stars, AFillingThatIsCancelledOrLosesItsOwnerLeavesTheViewAlone) {
  for (const bool byToken : {true, false}) {
    runtime::CancellationTokenSource source;
    {
      const auto filling = Fill(1, 3, source.Token());
      rig.Seconds(0.3);
      // Cancelling ends the task at once and without an error. In the other pass it is still
      // running when the block ends and `filling` is destroyed.
      if (byToken) source.Cancel();
      EXPECT_EQ(filling.IsDone(), byToken);
      EXPECT_FALSE(filling.Error());
    }
    const float stoppedAt = view.stars;
    rig.Seconds(2);
    EXPECT_NEAR(stoppedAt, 1.4f, 0.1f);
    EXPECT_EQ(view.stars, stoppedAt);
    // At about 1.4 the first star is not yet full, so no label is due.
    EXPECT_EQ(view.labels, "");
  }
}

}  // namespace
}  // namespace game::progress
