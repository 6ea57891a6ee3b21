/*
 * Turns a reward link's id into a one-time coin payment. Verify checks the stored mark, then the
 * remote list, and ends in a dialog or, for an id not found, in a queue.
 * OnUpdatedRemoteConfigFetched runs the queued ids through Verify again.
 */
#include "economy/bonus_reward_manager.h"

#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/award_messages.h"
#include "economy/credit_manager.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

using engine::StoredSettings;

namespace {

// Gives no value when the configuration is not ready or has no "rewards" array; Verify then queues
// the id just as it does for an unknown one.
std::optional<BonusRewardManager::DeepLinkCampaigns> ReadCampaigns() {
  if (!RemoteConfigManager::IsInitialised()) return std::nullopt;
  const nlohmann::json json = engine::JsonText::TryParse(RemoteConfigManager::GetJson(BonusRewardManager::RemoteKey));
  if (!json.is_object() || !json.contains("rewards") || !json["rewards"].is_array()) return std::nullopt;
  BonusRewardManager::DeepLinkCampaigns campaigns;
  for (const nlohmann::json& entry : json["rewards"]) {
    if (!entry.is_object()) continue;
    BonusRewardManager::DeepLinkReward reward;
    // A missing field takes its default, but one of the wrong type throws. Catching inside the
    // loop drops that entry alone and keeps the rest of the list usable.
    try {
      reward.id = entry.value("id", std::string());
      reward.coins = entry.value("coins", std::int32_t{0});
      reward.expiry = entry.value("expiry", std::int64_t{0});
      reward.message = entry.value("message", std::string());
    } catch (const nlohmann::json::exception& error) {
      LogManager::LogError(std::string("bonus_rewards: unreadable reward: ") + error.what());
      continue;
    }
    campaigns.rewards.push_back(std::move(reward));
  }
  return campaigns;
}

}  // namespace

engine::Clock::TimePoint BonusRewardManager::DeepLinkReward::Expiry() const {
  return engine::Clock::TimePoint(std::chrono::seconds(expiry));
}

// The expiry second itself already counts as expired. An entry without an expiry has 0, the start
// of 1970, and is therefore expired as well.
bool BonusRewardManager::DeepLinkReward::HasExpired() const { return engine::Clock::UtcNow() >= Expiry(); }

void BonusRewardManager::Verify(const std::string& id) {
  // The mark is looked up first, so a repeated link is answered even when the configuration is not
  // available.
  if (StoredSettings::HasKey(GetPrefKey(id)))
    return CreateGenericDialog("OFFER CLAIMED", "This bonus has already been claimed.");
  const std::optional<DeepLinkCampaigns> campaigns = ReadCampaigns();
  const DeepLinkReward* found = nullptr;
  if (campaigns)
    for (const DeepLinkReward& reward : campaigns->rewards)
      if (reward.id == id) {
        // The first entry wins if an id appears twice. The pointer refers into campaigns, which
        // therefore has to stay alive until the end of the method.
        found = &reward;
        break;
      }
  if (!found) return QueueIdForConfigUpdate(id);
  if (found->HasExpired()) return CreateGenericDialog("OFFER EXPIRED", "This bonus has already expired.");

  // For 50 coins, the message "Thanks for playing:" gives "Thanks for playing: 50 coins."
  const std::string description = found->message.empty()
                                      ? fmt::format("You've been awarded {0} coins.", found->coins)
                                      : fmt::format("{0} {1} coins.", found->message, found->coins);
  {
    // The coins and the mark that stops a second payment commit together.
    StoredSettings::Transaction transaction;
    CreditManager::AddCoins(found->coins);
    StoredSettings::SetInt(GetPrefKey(id), 1);
  }
  CreateGenericDialog("Bonus Awarded!", description);
}

void BonusRewardManager::OnUpdatedRemoteConfigFetched() {
  if (queued_.empty()) return;
  // Verify puts an id that is still unknown back into queued_, so the loop works on a separate
  // list; appending to the vector being walked could invalidate its iterators. Such ids then wait
  // for the next update.
  const std::vector<std::string> waiting = std::move(queued_);
  queued_.clear();
  // An id queued twice is paid on its first pass, and the second finds the mark and shows "OFFER
  // CLAIMED".
  for (const std::string& id : waiting) Verify(id);
}

void BonusRewardManager::QueueIdForConfigUpdate(const std::string& id) { queued_.push_back(id); }

void BonusRewardManager::CreateGenericDialog(const std::string& title, const std::string& description) {
  AwardMessages::Show(title, description);
}
