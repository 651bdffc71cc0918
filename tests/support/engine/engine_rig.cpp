/*
 * Runs a real engine on headless ports inside a temporary folder and drives it frame by frame. The
 * constructor settles the folders, links the built content in where no content folder was given,
 * and leaves making the engine to Restart. Input methods hand over one event and then step a
 * frame, so its effects can be checked on return. Ports, folder and options outlast each engine,
 * but references taken from an engine end with it.
 */
#include "support/engine/engine_rig.h"

#include <cmath>
#include <fstream>

#include "build_paths.h"
#include "engine/scene/template_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/box_collider.h"

namespace support {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kStep = 1.0 / 60;

/// Fills `folder` with links to the entries of `original`.
void LinkEntries(const fs::path& original, const fs::path& folder) {
  fs::create_directories(folder);
  // Without built content the folder just stays empty, where the iterator would throw.
  if (!fs::is_directory(original)) return;
  for (const auto& entry : fs::directory_iterator(original))
    fs::create_symlink(entry, folder / entry.path().filename());
}

}  // namespace

EngineRig::EngineRig(Options options) : _options(std::move(options)) {
  AppSettings& settings = _options.settings;
  if (settings.dataDir.empty()) settings.dataDir = folder.Path() / "data";
  fs::create_directories(settings.dataDir);
  if (settings.contentDir.empty()) {
    settings.contentDir = folder.Path() / "content";
    LinkEntries(kBuiltContentDir, settings.contentDir);
  }
  Restart();
}

void EngineRig::Restart() {
  // The old engine quits before its successor is constructed, so what it writes on quitting is
  // there for the new one to read.
  if (_engine) _engine->Quit();
  _engine =
      std::make_unique<engine::Engine>(ports.Get(_options.preferences, _options.http), _options.settings);
}

void EngineRig::WriteContent(const std::string& file, const std::string& text) {
  // Linked folders on the way become real ones, so that the built content is never written to.
  fs::path path = _options.settings.contentDir;
  // For "resources/Tables/A.json", a linked "resources" becomes a real folder of links, then
  // "Tables" does, and at last the link of the file itself is removed, so that the write below
  // creates a new file.
  for (const fs::path& part : fs::path(file)) {
    path /= part;
    if (!fs::is_symlink(path)) continue;
    const fs::path original = fs::read_symlink(path);
    // Removes the link and not its target. It must go first, because a real folder of the same
    // name takes its place.
    fs::remove(path);
    if (fs::is_directory(original)) LinkEntries(original, path);
  }
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TemplatePtr EngineRig::ReadTemplate(const std::string& json) {
  const auto made = std::make_shared<Template>();
  made->root = TemplateReader(_engine->Content()).Read(json, "Fixture");
  made->name = made->root->Name();
  return made;
}

Node& EngineRig::Spawn(const std::string& json, Node* parent) {
  return Get<Instantiator>().Instantiate(ReadTemplate(json), parent);
}

void EngineRig::LoadScene(const std::string& json, const std::function<void(runtime::Container&)>& install) {
  _engine->Scenes().ReplaceScene(TemplateReader(_engine->Content()).Read(json, "Fixture"), install);
}

void EngineRig::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    ports.device.Advance(kStep);
    _engine->Step(kStep);
  }
}

// Rounds to the nearest frame: 0.5 gives 30 frames, 0.01 gives one, and 0.008 gives none.
void EngineRig::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }

void EngineRig::Press(Vec2 point, int pointer) {
  // Callers count y upwards while the input takes the flipped point, so each pointer method
  // converts here.
  _engine->GetInput().Press(pointer, _engine->GetScreen().Flip(point));
  Frames();
}

void EngineRig::Move(Vec2 point, int pointer) {
  _engine->GetInput().Move(pointer, _engine->GetScreen().Flip(point));
  Frames();
}

void EngineRig::Release(Vec2 point, int pointer) {
  _engine->GetInput().Release(pointer, _engine->GetScreen().Flip(point));
  Frames();
}

// Takes two frames, so the engine sees the press and the release in separate steps.
void EngineRig::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

Vec2 EngineRig::ScreenPointOf(const Node& node) {
  // Brings the rectangles up to date first, as nodes may have changed since the last frame.
  _engine->UpdateLayout();
  Vec2 world = node.Position();
  if (const auto* collider = node.GetComponent<BoxCollider>()) world = collider->WorldBounds().Center();
  // Later assignments win: a rectangle beats a collider, and a collider beats the origin.
  if (node.FindRect()) world = node.Rect().WorldBounds().Center();
  return _engine->WorldToScreen(node).value().Point(world);
}

}  // namespace support
