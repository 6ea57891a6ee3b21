/*
 * Fills the coin store from the product catalog and keeps its cells current. PurchaseDialog makes
 * one cell for each pack that carries store data, then FinishBuild hooks click logging onto the
 * buttons it finds in the display area. Each cell caches what it was filled with, so a VIP tier
 * change or a finished purchase animation can fill it again with new coin amounts. Beside it stand
 * small buttons that open the store or show a price, and a separate coin panel, Store with its
 * StoreItems, that adds coins directly without the platform store.
 */
#include "economy/purchase_dialog.h"

#include <algorithm>
#include <ranges>

#include "economy/iap_store_listener.h"
#include "economy/predictive_purchase.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_manager.h"
#include "economy/vip_displays.h"
#include "economy/vip_manager.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "economy/credit_manager.h"
#include "economy/hourly_bonus_button_interface.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

std::string PlainPrice(double price) {
  return engine::Format::General(price);
}

}  // namespace

// --- IAPPackageTableCell

std::int64_t IAPPackageTableCell::PayoutCoins(const ProductCatalog::Item& product) {
  const ProductCatalog::Payout* payout = product.FirstPayout();
  if (!payout) return 0;
  // The same sum as in PurchaseManager::ProcessPurchaseForVIP: base coins first, then the increase
  // worked out from them, so 1,000 coins with an increase of 250 show as 1,250. Change both
  // together, or a cell shows a different amount from the one paid.
  std::int64_t coins = PurchaseManager::BaseCoins(payout->quantity);
  if (VIPManager::Enabled())
    coins += static_cast<std::int64_t>(VIPManager::GetIncreasedPurchaseAmount(static_cast<double>(coins)));
  return coins;
}

void IAPPackageTableCell::Start() {
  const bool vip = VIPManager::Enabled();
  if (vipExperienceGainedOnPurchase && vipExperienceGainedOnPurchase->Object().Parent())
    vipExperienceGainedOnPurchase->Object().Parent()->SetActive(vip);
  if (vipTierIndicator) vipTierIndicator->SetActive(vip);
}

void IAPPackageTableCell::OnEnable() {
  // Both callbacks capture this cell, so they are held only while it is enabled; OnDisable
  // replaces them with empty subscriptions.
  tierChange_ = VIPTierFillBarDisplay::OnVisualTierChange().Subscribe([this] { Refresh(); });
  visualisationDone_ = PurchaseCompleteDialog::OnVIPPointsVisualisationComplete().Subscribe([this] { Refresh(); });
}

void IAPPackageTableCell::OnDisable() {
  tierChange_ = {};
  visualisationDone_ = {};
}

void IAPPackageTableCell::Refresh() {
  // Init assigns its arguments to these same caches, so it gets copies; references to the caches
  // would make it read from the fields it is writing. A cell that was never filled has no product
  // and stays as it is.
  if (productCache) Init(ProductCatalog::Item(*productCache), nlohmann::json(dataDictCache), indexCache);
}

void IAPPackageTableCell::SetCommon(const ProductCatalog::Item& product, const nlohmann::json& data) {
  for (IAPButton* button : {cellButton, purchaseButton})
    if (button) button->productId = product.id;
  if (price) {
    const std::optional<platform::StoreProduct> store =
        IAPStoreListener::Exists() ? IAPStoreListener::Instance().GetProduct(product.id) : std::nullopt;
    // One arm is an existing string and the other a temporary, so the conditional yields a new
    // string, and the const reference keeps that alive to the end of the block.
    const std::string& storeText = store ? store->metadata.localizedPriceString : std::string();
    // A store price of "0" counts as no price, like an empty one: the cell then shows the catalog
    // price, without a currency sign.
    price->SetText(!storeText.empty() && storeText != "0" ? storeText : PlainPrice(product.storePrice));
  }
  if (payoutAmount) payoutAmount->SetText(engine::Format::Number(PayoutCoins(product)));
  // A missing key or a value that is not a string leaves the label's current text, which on a
  // refill is the text of the earlier fill.
  if (bonusText && data.contains("saleDiscountString") && data["saleDiscountString"].is_string())
    bonusText->SetText(data["saleDiscountString"].get<std::string>());
  if (oldAmount && data.contains("presalePayoutString") && data["presalePayoutString"].is_string())
    oldAmount->SetText(data["presalePayoutString"].get<std::string>());
}

void IAPPackageTableCell::SetPackagePicture(const nlohmann::json& data, int position) {
  if (!packageImage || !data.contains("package")) return;
  // A positive position wins over the data: position 3 takes packageSprites[2]. Without a
  // position, the "package" number is itself the zero-based index, and anything but an integer
  // becomes -1 and changes nothing. The key has to be present in both cases.
  long long index = position - 1;
  if (position <= 0) index = data["package"].is_number_integer() ? data["package"].get<long long>() : -1;
  // A pack beyond the pictures keeps the designed one.
  if (index < 0 || index >= static_cast<long long>(packageSprites.size())) return;
  packageImage->sprite = packageSprites[static_cast<std::size_t>(index)];
}

void IAPPackageTableCell::Init(const ProductCatalog::Item& product, const nlohmann::json& data, int position) {
  // The caches are set before anything is shown, since Refresh fills the cell again from them
  // alone.
  productCache = product;
  dataDictCache = data;
  indexCache = position;
  if (VIPManager::Enabled()) {
    if (data.contains("vipPoints") && data["vipPoints"].is_number_integer()) {
      if (vipExperienceGainedOnPurchase)
        vipExperienceGainedOnPurchase->SetText(engine::Format::Number(data["vipPoints"].get<std::int64_t>()) + " VIP");
    } else {
      // Missing points are logged but do not stop the fill; price, coins and picture still follow.
      engine::Log::Error("JSON does not contain VIP points definition.");
    }
  }
  SetCommon(product, data);
  if (data.contains("featured") && promoHighlightImage) {
    // The value chooses the badge picture, but the key alone shows the badge: a value other than
    // "popular" or "value" shows it with the sprite it already has.
    const std::string featured = data["featured"].is_string() ? data["featured"].get<std::string>() : "";
    if (featured == "popular") promoHighlightImage->sprite = popularSprite;
    if (featured == "value") promoHighlightImage->sprite = valueSprite;
    promoHighlightImage->Object().SetActive(true);
    if (backgroundImage && featuredBackgroundSprite) backgroundImage->sprite = featuredBackgroundSprite;
  }
  SetPackagePicture(data, position);
  OnSetData.Raise();
}

// Replaces the base Init without calling it, so the caches, the shared fields and OnSetData are
// handled here too; without the caches Refresh would do nothing. The points are written as raw
// JSON, so 50 appears as "50" with no "VIP" after it.
void IAPPredictivePackageTableCell::Init(const ProductCatalog::Item& product, const nlohmann::json& data, int position) {
  productCache = product;
  dataDictCache = data;
  indexCache = position;
  if (VIPManager::Enabled()) {
    if (data.contains("vipPoints") && vipExperienceGainedOnPurchase)
      vipExperienceGainedOnPurchase->SetText(data["vipPoints"].dump());
    else if (!data.contains("vipPoints"))
      engine::Log::Error("JSON does not contain VIP points definition.");
  }
  SetCommon(product, data);
  SetPackagePicture(data, position);
  // Badges go by position alone, 4 and 6, and both are set on each fill, so a cell refilled at
  // another position loses its old badge.
  if (mostLikeImage) mostLikeImage->SetActive(position == 4);
  if (bestValueImage) bestValueImage->SetActive(position == 6);
  OnSetData.Raise();
}

// --- PurchaseDialog

void PurchaseDialog::OnEnable() {
  purchaseInitiated_ = IAPStoreListener::OnPurchaseInitiated().Subscribe([this](bool purchasing) { OnPurchaseInitiated(purchasing); });
  focus_ = DialogSystem::OnFocusDialogUpdated().Subscribe([this](Dialog*) { CheckRating(); });
  ratingSubmitted_ = RateUsBonusButtonInterface::OnRatingSubmitted().Subscribe([this] { CheckRating(); });
}

void PurchaseDialog::OnDisable() {
  purchaseInitiated_ = {};
  focus_ = {};
  ratingSubmitted_ = {};
}

void PurchaseDialog::Start() {
  if (raycastBlocker) raycastBlocker->SetActive(false);
  BuildDisplay();
  if (title) title->SetText(Title);
}

void PurchaseDialog::HideVideoButtonForPayer() {
  // This can only hide the button; a player who has not paid keeps whatever state the scene gave
  // it.
  if (videoButton && PurchaseStats::IsPayer()) videoButton->SetActive(false);
}

IAPPackageTableCell* PurchaseDialog::MakeCell(const ProductCatalog::Item& product, const nlohmann::json& data, int position) {
  if (!cellTemplate || !packageCellDisplayArea) return nullptr;
  engine::SceneObject& object = cellTemplate->Instantiate(*packageCellDisplayArea);
  // Named by position, so a script or a test can find each pack.
  object.SetName("PackageCell" + std::to_string(position));
  auto* cell = object.GetComponent<IAPPackageTableCell>();
  if (!cell) return nullptr;
  cell->Init(product, data, position);
  cells_.push_back(cell);
  return cell;
}

void PurchaseDialog::BuildFromCatalog() {
  const std::vector<ProductCatalog::Item>& products = ProductCatalog::Instance().allProducts;
  // Runs from the last product to the first. The test compares before it decrements, so the
  // unsigned index never wraps inside the loop: three products give 2, 1, 0. A cell's position is
  // its catalog index plus one, so the last of three is made first and named PackageCell3. Skipped
  // products leave gaps in the numbers, and those numbers also choose the picture.
  for (std::size_t i = products.size(); i-- > 0;) {
    const ProductCatalog::Item& product = products[i];
    const ProductCatalog::Payout* payout = product.FirstPayout();
    if (!payout || !product.IsOneTimePurchase() || payout->data.empty()) continue;
    const std::optional<nlohmann::json> data = product.PayoutData();
    if (!data) {
      engine::Log::Error("Error parsing data for " + product.id);
      continue;
    }
    // The presence of the "store" key is what puts a pack in this list; its value is not read.
    if (data->contains("store")) MakeCell(product, *data, static_cast<int>(i) + 1);
  }
}

void PurchaseDialog::BuildDisplay() {
  HideVideoButtonForPayer();
  // With dynamicStore off no cells are made, yet FinishBuild still runs, so buttons already placed
  // in the area are hooked as well.
  if (dynamicStore) BuildFromCatalog();
  FinishBuild();
}

void PurchaseDialog::FinishBuild() {
  CheckRating();
  Velkrin::LogIapStoreImpression(PlacementName(), UserData::GetUserId());
  if (!packageCellDisplayArea) return;
  // Has to run after the cells are made, because it hooks the buttons present at this moment; a
  // button added later logs no click. It should run once per dialog: clicks_ only grows, so a
  // second run would log each click twice.
  for (IAPButton* button : packageCellDisplayArea->GetComponentsInChildren<IAPButton>(true))
    clicks_.push_back(button->onClick.Subscribe([this, button] {
      // Kept in a static because the purchase completes later in PurchaseManager, which has no
      // reference to this dialog. The product id is likewise read at the click, so a refilled
      // button reports its current product.
      PurchaseManager::lastPlacement = PlacementName();
      Velkrin::LogIapClick(button->productId, PurchaseManager::GetPriceForProduct(button->productId), PlacementName(),
                           UserData::GetUserId());
    }));
}

void PurchaseDialog::CheckRating() {
  bool showRate = false;
  // The rate button needs both no stored rating and a session count above 3: a count of 3 still
  // shows the bonus button, 4 shows the rate button. A missing count reads as 1. The two buttons
  // are never switched on together here.
  if (!engine::StoredSettings::HasKey(std::string(AppConstants::SettingsKeys::appRatingKey)))
    showRate = engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::sessionKey), 1) > 3;
  if (rateButton) rateButton->SetActive(showRate);
  if (bonusButton) bonusButton->SetActive(!showRate);
}

void PurchaseDialog::OnPurchaseInitiated(bool purchasing) {
  if (raycastBlocker) raycastBlocker->SetActive(purchasing);
  // Runs for either value, so the balance check is triggered when a purchase starts and again when
  // it ends.
  VIPManager::TriggerBalanceCheck();
}

// --- Buttons

void PurchaseDialogButton::OnEnable() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OpenDialog(); });
}

void PurchaseDialogButton::OnDisable() { click_ = {}; }

void PurchaseDialogButton::OpenDialog() { DialogSystem::OpenPurchaseDialog(placementName); }

void LocalizedPriceButton::Start() {
  auto* button = GetComponent<IAPButton>();
  if (!price || !button || button->productId.empty() || !IAPStoreListener::Exists()) return;
  const std::optional<platform::StoreProduct> product = IAPStoreListener::Instance().GetProduct(button->productId);
  // Without a usable store price the button keeps the text it was designed with, and the prefix is
  // not added either.
  if (!product || product->metadata.localizedPriceString.empty() || product->metadata.localizedPriceString == "0") return;
  price->SetText(prefix + product->metadata.localizedPriceString);
}

void OpenPurchaseDialogButton::OpenDialogOfType() {
  std::vector<std::string> ids = PredictivePurchaseManager::CheckPredictiveDialogData();
  // With no personalised packs the normal store opens, under the same placement override.
  if (ids.empty()) return DialogSystem::OpenPurchaseDialog(placementOverride);
  // The callback owns the ids, so it does not depend on the local vector still existing when it
  // runs.
  DialogSystem::Push<PredictivePurchaseDialog>([this, ids = std::move(ids)](PredictivePurchaseDialog& dialog) {
    SetPlacementOverride(dialog);
    dialog.ids = ids;
  });
}

// --- The simple coin panel

Store::StateChangeHandler& Store::stateChanged() {
  static StateChangeHandler event;
  return event;
}

engine::Event<const std::string&>& Store::OnCoinsAddedMessage() {
  static engine::Event<const std::string&> event;
  return event;
}

void Store::Awake() {
  // The newest panel takes over the pointer, which is why OnDestroy compares first: an older panel
  // destroyed afterwards must not clear its successor.
  instance_ = this;
  Object().DontDestroyOnLoad();
}

void Store::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void Store::Open() {
  // The flag changes before the event, so a listener that reads IsOpen sees the new state; Close
  // keeps the same order.
  IsOpen = true;
  stateChanged().Raise(true);
  // Only the vertical position is reset; the horizontal one is read back and kept.
  if (scroller)
    if (auto* scroll = scroller->GetComponent<engine::ScrollRect>()) scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), 1.0f});
}

void Store::Close() {
  IsOpen = false;
  stateChanged().Raise(false);
}

void Store::SetStoreItemsAvailable(bool available) {
  for (StoreItem* item : storeItems) item->EnableButton(available);
}

void Store::Purchase(StoreItem& item) {
  // The whole purchase happens within this call: the items are disabled and Purchasing is true
  // only while AddCoins runs, and PurchaseComplete undoes both before it raises the message.
  Purchasing = true;
  SetStoreItemsAvailable(false);
  CreditManager::AddCoins(item.creditValue);
  PurchaseComplete(item);
}

void Store::PurchaseComplete(StoreItem& item) {
  Purchasing = false;
  SetStoreItemsAvailable(true);
  OnCoinsAddedMessage().Raise(HourlyBonusButtonInterface::FormatN0(item.creditValue) + " added to credits.");
}

void StoreItem::Start() {
  if (purchaseBtn) click_ = purchaseBtn->onClick.Subscribe([this] { Purchase(); });
}

void StoreItem::Purchase() {
  // With no panel alive the click does nothing and no coins are added.
  if (Store* store = Store::Instance()) store->Purchase(*this);
}

void StoreItem::EnableButton(bool enabled) {
  if (purchaseBtn) purchaseBtn->interactable = enabled;
}
