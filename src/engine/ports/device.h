#pragma once

#include <chrono>
#include <string>

namespace engine {

enum class OperatingSystem { Desktop, Android, IOS };

class IDevice {
 public:
  virtual ~IDevice() = default;
  /// The device's wall clock.
  virtual std::chrono::system_clock::time_point Now() const = 0;
  virtual OperatingSystem System() const = 0;
  virtual bool HasMouse() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  /// A failure is logged.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
