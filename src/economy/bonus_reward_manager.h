#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.h"

// Bonus reward links: a link names a reward of the remote configuration "bonus_rewards", paid
// once per device. Ids the configuration does not know yet wait for its next update (memory
// only). Main thread only.
class BonusRewardManager {
public:
  struct DeepLinkReward {
    std::string id;
    std::int32_t coins = 0;
    std::int64_t expiry = 0;  // unix seconds, UTC
    std::string message;

    engine::Clock::TimePoint Expiry() const;
    bool HasExpired() const;
  };
  struct DeepLinkCampaigns {
    std::vector<DeepLinkReward> rewards;
  };

  static constexpr const char* RemoteKey = "bonus_rewards";

  static void Verify(const std::string& id);
  static void OnUpdatedRemoteConfigFetched();
  static void QueueIdForConfigUpdate(const std::string& id);
  static std::string GetPrefKey(const std::string& id) { return "bonus_reward_" + id; }
  static void CreateGenericDialog(const std::string& title, const std::string& description);
  static const std::vector<std::string>& QueuedBonusIds() { return queued_; }

  static void ResetForTests() { queued_.clear(); }

private:
  static inline std::vector<std::string> queued_;
};
