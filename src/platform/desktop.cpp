#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/http_client.h"
#include "platform/preferences_file.h"

namespace platform {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kNapMs = 250;

/// Keeps frames on a beat, with vsync or without.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the previous one.
  double AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
      const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
      // A slightly late frame is made up for; a stall is not.
      _due = std::max(_due + period, Clock::now() - period);
      std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_previous, now)).count();
  }

 private:
  Clock::time_point _previous = Clock::now();
  Clock::time_point _due;
};

}  // namespace

Desktop::Desktop(const AppSettings& settings, std::optional<glm::ivec2> windowSize)
    : _folder(settings.dataDir),
      _window(settings.productName, windowSize, _device),
      _preferences(OpenPreferences(_folder.PreferencesFile())),
      _http(MakeHttpClient()),
      _speakers(OpenSpeakers()),
      _notifier(MakeDesktopNotifier(settings.productName)),
      _reminders(_folder.RemindersFile(), _device, _notifier.get()) {}

Ports Desktop::GetPorts() {
  return {_device, *_preferences, *_http, _window.Textures(), *_speakers, _reminders};
}

void Desktop::Run(Engine& engine) {
  FramePacer pacer;
  while (!_window.IsClosed() && !engine.Failure()) {
    const double elapsed = pacer.AwaitFrame(_device.TargetFrameRate());
    _window.ReadEvents(engine);
    engine.Step(elapsed);
    DoChores();
    if (_window.IsMinimised()) {
      SleepWhileMinimised(engine);
    } else {
      _window.Draw(engine.Draw());
      _window.Present();
    }
  }
}

void Desktop::SleepWhileMinimised(Engine& engine) {
  engine.SetFocus(false);
  _speakers->SetSuspended(true);
  while (_window.IsMinimised() && !_window.IsClosed()) {
    _window.WaitForEvent(kNapMs);
    _window.ReadEvents(engine);
    DoChores();
  }
  if (_window.IsClosed()) return;
  _speakers->SetSuspended(false);
  engine.SetFocus(true);
}

void Desktop::DoChores() {
  _reminders.ShowDue();
  _device.CollectOpeners();
}

}  // namespace platform
