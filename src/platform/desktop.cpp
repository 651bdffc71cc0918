/*
 * Owns the real ports and drives the engine frame by frame. Each turn waits until the frame is
 * due, reads events, steps the engine, does the chores and then draws, unless the window is
 * minimised, when it stays in a slower loop without steps or drawing.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/http_client.h"
#include "platform/preferences_file.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kNapMs = 250;

}  // namespace

// Members are built in the order of their declaration: the folder's lock comes first, so a second
// copy fails before it opens a window, and the notifier precedes the reminders that point to it.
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
  while (!_window.IsClosed() && !engine.Failure()) RunFrame(engine);
}

void Desktop::RunFrame(Engine& engine) {
  const double elapsed = AwaitFrame();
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

double Desktop::AwaitFrame() {
  if (const int framesPerSecond = _device.TargetFrameRate(); framesPerSecond > 0) {
    // At 60 frames a second a period is about 16.7 ms. After a stall of 2 s the due time becomes
    // 16.7 ms ago, so a couple of frames skip the sleep, not 120.
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A slightly late frame is made up for; a stall is not.
    _frameDue = std::max(_frameDue + period, Clock::now() - period);
    std::this_thread::sleep_until(_frameDue);
  }
  const Clock::time_point now = Clock::now();
  // `exchange` stores this frame's time and yields the previous one. The first frame has none and
  // gets 0 seconds.
  return std::chrono::duration<double>(now - std::exchange(_previousFrame, now).value_or(now)).count();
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
