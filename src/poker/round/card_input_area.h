#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/pointer_events.h"
#include "engine/sprite.h"
#include "shell/card_back_holder.h"

namespace engine {
class Image;
}
class SwipeableCards;

// One card slot of a hand: shows a face or the back and feeds presses and swipes to its
// controller. Main thread only.
class CardInputArea : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerDownHandler,
                      public CardBackHolder {
public:
  enum class CardType { Default = 0, Pellmire = 1, MiniHand = 2 };

  SwipeableCards* Controller = nullptr;
  int Index = 0;
  CardType _cardType = CardType::Default;
  // The slot's image, found at creation.
  engine::Image* Image = nullptr;
  // The back shown for a face-down card.
  std::shared_ptr<const engine::Sprite> cardBack;
  // The image's sprite at creation.
  std::shared_ptr<const engine::Sprite> defaultCardBack;

  void Awake() override;
  // While enabled the slot follows the player's seasonal card-back choice; it takes the stored
  // choice when it starts.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Counts only while the pointer is held (a swipe across the cards).
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;

  bool InputValid() const;
  void HandleInput();
  // Picks the seasonal back of this slot's type when enabled and available, else the default,
  // and shows it.
  void UpdateCardBack(bool isSeasonalCardBackEnabled);
  // Picks the back as UpdateCardBack does; shows it only when the slot was showing its back.
  void FollowCardBackSetting(bool isSeasonalCardBackEnabled);
  void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
  void SetCardBackSprite();
  void SetCardBack(std::shared_ptr<const engine::Sprite> sprite) override;
  void Enable();
  void Disable();

private:
  void ChooseCardBack(bool isSeasonalCardBackEnabled);
  // The active season's back for this slot's type; null without a season.
  std::shared_ptr<const engine::Sprite> SeasonalCardBack() const;

  engine::Subscription seasonalChanged_;
};
