#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app_settings.h"
#include "game/analytics/analytics_service.h"

namespace game::analytics {

/// Appends each event as a line of JSON to "analytics.jsonl" in the player's folder, and sends nothing
/// anywhere. A full file becomes "analytics.1.jsonl", replacing the one before. An event that cannot be
/// written is dropped, with one warning a run.
class AnalyticsJournal final : public IAnalyticsService {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024UL;

  explicit AnalyticsJournal(const engine::AppSettings& settings);

  void GameStart() override;
  void MissionStarted(const MissionEventArgs& mission) override;
  void MissionCompleted(const MissionEventArgs& mission) override;

 private:
  void Record(std::string_view event, const std::optional<MissionEventArgs>& mission);
  void Append(std::string line) const;

  std::filesystem::path _file;
  std::filesystem::path _olderFile;
  bool _hasWarned = false;
};

}  // namespace game::analytics
