/*
 * Fills an engine with a sample scene: hundreds of sprites under one camera and a small HUD under
 * another. The scene starts as fixed JSON, gets its props added in code, and is then read like any
 * other template. Afterwards the "Count" button is wired to a number kept in the preferences,
 * which the label shows. The engine is started first, as the scene and the services are taken from
 * it.
 */
#include "support/platform/sample_scene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/template_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "runtime/json.h"
#include "runtime/random.h"

namespace support {
namespace {

using namespace engine;
using runtime::Json;

constexpr int kProps = 600;
constexpr const char* kAtlas = "clover_farm";

// "Props" must stay the first child, since the sprites are added by index. "Covered" shares the
// anchor and position of the larger "Panel" and lies wholly within its area, and "Unseen" sits in
// a group with zero alpha.
constexpr const char* kScene = R"({"children": [
  {"name": "Props", "children": []},
  {"name": "Camera", "components": {"Camera": {"Size": 16, "Layers": ["Default"], "Background": "#8CC152"}}},
  {"name": "HudCamera", "components": {"Camera": {"Size": 7, "Depth": 1, "Layers": ["UI"]}}},
  {"name": "Hud", "layer": "UI", "components": {"Canvas": {"Camera": "HudCamera", "DrawLayer": "HUD"}}, "children": [
    {"name": "Covered", "rect": {"anchor": [0.5, 1], "position": [0, -200], "size": [200, 140]},
     "components": {"Image": {"Sprite": "ui/button_red"}, "Button": {}}},
    {"name": "Panel", "rect": {"anchor": [0.5, 1], "position": [0, -200], "size": [700, 260]},
     "components": {"Image": {"Sprite": "ui/panel_plain", "Type": "Sliced"}}, "children": [
      {"name": "Label", "rect": {"anchor": "stretch"}, "components": {"Text": {"Size": 96, "Color": "#5B3A1E"}}}]},
    {"name": "Faded", "rect": {}, "components": {"CanvasGroup": {"Alpha": 0}}, "children": [
      {"name": "Unseen", "rect": {}, "components": {"Text": {"Text": "Faded out"}}}]},
    {"name": "Count", "rect": {"anchor": [0.5, 0], "position": [-200, 200], "size": [480, 160]},
     "components": {"Image": {"Sprite": "ui/button_green", "Type": "Sliced"}, "Button": {}}, "children": [
      {"name": "Caption", "rect": {"anchor": "stretch"}, "components": {"Text": {"Text": "Count", "Size": 64}}}]}]}]})";

Json SceneWithProps(ContentStore& content) {
  const auto sheet = content.LoadSheet(kAtlas);
  // The fixed seed gives the same positions and rotations on each run.
  runtime::Random random(1);
  Json scene = Json::parse(kScene);
  for (int i = 0; i < kProps; ++i) {
    // Goes round the atlas until all props have a sprite: with 100 sprites, props 0, 100 and 200
    // would share the first. The sheet must not be empty, or the remainder would divide by zero.
    const std::string& name = sheet->sprites[i % sheet->sprites.size()]->name;
    scene["children"][0]["children"].push_back(
        {{"name", name},
         {"position", {random.Between(-9, 9), random.Between(-16, 16)}},
         {"rotation", random.Between(-15, 15)},
         {"components", {{"SpriteRenderer", {{"Sprite", fmt::format("{}/{}", kAtlas, name)}}}}}});
  }
  return scene;
}

}  // namespace

void StartSampleScene(Engine& engine) {
  engine.Start();
  engine.Scenes().ReplaceScene(
      TemplateReader(engine.Content()).Read(SceneWithProps(engine.Content()).dump(), "scenes/Sample"));

  auto& preferences = engine.Project().Resolve<IPreferences>();
  auto& label = engine.Scenes().Root().Find("Label")->RequireComponent<Text>();
  auto& button = engine.Scenes().Root().Find("Count")->RequireComponent<Button>();
  // A count that was never stored reads as 0.
  const auto taps = [&preferences] { return preferences.GetInt("Taps").value_or(0); };
  const auto show = [&label, taps] { label.SetText(fmt::format("Taps: <color=#9E2622>{}</color>", taps())); };
  // Shows the stored count before the first tap, as the template's label has no text.
  show();
  // `taps` and `show` are captured by value because they are locals of a function that returns.
  // The engine, preferences and label are held by reference and must still exist when the button
  // is tapped.
  button.OnClick().Subscribe(button.Scope(), [&engine, &preferences, taps, show] {
    preferences.SetInt("Taps", taps() + 1);
    engine.Project().Resolve<IAudioOutput>().PlayOneShot(
        engine.Content().LoadAudio("sounds/tap.ogg", "tap")->sound, 1);
    // Comes after `SetInt`, because `show` reads the count back from the preferences.
    show();
  });
}

}  // namespace support
