/*
 * Fills a windowless engine with sprites, moves the camera round a circle for two laps, and
 * reports the median time and the highest allocation count of the second.
 */
#include <cmath>
#include <numbers>

#include "base/measures.h"
#include "build_paths.h"
#include "engine/headless/headless_ports.h"
#include "engine/scene/instantiator.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "runs/frame_cost.h"
#include "runs/runs.h"
#include "runtime/random.h"

namespace bench {

using namespace engine;

void RunSprites() {
  constexpr int kSprites = 1200;
  constexpr int kFramesPerLap = 600;
  constexpr float kViewSize = 20;

  HeadlessPorts ports;
  AppSettings settings;
  settings.contentDir = kBuiltContentDir;
  Engine engine(ports.Get(), settings);
  engine.Start();
  auto& maker = engine.Project().Resolve<Instantiator>();
  auto& camera = maker.CreateNode("Camera").AddComponent<Camera>();
  camera.SetOrthographicSize(kViewSize);

  // All stay in view, and their orders are shuffled, so that neither culling nor sorting has it easy.
  const auto sheet = engine.Content().LoadSheet("clover_farm");
  // The fixed seed gives the same scene in each run, so that figures can be compared.
  runtime::Random random(1);
  for (int i = 0; i < kSprites; ++i) {
    Node& node = maker.CreateNode("Prop");
    node.SetPosition({random.Between(-9, 9), random.Between(-16, 16)});
    auto& renderer = node.AddComponent<SpriteRenderer>();
    // Goes round the sheet in turn: with 50 sprites on it, the prop with i = 120 gets number 20.
    renderer.SetSprite(sheet->sprites[i % sheet->sprites.size()]);
    renderer.SetOrder({DrawLayer::Default, static_cast<int>(random.Between(0, kSprites))});
  }

  // Sized in advance, so that storing a frame's figures never makes the vector grow.
  std::vector<FrameCost> frames(kFramesPerLap);
  // The first lap grows the lists to their size; the second overwrites its figures.
  for (int i = 0; i < 2 * kFramesPerLap; ++i) {
    // Frame 150 of 600 is a quarter turn, which puts the camera at (0, 1).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFramesPerLap;
    camera.GetNode().SetPosition({std::cos(angle), std::sin(angle)});
    MeasureFrame(engine, frames[i % kFramesPerLap]);
  }
  Report("own_ms", Median(Column(frames, &FrameCost::ownMs)));
  // The maximum, because a single allocating frame among 600 has to show.
  Report("allocations", std::ranges::max(Column(frames, &FrameCost::allocations)));
}

}  // namespace bench
