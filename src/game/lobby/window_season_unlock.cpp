/*
 * Sells one season. Opening builds an offer from the season's price and binds it to the button
 * through a purchase view model. A successful purchase calls back into the window, which records
 * the unlock, requests a save, announces it and closes.
 */
#include "game/lobby/window_season_unlock.h"

#include "core/messages/message_broker.h"
#include "core/user_data/save_trigger.h"
#include "engine/scene/settings.h"
#include "engine/ui/text.h"
#include "game/lobby/messages.h"
#include "game/lobby/season_offer.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "windows/controls/text_views.h"
#include "windows/windows_service.h"

namespace game::lobby {

using namespace economy;
using namespace progress;

void WindowSeasonUnlock::Describe(engine::Settings& setting) {
  PayloadedWindowWithTutorial::Describe(setting);
  setting("Button", Button);
  setting("EpisodeNameText", _episodeNameText);
  setting("GetMoreCoinsInfo", _getMoreCoinsInfo);
  setting("ActiveNarrativeEpisodeSeasonMarker", _narrativeMarker);
}

void WindowSeasonUnlock::OnOpening(const Payload& payload) {
  // Kept because the purchase callback needs the ID after this method has returned.
  _seasonId = payload.SeasonID;
  const SeasonConfig& season = Resolve<ISeasonConfigsProvider>().GetConfig(_seasonId);
  _episodeNameText->SetText(LocationTitleOf(season, /*unique=*/false));

  const rewards::RewardCurrency& price = UnlockPriceOf(season);
  // The reward is a callback, not an item, and it captures `this`, so it must not run once the
  // window is gone.
  const auto offer =
      std::make_shared<PurchaseModel>(PurchasePayment::CreateForCurrency(price, /*trySellMore=*/false),
                                      PurchaseReward::Create([this] { OnSuccessPurchase(); }));
  _purchase = Resolve<PurchaseViewModel::Factory>().Create();
  BindAll(offer, *_purchase, *Button);

  // Worked out once, at opening.
  _getMoreCoinsInfo->SetActive(!_purchase->IsPurchaseAvailable(/*handleFail=*/true));
  _narrativeMarker->SetupCurrentQuestInfo(_seasonId);
}

// The unlock is recorded before the save is requested and the message is sent, so the save
// includes it and listeners find the season already unlocked.
void WindowSeasonUnlock::OnSuccessPurchase() {
  Resolve<core::IUserDataProvider<GameProgressUserModel>>().Data().GetOrUnlockSeasonUserModel(_seasonId);
  Resolve<core::ISaveTriggerProvider>().RequestSave();
  Resolve<core::IMessageBrokerService>().Publish(MessageSeasonUnlocked(_seasonId));
  Windows().CloseTopmostWindow();
}

}  // namespace game::lobby
