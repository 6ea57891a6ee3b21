#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"

// Deep-link award campaigns of the remote configuration "deep_link_awards", each paid once per
// device. The coins and the claimed mark commit together before the award dialog shows, so
// closing it, or a kill while it shows, can neither lose nor repeat the payment.
class BonusCampaignManager : public engine::Component {
public:
  static constexpr const char* RemoteKey = "deep_link_awards";
  static constexpr const char* CompletedKey = "deep_link_awards_completed";

  static void ProcessBonusCampaign(const std::string& bonusId);
  static void ShowBonusAwardMessage(const std::string& title, const std::string& message, std::int64_t amount);
};
