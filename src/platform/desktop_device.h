#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ports/device.h"

namespace platform {

class DesktopDevice final : public engine::IDevice {
 public:
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
  engine::OperatingSystem System() const override { return engine::OperatingSystem::Desktop; }
  /// Follows the kind of pointer last used, so that a laptop with a touch screen can pinch.
  bool HasMouse() const override { return _hasMouse; }
  void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
  /// Hands a web or mail address to `xdg-open`, without a shell, and refuses anything else.
  void OpenUrl(const std::string& url) override;

  void SetHasMouse(bool hasMouse) { _hasMouse = hasMouse; }
  /// 0 or less is no limit.
  int TargetFrameRate() const { return _targetFrameRate; }
  /// Collects the programs started by `OpenUrl` that have ended, and logs their failures. Never blocks.
  void CollectOpeners();

 private:
  bool _hasMouse = true;
  int _targetFrameRate = 60;
  std::vector<pid_t> _openers;
};

}  // namespace platform
