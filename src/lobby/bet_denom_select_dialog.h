#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/event.h"
#include "engine/sprite.h"
#include "shell/dialog.h"

// The denomination chooser.
class BetDenomSelectDialog : public Dialog {
public:
  using OnDenomChangedHandler = engine::Event<std::int32_t>;

  static constexpr const char* kHeader = "CHOOSE YOUR CREDIT AMOUNT";
  // Scene data: the pictures of the choices, and of the one of the denomination in play.
  std::shared_ptr<const engine::Sprite> choiceSprite;
  std::shared_ptr<const engine::Sprite> currentChoiceSprite;

  // Opens with the denomination in play marked among the choices.
  void Open() override;
  // Gives the choice (a BetDenomSelectButton's picture) of the denomination in play its own picture.
  void MarkCurrentDenomination();

  // The denominations the chooser offers, in coins per credit, smallest first.
  static std::span<const std::int32_t> Denominations();
  static bool Offers(std::int32_t denomination);

  // Announces the old denomination, stores a positive new one, announces it and closes.
  void SetBet(std::int32_t denomination);
  // Closes and opens the coin store.
  void StorePressed();

  // Old denomination.
  static OnDenomChangedHandler& OnDenomPreChange();
  // New denomination.
  static OnDenomChangedHandler& OnDenomChanged();
  static void ResetForTests();
};
