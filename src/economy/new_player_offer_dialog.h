#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "shell/dialog.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class IAPButton;

// The timed deal of the offers, kept in stored settings as 100-ns ticks since 0001-01-01 UTC.
class OfferDeal {
public:
  static constexpr const char* DealTimeKey = "new_player_deal_time";
  static constexpr const char* LastActivatedKey = "deal_last_activated";
  static constexpr int LastChanceFontSize = 45;

  static std::optional<std::int64_t> StoredDealEnd();
  // Seconds left of the stored deal; none without one.
  static std::optional<double> SecondsLeft();
  static void StartDeal(int seconds);
  // "00:19:58", or "LAST CHANCE" under a second.
  static std::string CountdownText(double secondsLeft);
  // Today's UTC date as unix seconds of its midnight.
  static std::int32_t TodayUtc();
  static bool ActivatedToday();
};

// The first-time buyer's timed offer.
class NewPlayerOfferDialog : public Dialog {
public:
  static constexpr const char* Placement = "NewPlayerOfferDialog";
  // Set when its buy button is pressed; the purchase's booking reads and clears it.
  static inline bool NewPlayerOfferClicked = false;

  engine::Text* countdownLabel = nullptr;
  engine::Text* coinAmountLabel = nullptr;
  IAPButton* purchaseButton = nullptr;
  float basePrice = 0.0f;

  void OnCreated() override;
  void Start() override;
  void ResetDealCountdown();
  void OnClickPurchase();

private:
  engine::Routine TitleCountDownDisplay();
  engine::Subscription click_;
};

// The personalised offer: a product chosen by remote configuration, one deal a UTC day.
class PredictivePlayerOfferDialog : public Dialog {
public:
  static constexpr const char* Placement = "PredictivePlayerOfferDialog";

  std::string id;
  engine::Text* countdownLabel = nullptr;
  engine::Text* coinAmountLabel = nullptr;
  engine::Text* description = nullptr;
  IAPButton* purchaseButton = nullptr;
  engine::Image* salesBanner = nullptr;
  std::shared_ptr<const engine::Sprite> newPlayerSprite;
  float basePrice = 0.0f;
  float wasPrice = 0.0f;
  float nowPrice = 0.0f;

  void Start() override;
  void Update() override;
  void CheckIfNewDay();
  void ResetDealCountdown();
  void OnClickPurchase();
  static std::string DescriptionText(float wasPrice, float nowPrice);

private:
  engine::Subscription click_;
};

// The paying player's seasonal offer.
class SeasonalPromoDialog : public Dialog {
public:
  engine::Text* coinAmountLabel = nullptr;
  IAPButton* purchaseButton = nullptr;
  float basePrice = 0.0f;

  void Start() override;

private:
  engine::Subscription click_;
};

// The game menu's offer button with the deal's countdown.
class IAPOfferButton : public engine::Component {
public:
  engine::Text* buttonLabel = nullptr;
  engine::SceneObject* timer = nullptr;
  std::int64_t newPlayerDealTime = 0;
  bool expiredThisSession = false;
  bool isSeasonalPromo = false;
  bool isCustomPromo = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CheckButtonState();
  void CheckIfNewUserIsPayer();
  void OnClick();
  void OnActivateDeal();

private:
  engine::Subscription offerShown_, login_, click_;
};
