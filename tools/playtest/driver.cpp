/*
 * Plays the game by handing input to the engine and then running a frame, so that each event has
 * been stepped before the next call. What belongs to one start of the game sits in a `Run`, which
 * `Launch` builds and `Quit` destroys. The device, textures, audio, options and logged errors
 * belong to the driver and outlast a restart. Access to the engine goes through `GetEngine`, so
 * every input call throws once the game has quit.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/data_folder.h"
#include "platform/http_client.h"
#include "platform/preferences_file.h"
#include "platform/reminders.h"
#include "playtest/paced_http.h"
#include "playtest/picture/screenshot.h"
#include "runtime/log.h"

namespace playtest {
namespace {

using namespace engine;
using namespace runtime;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kRestingFrames = 10;

// Rounds to the nearest frame: 0.02 seconds are 1.2 frames and give 1, while 0.005 seconds give
// none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond)); }

}  // namespace

/// All that lasts from a start of the game to its quitting.
struct Driver::Run {
  // The argument of `value_or` is evaluated even when the options bring their own ports, so the
  // preferences, the client and the reminders must exist either way.
  Run(Driver& driver, const AppSettings& settings)
      : folder(settings.dataDir),
        preferences(platform::OpenPreferences(folder.PreferencesFile())),
        http(MakePacedHttp(platform::MakeHttpClient(), kFrameSeconds)),
        reminders(folder.RemindersFile(), driver._device, nullptr),
        engine(driver._options.ports.value_or(
                   Ports{driver._device, *preferences, *http, driver._textures, driver._audio, reminders}),
               settings) {}

  platform::DataFolder folder;
  std::unique_ptr<IPreferences> preferences;
  std::unique_ptr<IHttpClient> http;
  platform::Reminders reminders;
  // Stays last: members are built in this order and destroyed in reverse, so the engine goes while
  // the ports it was given still exist.
  Engine engine;
};

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
  // The path goes back into the options, where `Launch` reads it, so a restart finds the same
  // folder.
  if (DataDir().empty()) _options.launch.dataDir = _temporaryData.emplace().Path();
  // Listens before `Launch`, so that errors logged during the start are kept too.
  _listening = ListenToLog([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) _errors.emplace_back(line);
  });
  _device.now = _options.startTime.value_or(_device.now);
  _device.hasMouse = !_options.touch;
  _device.system = _options.touch ? OperatingSystem::Android : OperatingSystem::Desktop;
  Launch();
}

// Defined here because destroying `_run` needs the complete `Run`, which the header only declares.
Driver::~Driver() = default;

// Resolves the settings afresh and gives each start the same seed. The picture's size and the
// components are set before `start` receives the engine. If anything before the assignment to
// `_run` throws after a `Quit`, there is no engine and `GetEngine` throws.
void Driver::Launch() {
  AppSettings settings = platform::ResolveSettings(_options.launch);
  settings.randomSeed = _options.seed;
  _run = std::make_unique<Run>(*this, settings);
  if (_options.launch.size) _run->engine.GetScreen().size = *_options.launch.size;
  app::RegisterComponents(_run->engine.Components());
  _options.start(_run->engine);
}

// The finger points are forgotten so that a later `Release` does not lift a finger that the next
// engine never saw pressed. Quitting twice does no harm.
void Driver::Quit() {
  _run.reset();
  _fingerPoints.clear();
  _audio.PauseMusic();
}

void Driver::Restart() {
  Quit();
  Launch();
}

Engine& Driver::GetEngine() {
  if (!_run) throw std::logic_error("The game has quit");
  return _run->engine;
}

// The clock moves before the step, so the game sees the new time. Failure is checked again
// afterwards, which catches one from this step as well as an older one.
void Driver::Frame(double seconds) {
  Engine& engine = GetEngine();
  if (!engine.Failure()) {
    _device.Advance(seconds);
    // A custom `step` is not told the length of the frame; only the device's clock gets it.
    _options.step ? _options.step(engine) : engine.Step(seconds);
    _run->reminders.ShowDue();
  }
  if (engine.Failure()) throw std::runtime_error(*engine.Failure());
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame(kFrameSeconds);
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

// With 0.05 seconds it runs at most 3 frames and asks `done` up to 4 times, the last time after
// the final frame.
bool Driver::WaitUntil(const std::function<bool()>& done, double maxSeconds) {
  for (int left = FramesIn(maxSeconds); !done(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

int Driver::PointerOf(int finger) const { return finger == 0 && !_options.touch ? Input::kMouse : finger; }

void Driver::Press(Vec2 point, int finger) {
  GetEngine().GetInput().Press(PointerOf(finger), _fingerPoints[finger] = point);
  Frames();
}

void Driver::Move(Vec2 point, int finger) {
  GetEngine().GetInput().Move(PointerOf(finger), _fingerPoints[finger] = point);
  Frames();
}

// Lets go where the finger last was. A finger with no known point sends nothing, but the frame
// still runs.
void Driver::Release(int finger) {
  if (const auto last = _fingerPoints.find(finger); last != _fingerPoints.end())
    GetEngine().GetInput().Release(PointerOf(finger), last->second);
  Frames();
}

void Driver::Wheel(float axis) {
  GetEngine().GetInput().Wheel(axis);
  Frames();
}

void Driver::Back() {
  GetEngine().GetInput().Back();
  Frames();
}

void Driver::SetFocus(bool focused) {
  GetEngine().SetFocus(focused);
  Frames();
}

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Tap(Node& node) {
  const std::optional<Vec2> point = TapPointOf(GetEngine(), node);
  if (!point) throw std::runtime_error("No tap can reach " + node.Path());
  Tap(*point);
}

// The moves start one step along, as the press was already at `from`, and the last lands on `to`.
// By default this takes 22 frames: 1 to press, 10 to move, 10 to rest and 1 to release.
void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i)
    Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Frames(kRestingFrames);
  Release();
}

// Uses fingers 1 and 2, since 0 would be the mouse without `touch`. From 100 to 200 in 10 steps,
// the fifth has the fingers 150 apart, each 75 from the centre.
void Driver::Pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
  constexpr int kLeft = 1;
  constexpr int kRight = 2;
  Vec2 reach(fromDistance / 2, 0);
  Press(centre - reach, kLeft);
  Press(centre + reach, kRight);
  for (int i = 1; i <= frames; ++i) {
    reach.x = glm::mix(fromDistance, toDistance, static_cast<float>(i) / static_cast<float>(frames)) / 2;
    // Goes straight to the input, without a frame, so that both fingers move within the one frame
    // that the next `Move` runs.
    GetEngine().GetInput().Move(kLeft, _fingerPoints[kLeft] = centre - reach);
    Move(centre + reach, kRight);
  }
  Release(kRight);
  Release(kLeft);
}

GameState Driver::State() {
  GameState state;
  ProbeGame(GetEngine(), state);
  state.errors = static_cast<int>(_errors.size());
  const std::vector<std::string>& started = _audio.started;
  // Takes the old count and stores the new one: after 3 reported clips out of 5, those at 3 and 4
  // are new. The minimum keeps the index within the list should it have become shorter.
  const size_t firstNew = std::min(std::exchange(_soundsReported, started.size()), started.size());
  state.sounds.assign(started.begin() + static_cast<ptrdiff_t>(firstNew), started.end());
  return state;
}

void Driver::Shot(const std::filesystem::path& file) { WritePng(TakePicture(GetEngine()), file); }

}  // namespace playtest
