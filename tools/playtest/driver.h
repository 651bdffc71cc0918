#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/headless/headless_ports.h"
#include "platform/launch_options.h"
#include "platform/temporary_folder.h"
#include "playtest/game_probes.h"
#include "playtest/inspection.h"

namespace playtest {

struct DriverOptions {
  /// Without a data folder, a temporary one that lasts as long as the driver.
  platform::LaunchOptions launch;
  /// A phone: no mouse.
  bool touch = false;
  uint64_t seed = 1;
  /// Where the device's clock starts; a fixed day when not given.
  std::optional<std::chrono::system_clock::time_point> startTime;
  /// Is given each new engine, with the game's components registered.
  std::function<void(engine::Engine&)> start = app::StartGame;
  /// For the benchmarks, which play at a real window: other ports than the driver's own, and another way to
  /// run a frame.
  std::optional<engine::Ports> ports;
  std::function<void(engine::Engine&)> step;
};

/// Plays the real game on its real content and data folder, without a window and on a virtual clock.
/// Points are the picture's pixels, from the top left. Once the game has failed, stepping it throws.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Starts the game, and throws where the real program would refuse to.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Quits as closing the window does, and frees the data folder.
  void Quit();
  /// Quits, and starts again on the same data folder.
  void Restart();

  /// One frame of another length than the usual.
  void Frame(double seconds);
  void Frames(int count = 1);
  void Wait(double seconds);
  /// Runs frames until `done`, which is asked first. False when the seconds were not enough.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double maxSeconds = 30);

  /// One frame each. Without `touch`, finger 0 is the mouse.
  void Press(engine::Vec2 point, int finger = 0);
  void Move(engine::Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void Wheel(float axis);
  void Back();
  void SetFocus(bool focused);

  void Tap(engine::Vec2 point);
  /// Throws when no tap can reach it.
  void Tap(engine::Node& node);
  /// Rests before it lets go, so that nothing coasts on.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  /// Two fingers, side by side around `centre`, go from one distance apart to another.
  void Pinch(engine::Vec2 centre, float fromDistance, float toDistance, int frames = 10);

  std::vector<FoundNode> Find(std::string_view className) { return FindNodes(GetEngine(), className); }
  std::vector<VisibleText> Texts() { return VisibleTexts(GetEngine()); }
  GameState State();
  /// Everything logged as an error so far, over all restarts.
  const std::vector<std::string>& Errors() const { return _errors; }
  /// Writes a PNG.
  void Shot(const std::filesystem::path& file);

  /// These three throw after `Quit`. `Get` looks in the active scene's container, then in the project's.
  engine::Engine& GetEngine();
  template <class T>
  T& Get() {
    return GetEngine().Scenes().ActiveContainer().Resolve<T>();
  }
  engine::IPreferences& Preferences() { return Get<engine::IPreferences>(); }

  engine::ManualDevice& Device() { return _device; }
  engine::RecordingAudio& Audio() { return _audio; }
  engine::TextureFiles& Textures() { return _textures; }
  const std::filesystem::path& DataDir() const { return _options.launch.dataDir; }

 private:
  struct Run;

  void Launch();
  int PointerOf(int finger) const;

  DriverOptions _options;
  std::optional<platform::TemporaryFolder> _temporaryData;
  std::vector<std::string> _errors;
  runtime::Subscription _listening;
  engine::ManualDevice _device;
  engine::TextureFiles _textures;
  engine::RecordingAudio _audio;
  size_t _soundsReported = 0;
  std::map<int, engine::Vec2> _fingerPoints;
  std::unique_ptr<Run> _run;
};

}  // namespace playtest
