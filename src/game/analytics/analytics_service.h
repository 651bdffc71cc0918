#pragma once

#include <string>

namespace game::analytics {

/// To analytics an episode is a mission.
struct MissionEventArgs {
  void Describe(auto& member) {
    member("MissionType", MissionType);
    member("MissionName", MissionName);
    member("MissionID", MissionID);
    member("MissionAttempt", MissionAttempt);
  }

  std::string MissionType;
  std::string MissionName;
  std::string MissionID;
  int MissionAttempt = 1;
};

/// Where analytics events end up. Nothing is read back, and no call throws.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void GameStart() = 0;
  virtual void MissionStarted(const MissionEventArgs& mission) = 0;
  virtual void MissionCompleted(const MissionEventArgs& mission) = 0;
};

}  // namespace game::analytics
