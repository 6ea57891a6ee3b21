/*
 * Lets the player choose how many coins a credit is worth and tells the rest of the game. On
 * enabling, amounts blacklisted by remote configuration are hidden; on opening, the denomination
 * in play is marked. A choice button calls SetBet, which stores the value in CreditManager between
 * two static events. Those events belong to no single dialog, so listeners can subscribe before a
 * chooser exists.
 */
#include "poker/round/bet_denom_select_dialog.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "economy/credit_manager.h"
#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/bet_denom_select_button.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

void from_json(const nlohmann::json& json, BetDenomSelectDialog::BlacklistData& data) {
  if (!json.is_object()) return;
  const auto list = json.find("blacklist");
  if (list == json.end() || !list->is_array()) return;
  for (const nlohmann::json& amount : *list) {
    // Skips a bad entry and keeps the rest: [25, "x", 5000000000] gives just 25, as the last is
    // too large for 32 bits.
    if (!amount.is_number_integer()) continue;
    const auto value = amount.get<std::int64_t>();
    if (value >= INT32_MIN && value <= INT32_MAX) data.blacklist.push_back(static_cast<std::int32_t>(value));
  }
}

void BetDenomSelectDialog::OnEnable() {
  Dialog::OnEnable();
  HideBlacklistedAmounts();
  if (header) header->text = kHeader;
}

// Compares each button's bet with the list exactly. Buttons without a BetDenomSelectButton are
// left showing, and with no list nothing is touched.
void BetDenomSelectDialog::HideBlacklistedAmounts() {
  const BlacklistData data = RemoteConfigManager::TryToGetAndConvertJSON<BlacklistData>(kBlacklistKey, {});
  if (data.blacklist.empty()) return;
  const auto listed = [&data](std::int32_t bet) {
    return std::find(data.blacklist.begin(), data.blacklist.end(), bet) != data.blacklist.end();
  };
  for (engine::Button* button : amountButtons) {
    if (!button) continue;
    const auto* choice = button->GetComponent<BetDenomSelectButton>();
    if (choice && listed(choice->bet)) button->Object().SetActive(false);
  }
}

void BetDenomSelectDialog::Open() {
  // Done before the base opens the dialog, so the choices already have the right pictures.
  MarkCurrentDenomination();
  Dialog::Open();
}

void BetDenomSelectDialog::MarkCurrentDenomination() {
  const std::int64_t current = CreditManager::Denom();
  // Sets the picture of the other choices too, which removes the mark left by an earlier opening.
  for (BetDenomSelectButton* choice : Object().GetComponentsInChildren<BetDenomSelectButton>(true))
    if (auto* picture = choice->GetComponent<engine::Image>())
      picture->sprite = choice->bet == current ? currentChoiceSprite : choiceSprite;
}

std::span<const std::int32_t> BetDenomSelectDialog::Denominations() {
  // Static, so the returned span stays valid after the call.
  static constexpr std::array<std::int32_t, 6> kDenominations{1, 5, 25, 100, 500, 2500};
  return kDenominations;
}

// Looks at the fixed list only; the blacklist plays no part. 500 is offered, 1000 is not.
bool BetDenomSelectDialog::Offers(std::int32_t denomination) {
  const auto offered = Denominations();
  return std::find(offered.begin(), offered.end(), denomination) != offered.end();
}

// The order matters to listeners. Going from 5 to 100, OnDenomPreChange sends 5 while 5 is still
// stored; then 100 is stored, and OnDenomChanged sends 100 to listeners that may read it back from
// CreditManager.
void BetDenomSelectDialog::SetBet(std::int32_t denomination) {
  OnDenomPreChange().Raise(static_cast<std::int32_t>(CreditManager::Denom()));
  if (denomination > 0) CreditManager::SetDenom(denomination);
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  OnDenomChanged().Raise(denomination);
  Close();
}

void BetDenomSelectDialog::OnStorePressed() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  DialogSystem::Push<PurchaseDialog>(DialogSystem::OpenMethod::Stack,
                                     [](PurchaseDialog& store) { store.SetPlacementName(kStorePlacement); });
  Close();
}

// Created on first use and shared by all choosers, so it is ready whenever a listener subscribes.
BetDenomSelectDialog::OnDenomChangedHandler& BetDenomSelectDialog::OnDenomPreChange() {
  static OnDenomChangedHandler event;
  return event;
}

BetDenomSelectDialog::OnDenomChangedHandler& BetDenomSelectDialog::OnDenomChanged() {
  static OnDenomChangedHandler event;
  return event;
}

// Drops the listeners of both events, which would otherwise carry over from one test to the next.
void BetDenomSelectDialog::ResetForTests() {
  OnDenomPreChange().Clear();
  OnDenomChanged().Clear();
}
