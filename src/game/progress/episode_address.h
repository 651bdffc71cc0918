/*
 * Declares the two steps from episode settings to a template's address: finding the scene's number
 * within its pool, then formatting it with the season and the kind of episode. The address
 * provider takes the number from the interface of the first step, so other rules that need the
 * same number can share it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/flow/episode_settings.h"
#include "game/progress/config/standard_episodes_count.h"

namespace game::progress {

struct EpisodeAddressTemplate {
  // Season "A" and number 3 give "A_3_n".
  static std::string NarrativeEpisodeTemplate(std::string_view season, int episodeContentNumber);
  // Season "A" and number 3 give "A_3_u" for the unique pool and "A_3_s" for the standard one.
  static std::string StandardEpisodeTemplate(std::string_view season, int episodeContentNumber,
                                             bool fromUnique);
};

class IContentEpisodeNumberProvider {
 public:
  virtual ~IContentEpisodeNumberProvider() = default;
  /// Which of its pool's scenes the episode plays, from 1, round and round. None for an empty pool.
  virtual std::optional<int> TryGetContentNumberForStandard(
      const flow::EpisodeSettingsStandard& settings) const = 0;
};

class ContentEpisodeNumberProvider final : public IContentEpisodeNumberProvider {
 public:
  explicit ContentEpisodeNumberProvider(const IStandardEpisodesCountProvider& counts) : _counts(counts) {}
  std::optional<int> TryGetContentNumberForStandard(
      const flow::EpisodeSettingsStandard& settings) const override;

 private:
  // Held by reference, so the counts must outlive this object. They are asked on each call;
  // nothing is cached here.
  const IStandardEpisodesCountProvider& _counts;
};

class IEpisodeAddressProvider {
 public:
  virtual ~IEpisodeAddressProvider() = default;
  /// The address of the episode's template; empty for no episode.
  virtual std::string Address(const flow::IEpisodeSettings& settings) const = 0;
};

class EpisodeAddressProvider final : public IEpisodeAddressProvider {
 public:
  explicit EpisodeAddressProvider(const IContentEpisodeNumberProvider& numbers) : _numbers(numbers) {}
  std::string Address(const flow::IEpisodeSettings& settings) const override;

 private:
  // Must outlive this object too.
  const IContentEpisodeNumberProvider& _numbers;
};

}  // namespace game::progress
