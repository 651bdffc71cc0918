#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "base/measures.h"
#include "engine/scene/instantiator.h"
#include "engine/world/sprite_renderer.h"
#include "game/episode/items/episode_view.h"
#include "runs/frame_cost.h"
#include "runs/machine.h"
#include "runs/runs.h"
#include "support/app/player.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFramesPerLap = 240;

/// Spring_8_s has the most props of all episodes.
support::SavedGame BeforeBusiestEpisode() {
  return {.story = "3", .seasons = {{.id = "Spring", .points = 2000, .stars = 1, .standardEpisode = 8}}};
}

/// A player at the real window, whose frames are run in one of several ways.
class Sitting {
 public:
  enum class Pace {
    /// By the game's own loop, at its frame rate.
    Real,
    /// These two are measured, and a sixtieth of a second each to the game.
    Uncapped,
    Unseen,
  };

  Sitting()
      : player(BeforeBusiestEpisode(),
               {.ports = _machine.GetPorts(), .step = [this](Engine& engine) { RunFrame(engine); }}) {}

  /// Gives the milliseconds from the press on the play button to the first frame that takes touches.
  double EnterEpisode(Pace loadingPace) {
    player.WaitForLobby();
    player.TapOn("StandardEpisodePinView", "Spring");
    player.WaitForWindow("WindowEpisodeStart");
    const Pace before = std::exchange(pace, loadingPace);
    // The loop has not run for a while, and is to find its beat before the clock starts.
    player.Frames(2);
    player.TapInWindow("Play");
    const double released = _lastFrameStart;
    player.WaitForEpisode();
    pace = before;
    return NowMs() - released;
  }

  void ShowFrames(int count) {
    const Pace before = std::exchange(pace, Pace::Uncapped);
    player.Frames(count);
    pace = before;
  }

  void ZoomOut() {
    player.Wheel(-5);
    player.Wait(2);
  }

  /// Drags the field once round a circle, and gives the frames between press and release.
  std::vector<FrameCost> PanOneLap() {
    const Vec2 picture = player.GetEngine().GetScreen().size;
    const auto pointAt = [&](int frame) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / kFramesPerLap;
      return picture * (0.5f + 0.2f * Vec2(std::cos(angle), std::sin(angle)));
    };
    player.Press(pointAt(0));
    frames.clear();
    for (int frame = 1; frame <= kFramesPerLap; ++frame) player.Move(pointAt(frame));
    std::vector<FrameCost> lap = frames;
    player.Release();
    return lap;
  }

  void RequireNoErrors() const {
    if (!player.Errors().empty()) throw std::runtime_error(player.Errors().front());
  }

 private:
  void RunFrame(Engine& engine) {
    _lastFrameStart = NowMs();
    if (pace == Pace::Real) return _machine.GetDesktop().RunFrame(engine);

    platform::Window& window = _machine.GetDesktop().GetWindow();
    FrameCost& cost = frames.emplace_back();
    window.ReadEvents(engine);
    const DrawList& list = MeasureFrame(engine, cost);
    if (pace == Pace::Unseen) return;
    window.Draw(list);
    window.Present();
    cost.wholeMs = NowMs() - _lastFrameStart;
    if (recording.is_open()) _machine.Record(list, recording);
  }

  Machine _machine;
  double _lastFrameStart = 0;

 public:
  Pace pace = Pace::Unseen;
  std::vector<FrameCost> frames;
  /// While it is open, the frames that are seen go into it.
  std::ofstream recording;
  support::Player player;
};

using Pace = Sitting::Pace;

/// The game's own time in the dearest frame around each find.
std::vector<double> MeasureFinds(Sitting& sitting) {
  constexpr size_t kFinds = 15;
  constexpr int kTapFrames = 2;
  constexpr int kFramesAfter = 2;
  std::vector<double> finds;
  while (finds.size() < kFinds) {
    sitting.player.FindItem();
    sitting.player.Frames(kFramesAfter);
    const std::vector<double> own = Column(sitting.frames, &FrameCost::ownMs);
    finds.push_back(*std::max_element(own.end() - kTapFrames - kFramesAfter, own.end()));
  }
  return finds;
}

void MultiplyProps(support::Player& player, int times) {
  Node& field = player.GetEngine().Scenes().Find<game::episode::EpisodeView>()->GetNode();
  auto& maker = player.Get<Instantiator>();
  const std::vector<SpriteRenderer*> props = field.GetComponentsInChildren<SpriteRenderer>();
  for (int round = 1; round < times; ++round) {
    for (const SpriteRenderer* prop : props) {
      Node& copy = maker.CreateNode("Prop", &field);
      copy.SetPosition(prop->GetNode().Position());
      copy.AddComponent<SpriteRenderer>().SetSprite(prop->GetSprite());
    }
  }
}

}  // namespace

void RunEpisode(const std::filesystem::path& recording) {
  Sitting sitting;
  sitting.player.WaitForLobby();
  // Until the renderer has uploaded all that the lobby holds.
  sitting.ShowFrames(20);
  Report("play_ms", sitting.EnterEpisode(Pace::Real));
  sitting.ZoomOut();

  // The first lap grows the draw list to its size.
  sitting.pace = Pace::Uncapped;
  sitting.recording.open(recording, std::ios::binary);
  sitting.PanOneLap();
  sitting.recording.close();
  const std::vector<FrameCost> lap = sitting.PanOneLap();
  Report("frame_ms", Median(Column(lap, &FrameCost::wholeMs)));
  Report("own_ms", Median(Column(lap, &FrameCost::ownMs)));
  Report("draw_calls", std::ranges::max(Column(lap, &FrameCost::drawCalls)));
  Report("panning_allocations", std::ranges::max(Column(lap, &FrameCost::allocations)));

  sitting.pace = Pace::Unseen;
  sitting.player.Wait(2);
  sitting.frames.clear();
  sitting.player.Wait(60);
  Report("idle_allocations", std::ranges::max(Column(sitting.frames, &FrameCost::allocations)));

  sitting.pace = Pace::Uncapped;
  Report("find_ms", Median(MeasureFinds(sitting)));
  Report("peak_mb", PeakResidentMb());
  sitting.RequireNoErrors();
}

void RunCrowd() {
  Sitting sitting;
  sitting.EnterEpisode(Pace::Unseen);
  sitting.ZoomOut();
  const auto ownMs = [&] {
    sitting.PanOneLap();
    return Median(Column(sitting.PanOneLap(), &FrameCost::ownMs));
  };
  const double plain = ownMs();
  Report("own_ms", plain);
  MultiplyProps(sitting.player, 10);
  Report("tenfold_ratio", ownMs() / plain);
  sitting.RequireNoErrors();
}

void RunRoundTrips() {
  constexpr int kTrips = 200;
  constexpr int kSettlingTrips = 10;
  Sitting sitting;
  for (int trip = 1; trip <= kSettlingTrips + kTrips; ++trip) {
    sitting.EnterEpisode(Pace::Unseen);
    sitting.ShowFrames(1);
    if (trip == kSettlingTrips) Report("first_mb", ResidentMb());
    if (trip == kSettlingTrips + kTrips) Report("last_mb", ResidentMb());
    sitting.player.GoBackToLobby();
    sitting.ShowFrames(1);
    sitting.frames.clear();
  }
  sitting.RequireNoErrors();
}

}  // namespace bench
