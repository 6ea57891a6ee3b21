/*
 * Pays a campaign named by an id, at most once, from a remote JSON object keyed by campaign id.
 * ProcessBonusCampaign looks the id up, compares it with the stored claimed list, then writes list
 * and coins in one transaction and shows the message last.
 */
#include "economy/bonus_campaign_manager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/award_messages.h"
#include "economy/credit_manager.h"
#include "economy/stored_string_array.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

// Reads the amount without throwing: a missing or non-numeric value gives 0 and 12.9 is cut to 12.
// The JSON parser keeps non-negative integers as unsigned, so those above INT64_MAX are capped
// before the cast instead of turning negative.
std::int64_t AmountOf(const nlohmann::json& entry) {
  const auto found = entry.find("amount");
  if (found == entry.end() || !found->is_number()) return 0;
  if (found->is_number_float()) return static_cast<std::int64_t>(found->get<double>());
  if (found->is_number_unsigned()) return static_cast<std::int64_t>(std::min<std::uint64_t>(found->get<std::uint64_t>(), INT64_MAX));
  return found->get<std::int64_t>();
}

std::string TextOf(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void BonusCampaignManager::ProcessBonusCampaign(const std::string& bonusId) {
  const std::string text = RemoteConfigManager::IsInitialised() ? RemoteConfigManager::GetString(RemoteKey) : "";
  const nlohmann::json awards = engine::JsonText::TryParse(text);
  // With no usable configuration the id cannot be judged, so nothing shows; only a non-empty list
  // lacking the id counts as expired.
  if (!awards.is_object() || awards.empty()) return;
  const auto entry = awards.find(bonusId);
  if (entry == awards.end()) return AwardMessages::Show("OFFER EXPIRED", "This bonus is no longer available");
  std::vector<std::string> completed = StoredStringArray::Get(CompletedKey);
  if (!entry->is_object()) return LogManager::Log("award array is null!");
  if (std::find(completed.begin(), completed.end(), bonusId) != completed.end())
    return AwardMessages::Show("OFFER CLAIMED!", "This bonus has already been claimed.");
  // The length is checked before anything is paid, since the id itself has to go into the stored
  // list as the claimed mark.
  if (bonusId.size() > StoredStringArray::MaxLength)
    return LogManager::LogError("Campaign id longer than 255 characters refused: " + bonusId.substr(0, 32) + "...");

  const std::int64_t amount = AmountOf(*entry);
  const std::string title = TextOf(*entry, "title");
  // For 500 coins, the message "Enjoy" becomes "Enjoy 500", and an entry without one gives "You've
  // been awarded: 500".
  const std::string message = entry->contains("message") ? TextOf(*entry, "message") + " " + std::to_string(amount)
                                                         : "You've been awarded: " + std::to_string(amount);
  {
    engine::StoredSettings::Transaction transaction;
    completed.push_back(bonusId);
    StoredStringArray::Set(CompletedKey, completed);
    CreditManager::AddCoins(amount);
  }
  ShowBonusAwardMessage(title, message, amount);
}

void BonusCampaignManager::ShowBonusAwardMessage(const std::string& title, const std::string& message,
                                                 std::int64_t /*amount*/) {
  // Already paid with the claimed mark; the dialog only tells.
  AwardMessages::Show(title, message, [] { LogManager::Log("Closing reward dialog"); });
}
