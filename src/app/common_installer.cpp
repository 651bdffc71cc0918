/*
 * Binds the game's services into a dependency container. CommonInstaller starts with
 * BootstrapInstaller, which covers game states, scene loading and the loader overlay, then runs
 * the installers of the core services and the game's features, and ends with a few single
 * bindings. SavedContainers tells the user data installer which types make up the save.
 */
#include "app/common_installer.h"

#include "app/preload_lists.h"
#include "app/states/state_provider.h"
#include "assets/content/content_downloader.h"
#include "assets/installer.h"
#include "core/messages/message_broker.h"
#include "core/network/net_checker.h"
#include "core/network/server_time.h"
#include "core/notifications/push_notifications.h"
#include "core/scenes/loader_overlay.h"
#include "core/scenes/scene_loader.h"
#include "core/settings/local_toggle_settings.h"
#include "core/timers/timer_service.h"
#include "core/user_data/one_time_events.h"
#include "core/user_data/user_data_installer.h"
#include "game/analytics/analytics_facade.h"
#include "game/boosters/unlocked_user_model.h"
#include "game/boosters/unlocking.h"
#include "game/collections/collections.h"
#include "game/dialogues/installers.h"
#include "game/economy/installers.h"
#include "game/economy/reward_receiver.h"
#include "game/economy/user_data.h"
#include "game/episode/core_installer.h"
#include "game/progress/installers.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "game/progress/stars_view_setup.h"
#include "game/sound/audio_service.h"
#include "game/tutorials/installers.h"

namespace app {
namespace {

using namespace game;
using runtime::Container;

/// The containers of the saved document, in its order. One that is missing here is dropped from a save.
core::ConverterRules SavedContainers() {
  return core::ConverterRules::For<core::OneTimeEventsUserData, economy::BoostersStorageUserData,
                                   economy::CurrenciesStorageUserData, progress::GameProgressUserData,
                                   collections::CollectionsUserData, boosters::BoostersUnlockedUserData>();
}

}  // namespace

void BootstrapInstaller::InstallBindings(Container& container) {
  // This is core's class of the same name, not a call to itself. The context hands it the game's
  // own state provider.
  container.Install<core::BootstrapInstaller>(
      core::BootstrapInstaller::Context{std::make_shared<GameStateProvider>()});
  // The implementation comes first and the interface second: code that asks for ISceneLoader gets
  // an AssetDeliverySceneLoader.
  container.Bind<core::AssetDeliverySceneLoader, core::ISceneLoader>();
  container.Bind<core::LoaderOverlayService, core::ILoaderOverlayService>();
  // Wraps the state machine instead of binding another, so code that resolves IGameStateMachine
  // goes through the wrapper.
  container.Decorate<core::IGameStateMachine, core::GameStateMachineExitAfterNextEntered>();
}

void CommonInstaller::InstallBindings(Container& container) {
  // Without a namespace this means the installer above, which brings in core's in turn.
  container.Install<BootstrapInstaller>();
  container.Install<core::TimerServicesInstaller>();
  // The argument fixes what a save contains, so a new kind of saved data needs its type in
  // SavedContainers as well as its own installer.
  container.Install<core::UserDataInstaller>(SavedContainers());
  container.Install<assets::ContentDownloaderInstaller>();
  container.Install<assets::AssetsManagementInstaller>();
  container.Install<core::MessageInstaller>();
  container.Install<progress::ItemsInstaller>();
  container.Install<episode::EpisodeCoreInstaller>();
  container.Install<core::LocalSettingsInstaller>();
  container.Install<sound::AudioInstaller>();
  container.Install<dialogues::DialoguesCommonInstaller>();
  container.Install<boosters::BoostersCommonInstaller>();
  container.Install<collections::CollectionsCommonInstaller>();
  container.Install<economy::PurchaseModelsInstaller>();
  container.Install<core::ServerTimeInstaller>();
  container.Install<core::NetworkServicesInstaller>();
  container.Install<economy::ShopInstaller>();
  container.Install<tutorials::TutorialInstaller>();
  container.Install<analytics::AnalyticsInstaller>();
  container.Install<AssetLoadersInstaller>();
  container.Bind<economy::RewardReceiver, rewards::IRewardReceiver>();
  container.Bind<progress::StarsViewSetupBehaviour, progress::IStarsViewSetupBehaviour>();
  // Bound without an interface, so it is known to the container by its own type.
  container.Bind<core::PushNotificationsInitializer>();
}

}  // namespace app
