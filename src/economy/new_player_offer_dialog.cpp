/*
 * Runs the timed first-purchase offers, the seasonal offer and the menu button that leads to
 * promos. One deal end in stored settings is shared by the two timed dialogs and the button: a
 * dialog opened without a running deal may store a new end, and the countdowns are worked out from
 * it. For a non-payer a timed dialog then raises AdManager::OfferShown, which the button answers
 * by activating its object. A buy click in a timed dialog is logged, sets the shared
 * NewPlayerOfferClicked flag and closes the dialog.
 */
#include "economy/new_player_offer_dialog.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/ad_manager.h"
#include "economy/iap_store_listener.h"
#include "economy/predictive_purchase.h"
#include "economy/product_catalog.h"
#include "economy/promo_manager.h"
#include "economy/purchase_manager.h"
#include "economy/timer_utils.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/parse_number.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"

using engine::StoredSettings;

namespace {

std::int64_t NowTicks() { return engine::DateTime::UtcNow().Ticks(); }

bool RecordIsPayer() { return FederatedUserSystem::GetUser().IsPayer(); }

std::string CoinsText(const ProductCatalog::Item& product) {
  return engine::Format::Number(PurchaseManager::BaseCoins(product.FirstPayout()->quantity));
}

bool HasCoins(const ProductCatalog::Item& product) {
  return product.FirstPayout() && product.FirstPayout()->quantity != 0.0;
}

// Leaves the label alone when there is no stored deal; in the last second, and after it, the text
// also switches to the last-chance font size.
void ShowCountdown(engine::Text* label) {
  const std::optional<double> left = OfferDeal::SecondsLeft();
  if (!label || !left) return;
  label->SetText(OfferDeal::CountdownText(*left));
  if (*left < 1.0) label->fontSize = OfferDeal::LastChanceFontSize;
}

}  // namespace

// --- OfferDeal

std::optional<std::int64_t> OfferDeal::StoredDealEnd() {
  if (!StoredSettings::HasKey(DealTimeKey)) return std::nullopt;
  // Text that does not parse as a number counts as no deal, just like a missing key.
  return engine::ParseNumber<std::int64_t>(StoredSettings::GetString(DealTimeKey));
}

std::optional<double> OfferDeal::SecondsLeft() {
  const std::optional<std::int64_t> end = StoredDealEnd();
  if (!end) return std::nullopt;
  // Goes negative once the end has passed, so callers compare with 1.0 instead of just testing for
  // a value. The subtraction is done on integers because full tick counts are too large for a
  // double to hold exactly.
  return static_cast<double>(*end - NowTicks()) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
}

void OfferDeal::StartDeal(int seconds) {
  // Replaces any earlier end. A length of 600 seconds stores the current ticks plus 6,000,000,000.
  StoredSettings::SetString(DealTimeKey, std::to_string(NowTicks() + seconds * engine::TimeSpan::TicksPerSecond));
}

std::string OfferDeal::CountdownText(double secondsLeft) {
  if (secondsLeft < 1.0) return "LAST CHANCE";
  // Fractions are cut off: 3725.9 becomes 3725 and gives "01:02:05". Hours do not wrap at a day,
  // so 90000 seconds gives "25:00:00".
  const auto whole = static_cast<long long>(secondsLeft);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::int32_t OfferDeal::TodayUtc() { return TimerUtils::ToUnixTimestamp(TimerUtils::StartOfUtcDay(engine::Clock::UtcNow())); }

bool OfferDeal::ActivatedToday() {
  // Compares the stored text with today's UTC midnight, so the answer turns false at 00:00 UTC
  // whatever the player's time zone.
  return StoredSettings::HasKey(LastActivatedKey) && StoredSettings::GetString(LastActivatedKey) == std::to_string(TodayUtc());
}

// --- NewPlayerOfferDialog

void NewPlayerOfferDialog::OnCreated() {
  Dialog::OnCreated();
  // Start looks the product up by this id, so the button must carry it by then.
  if (purchaseButton) purchaseButton->productId = AppConstants::ProductIds::NewPlayerOffer();
}

void NewPlayerOfferDialog::Start() {
  const std::optional<double> left = OfferDeal::SecondsLeft();
  // Less than a second left counts as expired, the same limit at which CountdownText stops showing
  // digits. A new deal starts at once here, with no once-a-day check.
  if (!left || *left < 1.0)
    ResetDealCountdown();
  else
    ShowCountdown(countdownLabel);
  // Raised after the deal end is settled, because the button's CheckButtonState hides it again
  // when it finds no running deal.
  if (!RecordIsPayer()) AdManager::OfferShown().Raise();
  const std::string productId = purchaseButton ? purchaseButton->productId : std::string();
  for (const ProductCatalog::Item& product : ProductCatalog::Instance().allProducts) {
    if (product.id != productId) continue;
    basePrice = static_cast<float>(product.storePrice);
    if (HasCoins(product) && coinAmountLabel) coinAmountLabel->SetText(CoinsText(product));
    Velkrin::LogPromoFirstTimeBuyerImpression(product.id, basePrice, Placement);
  }
  if (purchaseButton) click_ = purchaseButton->onClick.Subscribe([this] { OnClickPurchase(); });
  StartRoutine(TitleCountDownDisplay());
}

// Redraws once a frame until the deal runs out or its key disappears. The label is drawn before
// the time is tested, so the last-chance text is on screen when the routine ends.
engine::Routine NewPlayerOfferDialog::TitleCountDownDisplay() {
  while (OfferDeal::StoredDealEnd()) {
    ShowCountdown(countdownLabel);
    if (OfferDeal::SecondsLeft().value_or(0.0) < 1.0) co_return;
    co_await engine::NextFrame();
  }
}

void NewPlayerOfferDialog::ResetDealCountdown() {
  OfferDeal::StartDeal(AppConstants::NewPlayerDealTime());
  ShowCountdown(countdownLabel);
  if (PromoManager::OnPromoTimeReset().HasSubscribers()) PromoManager::OnPromoTimeReset().Raise();
}

void NewPlayerOfferDialog::OnClickPurchase() {
  Velkrin::LogPromoFirstTimeBuyerClick(purchaseButton ? purchaseButton->productId : "", basePrice, "", "");
  NewPlayerOfferClicked = true;
  Close();
}

// --- PredictivePlayerOfferDialog

std::string PredictivePlayerOfferDialog::DescriptionText(float was, float now) {
  // A previous price of 0 means none is known, and the text then names the current price alone.
  if (was != 0.0f)
    return fmt::format("WAS <size=70>${0} </size>/ NOW ONLY <size=70>${1}</size>", engine::Format::General(was),
                       engine::Format::General(now));
  return fmt::format("</size>NOW ONLY <size=70>${0}</size>!", engine::Format::General(now));
}

void PredictivePlayerOfferDialog::Start() {
  const std::optional<double> left = OfferDeal::SecondsLeft();
  // An expired deal is renewed just when none was activated today. Otherwise it stays expired, and
  // Update shows the last-chance text.
  if (!left || *left < 1.0)
    CheckIfNewDay();
  else
    ShowCountdown(countdownLabel);
  if (!RecordIsPayer()) AdManager::OfferShown().Raise();
  // The id must be set before Start runs: it picks the product to show and the one the button
  // buys.
  if (purchaseButton) purchaseButton->productId = id;
  const std::vector<ProductCatalog::Item>& products = ProductCatalog::Instance().allProducts;
  for (std::size_t i = products.size(); i-- > 0;) {
    const ProductCatalog::Item& product = products[i];
    if (product.id != id) continue;
    const std::optional<nlohmann::json> data = product.PayoutData();
    basePrice = static_cast<float>(product.storePrice);
    if (data) {
      // The type is checked before get, which throws on a mismatch; a missing or non-numeric value
      // becomes 0, meaning no previous price.
      wasPrice = data->contains("wasValue") && (*data)["wasValue"].is_number() ? (*data)["wasValue"].get<float>() : 0.0f;
      // The flag is accepted as JSON true or as the string "true".
      const bool banner = data->contains("newPlayerOffer") &&
                          (((*data)["newPlayerOffer"].is_string() && (*data)["newPlayerOffer"].get<std::string>() == "true") ||
                           ((*data)["newPlayerOffer"].is_boolean() && (*data)["newPlayerOffer"].get<bool>()));
      if (banner && salesBanner && newPlayerSprite) salesBanner->sprite = newPlayerSprite;
    }
    // Shown as a whole number, with halves going to the even side: 4.99 becomes 5 and 2.5 becomes
    // 2. The logged price stays unrounded.
    nowPrice = static_cast<float>(engine::Format::RoundHalfEven(basePrice));
    if (description) description->SetText(DescriptionText(wasPrice, nowPrice));
    if (HasCoins(product) && coinAmountLabel) coinAmountLabel->SetText(CoinsText(product));
    Velkrin::LogPromoFirstTimeBuyerImpression(id, basePrice, Placement);
  }
  if (purchaseButton) click_ = purchaseButton->onClick.Subscribe([this] { OnClickPurchase(); });
}

void PredictivePlayerOfferDialog::Update() { ShowCountdown(countdownLabel); }

void PredictivePlayerOfferDialog::CheckIfNewDay() {
  if (OfferDeal::ActivatedToday()) return;
  ResetDealCountdown();
}

void PredictivePlayerOfferDialog::ResetDealCountdown() {
  const int length = RemoteConfigManager::GetInt(std::string(AppConstants::RemoteConfig::PredictiveStore::CustomOfferTimer),
                                                 AppConstants::NewPlayerDealTime());
  {
    // The end time and the activation day belong together: without the day, ActivatedToday would
    // let another deal start before midnight UTC. The block ends the transaction before
    // subscribers are told.
    StoredSettings::Transaction transaction;
    OfferDeal::StartDeal(length);
    StoredSettings::SetString(OfferDeal::LastActivatedKey, std::to_string(OfferDeal::TodayUtc()));
  }
  if (PromoManager::OnPromoTimeReset().HasSubscribers()) PromoManager::OnPromoTimeReset().Raise();
}

void PredictivePlayerOfferDialog::OnClickPurchase() {
  Velkrin::LogPromoFirstTimeBuyerClick(id, basePrice, "", "");
  NewPlayerOfferDialog::NewPlayerOfferClicked = true;
  Close();
}

// --- SeasonalPromoDialog

void SeasonalPromoDialog::Start() {
  const std::string productId = purchaseButton ? purchaseButton->productId : std::string();
  for (const ProductCatalog::Item& product : ProductCatalog::Instance().allProducts) {
    if (product.id != productId) continue;
    basePrice = static_cast<float>(product.storePrice);
    // The catalog payout just decides whether the label is filled; the amount itself comes from
    // remote configuration, with 0 as the default.
    if (HasCoins(product) && coinAmountLabel)
      coinAmountLabel->SetText(engine::Format::Number(static_cast<std::int64_t>(
          RemoteConfigManager::GetInt(std::string(AppConstants::RemoteConfig::SeasonalOffer::Coins), 0))));
  }
  // The seasonal purchase is logged when it is booked, not when the offer shows.
  if (purchaseButton)
    click_ = purchaseButton->onClick.Subscribe([this, productId] {
      Velkrin::LogSeasonalPromoClick(productId, basePrice, "", "");
    });
}

// --- IAPOfferButton

void IAPOfferButton::Start() {
  // Subscribed here and not in OnEnable, because OnDisable must not drop it: this event is what
  // brings a hidden button back.
  offerShown_ = AdManager::OfferShown().Subscribe([this] { OnActivateDeal(); });
  isSeasonalPromo = PromoManager::IsSeasonalPromoActive();
  isCustomPromo = PredictivePurchaseManager::CheckPredictiveOfferDialog().has_value();
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void IAPOfferButton::OnEnable() {
  CheckButtonState();
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { CheckIfNewUserIsPayer(); });
}

// Putting an empty subscription in its place ends the login one, so login changes are followed
// just while the button is enabled.
void IAPOfferButton::OnDisable() { login_ = {}; }

void IAPOfferButton::CheckButtonState() {
  // The seasonal offer has no deal time, so the button stays visible and only the timer is hidden.
  if (isSeasonalPromo) {
    if (timer) timer->SetActive(false);
    return;
  }
  const std::optional<double> left = OfferDeal::SecondsLeft();
  if (left && *left >= 1.0) {
    // Update counts down from this copy and does not read stored settings each frame.
    newPlayerDealTime = *OfferDeal::StoredDealEnd();
    if (buttonLabel) buttonLabel->SetText(OfferDeal::CountdownText(*left));
    return;
  }
  Object().SetActive(false);
}

void IAPOfferButton::Update() {
  if (isSeasonalPromo) return;
  // Payers lose the button unless a custom offer was configured when it started.
  if (PurchaseStats::IsPayer() && !isCustomPromo) {
    Object().SetActive(false);
    return;
  }
  const double left = static_cast<double>(newPlayerDealTime - NowTicks()) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
  if (buttonLabel) buttonLabel->SetText(OfferDeal::CountdownText(left));
  // Stays set for the life of this button. The button remains until it is clicked; OnClick then
  // hides it, and OnActivateDeal no longer brings it back.
  if (left < 1.0) expiredThisSession = true;
}

void IAPOfferButton::OnClick() {
  PromoManager::ShowValidPromos();
  if (expiredThisSession) Object().SetActive(false);
}

void IAPOfferButton::OnActivateDeal() {
  if (!expiredThisSession) Object().SetActive(true);
}

void IAPOfferButton::CheckIfNewUserIsPayer() {
  if (RecordIsPayer()) Object().SetActive(false);
}
