#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/event.h"
#include "engine/sprite.h"
#include "shell/dialog.h"

// The denomination chooser.
class BetDenomSelectDialog : public Dialog {
public:
  using OnDenomChangedHandler = engine::Event<std::int32_t>;

  static constexpr const char* kHeader = "CHOOSE YOUR CREDIT AMOUNT";
  static constexpr const char* kBlacklistKey = "bet_denom_blacklist";
  static constexpr const char* kStorePlacement = "BetDenomSelectDialog";

  // The amounts remote configuration takes off the chooser.
  struct BlacklistData {
    std::vector<std::int32_t> blacklist;
  };

  // Scene data: the amount buttons (each with a BetDenomSelectButton) and the header label.
  std::vector<engine::Button*> amountButtons;
  engine::Text* header = nullptr;
  // Scene data: the pictures of the choices, and of the one of the denomination in play.
  std::shared_ptr<const engine::Sprite> choiceSprite;
  std::shared_ptr<const engine::Sprite> currentChoiceSprite;

  // Hides the blacklisted amounts and writes the header.
  void OnEnable() override;
  // Opens with the denomination in play marked among the choices.
  void Open() override;
  // Gives the choice (a BetDenomSelectButton's picture) of the denomination in play its own picture.
  void MarkCurrentDenomination();

  // The denominations the chooser offers, in coins per credit, smallest first.
  static std::span<const std::int32_t> Denominations();
  static bool Offers(std::int32_t denomination);

  // Announces the old denomination, stores a positive new one, announces it and closes.
  void SetBet(std::int32_t denomination);
  // Opens the coin store over the screen, placed as this chooser, and closes.
  void OnStorePressed();

  // Old denomination.
  static OnDenomChangedHandler& OnDenomPreChange();
  // New denomination.
  static OnDenomChangedHandler& OnDenomChanged();
  static void ResetForTests();

private:
  void HideBlacklistedAmounts();
};

// A missing or mistyped "blacklist" leaves the list empty.
void from_json(const nlohmann::json& json, BetDenomSelectDialog::BlacklistData& data);
