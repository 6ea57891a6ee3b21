#pragma once

#include <optional>
#include <string>

// The reward of an e-mail campaign link: once per device, to the player the campaign was sent
// to, for a campaign that remote configuration lists as live. Main thread only.
class EmailCampaignManager {
public:
  struct EmailCampaign {
    std::string UserID;
    std::string CampaignID;
  };

  static constexpr int RewardCoins = 10;
  // Largest decoded campaign record, in bytes.
  static constexpr std::size_t MaxCampaignJsonBytes = 4096;

  // encodedId: the campaign record as JSON in standard base64.
  static void ProcessEmailCampaign(const std::string& encodedId);

  // Strict standard base64 (padded, canonical); none for anything else.
  static std::optional<std::string> DecodeBase64(const std::string& text);
  // None for a text that is not the campaign record.
  static std::optional<EmailCampaign> ReadCampaign(const std::string& encodedId);
};
