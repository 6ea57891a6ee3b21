#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/product_catalog.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"

namespace engine {
class Button;
class Image;
class Prefab;
class SceneObject;
class Text;
}  // namespace engine
class IAPButton;

// One coin pack in a store list.
class IAPPackageTableCell : public engine::Component {
public:
  IAPButton* cellButton = nullptr;
  IAPButton* purchaseButton = nullptr;
  engine::Text* payoutAmount = nullptr;
  engine::Text* oldAmount = nullptr;
  engine::Text* bonusText = nullptr;
  engine::Text* price = nullptr;
  engine::Text* vipExperienceGainedOnPurchase = nullptr;
  engine::Image* promoHighlightImage = nullptr;
  engine::Image* backgroundImage = nullptr;
  engine::Image* packageImage = nullptr;
  std::shared_ptr<const engine::Sprite> popularSprite, valueSprite, featuredBackgroundSprite;
  std::vector<std::shared_ptr<const engine::Sprite>> packageSprites;
  engine::SceneObject* vipTierIndicator = nullptr;

  std::optional<ProductCatalog::Item> productCache;
  nlohmann::json dataDictCache;
  int indexCache = 0;
  // Raised after each fill with a pack.
  engine::Event<> OnSetData;

  // position is 1-based; 0 or less means the cell has no position.
  virtual void Init(const ProductCatalog::Item& product, const nlohmann::json& data, int position);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The coins a pack pays now, VIP increase included.
  static std::int64_t PayoutCoins(const ProductCatalog::Item& product);

protected:
  void SetCommon(const ProductCatalog::Item& product, const nlohmann::json& data);
  void SetPackagePicture(const nlohmann::json& data, int position);

private:
  void Refresh();
  engine::Subscription tierChange_, visualisationDone_;
};

// The personalised store's cell, with badges for the likeliest and the best-value pack.
class IAPPredictivePackageTableCell : public IAPPackageTableCell {
public:
  engine::SceneObject* mostLikeImage = nullptr;
  engine::SceneObject* bestValueImage = nullptr;
  void Init(const ProductCatalog::Item& product, const nlohmann::json& data, int position) override;
};

// The coin store, "GET MORE COINS!"; reports its placement name with a purchase.
class PurchaseDialog : public Dialog {
public:
  static constexpr const char* Title = "GET MORE COINS!";

  bool dynamicStore = true;
  engine::SceneObject* packageCellDisplayArea = nullptr;
  engine::Text* title = nullptr;
  engine::SceneObject* rateButton = nullptr;
  engine::SceneObject* bonusButton = nullptr;
  engine::SceneObject* videoButton = nullptr;
  engine::SceneObject* raycastBlocker = nullptr;
  std::shared_ptr<engine::Prefab> cellTemplate;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void BuildDisplay();
  void CheckRating();
  void OnPurchaseInitiated(bool purchasing);
  const std::vector<IAPPackageTableCell*>& Cells() const { return cells_; }

protected:
  void HideVideoButtonForPayer();
  void BuildFromCatalog();
  IAPPackageTableCell* MakeCell(const ProductCatalog::Item& product, const nlohmann::json& data, int position);
  void FinishBuild();

private:
  std::vector<IAPPackageTableCell*> cells_;
  std::vector<engine::Subscription> clicks_;
  engine::Subscription purchaseInitiated_, focus_, ratingSubmitted_;
};

// Opens the store at its placement.
class PurchaseDialogButton : public engine::Component {
public:
  std::string placementName = "in_game_button";
  void OnEnable() override;
  void OnDisable() override;
  void OpenDialog();

private:
  engine::Subscription click_;
};

// Shows a product's store price on a button.
class LocalizedPriceButton : public engine::Component {
public:
  engine::Text* price = nullptr;
  std::string prefix;
  void Start() override;
};

// An open-dialog button for the store: the personalised one when remote configuration names packs.
class OpenPurchaseDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
};

class Store;

// A coin panel item that adds its coins without a payment.
class StoreItem : public engine::Component {
public:
  std::int32_t creditValue = 0;
  engine::Button* purchaseBtn = nullptr;
  void Start() override;
  void Purchase();
  void EnableButton(bool enabled);

private:
  engine::Subscription click_;
};

// The simple coin panel, kept across scene loads.
class Store : public engine::Component {
public:
  using StateChangeHandler = engine::Event<bool>;
  static Store* Instance() { return instance_; }
  static StateChangeHandler& stateChanged();
  // A store purchase paid its coins: the lobby's banner shows this message.
  static engine::Event<const std::string&>& OnCoinsAddedMessage();

  bool IsOpen = false;
  bool Purchasing = false;
  std::vector<StoreItem*> storeItems;
  engine::SceneObject* scroller = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Open();
  void Close();
  void Purchase(StoreItem& item);
  void SetStoreItemsAvailable(bool available);
  void PurchaseComplete(StoreItem& item);

private:
  static inline Store* instance_ = nullptr;
};
