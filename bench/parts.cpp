// The steps that entering the busiest episode is made of.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "build_paths.h"
#include "engine/engine.h"
#include "engine/headless/headless_ports.h"
#include "engine/scene/node_copier.h"
#include "platform/pixel_file.h"
#include "runtime/json.h"

namespace {

using namespace engine;

constexpr const char* kEpisode = "templates/episodes/Spring_8_s";
constexpr const char* kPage = "atlases/clover_farm.pixels";

// Builds a fresh headless engine over the built content before a benchmark runs and drops it
// afterwards, both outside the timed loop.
class Loading : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    AppSettings settings;
    settings.contentDir = kBuiltContentDir;
    app::RegisterComponents(_engine.emplace(_ports.Get(), settings).Components());
  }
  void TearDown(benchmark::State&) override { _engine.reset(); }

 protected:
  ContentStore& Content() { return _engine->Content(); }

 private:
  // The engine is built from these ports, so they are declared first and destroyed last.
  HeadlessPorts _ports;
  std::optional<Engine> _engine;
};

// The callback throws the bands away, which leaves the opening of the file and its decoding as the
// measured work.
BENCHMARK_F(Loading, DecodeAtlasPage)(benchmark::State& state) {
  for (auto _ : state) platform::PixelFile(Content().PathOf(kPage)).Decode([](const platform::PixelBand&) {});
}

BENCHMARK_F(Loading, ParseEpisodeJson)(benchmark::State& state) {
  // Read ahead of the loop, so that the figure holds parsing without file access.
  const std::string text = Content().ReadFile(std::string(kEpisode) + ".json");
  for (auto _ : state) benchmark::DoNotOptimize(runtime::JsonDocument(text, kEpisode));
}

BENCHMARK_F(Loading, ReadEpisodeTemplate)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Content().LoadTemplate(kEpisode));
}

BENCHMARK_F(Loading, CopyEpisodeNodes)(benchmark::State& state) {
  // Loaded once, untimed, and held here so that the template stays alive while its root is copied.
  const TemplatePtr episode = Content().LoadTemplate(kEpisode);
  for (auto _ : state) benchmark::DoNotOptimize(NodeCopier::Copy(episode->Root()));
}

}  // namespace

BENCHMARK_MAIN();
