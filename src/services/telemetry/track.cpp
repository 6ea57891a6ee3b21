/*
 * Sends the game-start event directly through the social network library and keeps the player's
 * cohort in stored settings, writing it on first read.
 */
#include "services/telemetry/track.h"

#include "engine/culture.h"
#include "engine/stored_settings.h"
#include "platform/social_network_sdk.h"

void Track::LogStartGameEvent(std::int32_t level, const std::string& gameType, const std::string& game) {
  platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
  if (!sdk.IsInitialized()) return;
  const platform::AnalyticsParameters parameters{{"fb_content_type", gameType},
                                                 {"fb_description", game},
                                                 {"fb_content_id", gameType},
                                                 {"fb_currency", engine::Culture::Current().regionCurrency},
                                                 {"level", level}};
  // The parameters are a local passed by address, so the pointer is good only until this function
  // returns.
  sdk.LogTypedAppEvent("fb_mobile_content_view", 0, &parameters);
}

void Track::SetUserCohort() {
  engine::StoredSettings::SetInt(UserCohortKey, 1);
  engine::StoredSettings::Save();
}

int Track::GetUserCohort() {
  // Writing before reading makes the first call persist 1; later calls find the key and return the
  // stored value.
  if (!engine::StoredSettings::HasKey(UserCohortKey)) SetUserCohort();
  return engine::StoredSettings::GetInt(UserCohortKey, 1);
}
