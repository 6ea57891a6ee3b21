/*
 * Picks the purchase offer a player may see and pushes its dialog. ShowValidPromos tries the
 * seasonal offer first, then the first-buyer path, which ends in the personalised dialog if a
 * product id is found and in the standard one otherwise.
 */
#include "economy/promo_manager.h"

#include "economy/new_player_offer_dialog.h"
#include "economy/predictive_purchase.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/player_suspension_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"

engine::Event<>& PromoManager::OnPromoTimeReset() {
  static engine::Event<> event;
  return event;
}

void PromoManager::ShowValidPromos() {
  // Counted before the version check, so refused requests count too.
  ++showRequests_;
  if (!EngineConfig::IsValidAppVersion()) return;
  if (IsSeasonalPromoActive())
    ShowSeasonalPromo();
  else
    ShowFirstTimeBuyerPromoIfNonPayer();
}

bool PromoManager::IsSeasonalPromoActive() {
  return AppConstants::FeatureEnabled::SeasonalPromoEnabled() && FederatedUserSystem::GetUser().IsPayer() &&
         RemoteConfigManager::GetBool(std::string(AppConstants::RemoteConfig::SeasonalOffer::Active), false) &&
         !engine::StoredSettings::HasKey(AppConstants::SettingsKeys::SeasonalPromo());
}

void PromoManager::ShowSeasonalPromo() { DialogSystem::Push<SeasonalPromoDialog>(DialogSystem::OpenMethod::Stack); }

void PromoManager::ShowFirstTimeBuyerPromoIfNonPayer() {
  const bool personalised = PredictivePurchaseManager::CheckPredictiveOfferDialog().has_value();
  // Having paid rules out the standard offer only; a suspension rules out both.
  if ((!personalised && FederatedUserSystem::GetUser().IsPayer()) || PlayerSuspensionManager::IsSuspended(true)) return;
  const std::optional<double> left = OfferDeal::SecondsLeft();
  // A deal that ran out blocks the offer just for the day it began; with an older one or none, the
  // offer may open.
  if (left && *left < 1.0 && OfferDeal::ActivatedToday()) return;
  ShowFirstTimeBuyerPromo();
}

void PromoManager::ShowFirstTimeBuyerPromo() {
  if (const std::optional<std::string> id = PredictivePurchaseManager::CheckPredictiveOfferDialog())
    OpenPredictiveDialog(*id);
  else
    OpenOldDialog();
}

void PromoManager::OpenOldDialog() { DialogSystem::Push<NewPlayerOfferDialog>(DialogSystem::OpenMethod::Queue); }

void PromoManager::OpenPredictiveDialog(const std::string& productId) {
  // The id is captured by value because a queued dialog may be set up after this call has
  // returned.
  DialogSystem::Push<PredictivePlayerOfferDialog>(
      DialogSystem::OpenMethod::Queue, [productId](PredictivePlayerOfferDialog& dialog) { dialog.id = productId; });
}
