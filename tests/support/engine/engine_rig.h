#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless/headless_ports.h"
#include "engine/scene/instantiator.h"
#include "support/runtime/log_capture.h"
#include "support/temp_folder.h"

namespace support {

/// A real engine on headless ports, stepped 60 times a second. Its content is the built content with
/// the test's own files laid over it.
class EngineRig {
 public:
  struct Options {
    /// The folders are filled in when left empty.
    engine::AppSettings settings;
    engine::IPreferences* preferences = nullptr;
    engine::IHttpClient* http = nullptr;
  };

  EngineRig() : EngineRig(Options()) {}
  explicit EngineRig(Options options);

  engine::Engine& Engine() { return *_engine; }
  runtime::Container& Project() { return _engine->Project(); }
  /// From the active scene's container, or the project's.
  template <class T>
  T& Get() {
    return _engine->Scenes().ActiveContainer().Resolve<T>();
  }
  /// Quits, and makes a fresh engine on the same ports and folders.
  void Restart();

  /// Adds or replaces a file of the content, such as "resources/Tables/SeasonConfig.json".
  void WriteContent(const std::string& file, const std::string& text);
  engine::TemplatePtr ReadTemplate(const std::string& json);
  engine::Node& Spawn(const std::string& json, engine::Node* parent = nullptr);
  void LoadScene(const std::string& json, const std::function<void(runtime::Container&)>& install = {});

  void Frames(int count = 1);
  void Seconds(double seconds);

  /// Screen points, y up. Each step takes a frame.
  void Press(engine::Vec2 point, int pointer = engine::Input::kMouse);
  void Move(engine::Vec2 point, int pointer = engine::Input::kMouse);
  void Release(engine::Vec2 point, int pointer = engine::Input::kMouse);
  void Tap(engine::Vec2 point);
  /// The middle of its rectangle or collider, else its origin.
  engine::Vec2 ScreenPointOf(const engine::Node& node);
  void Tap(const engine::Node& node) { Tap(ScreenPointOf(node)); }

  LogCapture log;
  TempFolder folder;
  engine::HeadlessPorts ports;

 private:
  Options _options;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace support
