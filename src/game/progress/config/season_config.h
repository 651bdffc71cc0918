#pragma once

#include <string>
#include <vector>

#include "core/tables/sheet_data_provider.h"
#include "game/rewards/reward.h"

namespace game::progress {

struct SeasonConstants {
  static constexpr int StarsMin = 0;
  static constexpr int StarsMax = 5;
};

/// The part of a season's row that names it and rates it.
struct ISeasonConfig : core::SheetData {
  /// The title, as it is shown.
  std::string LocalizationKey;
  /// The season's total points at which each star is reached, ascending.
  std::vector<float> StarsPoints;
};

struct SeasonConfig : ISeasonConfig {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"Seasons"};

  /// From 0 to 5: the whole stars, and as the fraction the way towards the next.
  float CalculateStarFloatValue(int points) const;
  int StarForPoints(int points) const;
  /// Stars count from 1.
  float PointsNeededToIncreaseStar(int starNumber) const;
  /// Throws unless there is one threshold for each star.
  void Validate() const;

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("LocalizationKey", LocalizationKey);
    member("DefaultLocationKey", DefaultLocationKey);
    member("UniqueLocationKey", UniqueLocationKey);
    member("StarsPoints", StarsPoints);
    member("StandardRewardsDependingOnStars", StandardRewardsDependingOnStars);
    member("UnlockPrice", UnlockPrice);
  }

  /// The names of the two locations, as they are shown.
  std::string DefaultLocationKey;
  std::string UniqueLocationKey;
  /// By the whole stars that the season had when the episode was launched.
  std::vector<rewards::RewardList> StandardRewardsDependingOnStars;
  rewards::RewardPtr UnlockPrice;
};

class ISeasonConfigsProvider {
 public:
  virtual ~ISeasonConfigsProvider() = default;
  /// Throws when the table has no such season.
  virtual const SeasonConfig& GetConfig(const std::string& seasonId) const = 0;
  /// The season that a new player has.
  virtual const SeasonConfig& First() const = 0;
};

class SeasonConfigsProvider final : public ISeasonConfigsProvider {
 public:
  /// Validates every row.
  explicit SeasonConfigsProvider(const core::ISheetDataProvider<SeasonConfig>& table);

  const SeasonConfig& GetConfig(const std::string& seasonId) const override;
  const SeasonConfig& First() const override;

 private:
  const core::ISheetDataProvider<SeasonConfig>& _table;
};

}  // namespace game::progress
