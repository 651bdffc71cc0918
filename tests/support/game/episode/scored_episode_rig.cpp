/*
 * Builds an episode of apples that can be scored, timed and finished, on top of the plain episode
 * rig. The constructor prepares the project's services, the assets and the saved season; `Begin`
 * then loads the scene with the points, timer, finish and pause installers. The kind of episode
 * sets one number that the address, the settings and the saved season have to share. `Begin` has
 * to come before the taps and the windows, which work on the running scene.
 */
#include "support/game/episode/scored_episode_rig.h"

#include <fmt/format.h>

#include "game/episode/finish/end_windows.h"
#include "game/episode/finish/finish_handler.h"
#include "game/episode/points/points_facade.h"
#include "game/episode/timer/episode_timer.h"
#include "game/episode/timer/gameplay_pause.h"
#include "game/progress/stars_view_setup.h"
#include "game/rewards/components.h"
#include "support/windows/window_services.h"
#include "windows/windows_service.h"

namespace support {

using namespace game;
using namespace game::episode;

namespace {

int NumberOf(ScoredEpisodeRig::Kind kind) { return kind == ScoredEpisodeRig::Kind::Timed ? 5 : 1; }

// Lays the apples out in rows of four, two units apart, with x from -3 to 3. Apple5 has column 1
// and row 1, so it lies at (-1, 2); twelve apples end at y = 4.
std::vector<std::string> Apples(int count) {
  std::vector<std::string> apples;
  for (int i = 0; i < count; ++i)
    apples.push_back(ItemAt("apple", engine::Vec2(i % 4 * 2 - 3, i / 4 * 2), fmt::format("Apple{}", i)));
  return apples;
}

void InstallEnding(EngineRig& rig) {
  rewards::RegisterComponents(rig.Engine().Components());
  InstallWindows(rig);
  InstallRecordedFlow(rig);
  rig.Project().Bind<progress::StarsViewSetupBehaviour, progress::IStarsViewSetupBehaviour>();
  rig.Project().Bind<Ledger, rewards::IRewardReceiver>();
}

}  // namespace

// The base is built before `_settings`, so the address takes its number from `kind`: "Spring_5_s"
// when timed, "Spring_1_s" when not.
ScoredEpisodeRig::ScoredEpisodeRig(Kind kind, int apples)
    : EpisodeRig(Apples(apples), fmt::format("Spring_{}_s", NumberOf(kind)),
                 [this](runtime::Container&) { InstallEnding(*this); }),
      _settings{.SeasonID = "Spring", .EpisodeNumber = NumberOf(kind), .Star = 5} {
  for (const char* name :
       {"ItemPointsView", "EpisodePointsMultiplierView", "EpisodeTimerLauncherView", "ConfettiPS"})
    Load(name);
  Load("MultiplierColorsHolder", assets::AssetType::ConfigAsset);
  LoadGroup("Common", assets::AssetType::Sprite);
  Season().StandardEpisodeUserModel.Number = _settings.EpisodeNumber;
}

void ScoredEpisodeRig::Begin() {
  Play(_settings, [](runtime::Container& scene) {
    scene.Install<PointsInstaller>();
    scene.Install<EpisodeTimerInstaller>();
    scene.Install<EpisodeFinishInstaller>();
    scene.Install<GameplayPauseInstaller>();
  });
  Get<windows::IWindowsService>().SetCanvasCamera(NodeNamed("HudCamera").GetComponent<engine::Camera>());
  // Started as a task and not waited for, so `Begin` returns while the introduction may still be
  // running.
  Get<runtime::TaskScope>().Start(Get<IEpisodeTimer>().TryIntroduceEpisodeTimer(_settings, UserModel()));
}

// `_found` carries on between calls: after `FindApples(2)` the next call taps Apple2. Asking for
// more apples than were placed throws in `NodeNamed`.
void ScoredEpisodeRig::FindApples(int count) {
  while (count-- > 0) TapNode(fmt::format("Apple{}", _found++));
}

void ScoredEpisodeRig::OpenWindow() {
  Get<windows::IWindowsService>().OpenInCurrentLayer<WindowLevelComplete>({});
  SettleWindows(*this);
}

void ScoredEpisodeRig::CloseWindow() {
  Get<windows::IWindowsService>().CloseTopmostWindow();
  SettleWindows(*this);
}

std::vector<std::string> ScoredEpisodeRig::TextsBelow(const engine::Component* view) {
  return view ? ShownTexts(view->GetNode()) : std::vector<std::string>();
}

}  // namespace support
