#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "engine/app_settings.h"
#include "engine/engine.h"
#include "platform/data_folder.h"
#include "platform/desktop_device.h"
#include "platform/desktop_notifier.h"
#include "platform/reminders.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace platform {

/// Every port for real, and the frame loop that drives an engine on them. It outlives that engine.
class Desktop {
 public:
  /// Throws a sentence for the player when the data folder or the display cannot be had.
  Desktop(const engine::AppSettings& settings, std::optional<glm::ivec2> windowSize);

  engine::Ports GetPorts();
  Window& GetWindow() { return _window; }

  /// Plays until the window is closed or the engine fails, at the frame rate that the game has asked for.
  /// While the window is minimised the game stands still and is silent.
  void Run(engine::Engine& engine);
  /// One turn of `Run`.
  void RunFrame(engine::Engine& engine);

 private:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next frame is due, with vsync or without, and gives the seconds since the previous one.
  double AwaitFrame();
  void SleepWhileMinimised(engine::Engine& engine);
  void DoChores();

  DataFolder _folder;
  DesktopDevice _device;
  Window _window;
  std::unique_ptr<engine::IPreferences> _preferences;
  std::unique_ptr<engine::IHttpClient> _http;
  std::unique_ptr<ISpeakers> _speakers;
  std::unique_ptr<INotifier> _notifier;
  Reminders _reminders;
  std::optional<Clock::time_point> _previousFrame;
  Clock::time_point _frameDue;
};

}  // namespace platform
