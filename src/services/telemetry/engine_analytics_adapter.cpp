/*
 * Turns a named operation and its optional dictionary into a custom data call on the engine
 * analytics service. The constructor loads a constant table into a map, and LogAnalyticsEvent
 * looks the operation up there to get the outgoing name and a level. The level picks one of three
 * thin methods, which differ in the gate number they hand to Send. Send compares that gate with
 * the configured log level, converts the dictionary and makes the service call. The map is the
 * adapter's own state; the service and the settings are fetched again for each event.
 */
#include "services/telemetry/engine_analytics_adapter.h"

#include "platform/engine_analytics_service.h"
#include "services/telemetry/velkrin_settings.h"
#include "shell/log_manager.h"

namespace Tolvane {
namespace {

// One line of the table: a lookup key, the name sent out and the level that gates it. Plain
// pointers to string literals let the whole table be constexpr; the constructor builds the map
// entries from them.
struct Row {
  // Must equal the operation name passed to LogAnalyticsEvent letter for letter, case included,
  // because the map compares whole strings. Changing it on one side alone makes the lookup miss,
  // and the event is then dropped without a log line.
  const char* key;
  // Written out for each row because it can't be derived from the key: LogDoubleUpGame goes out as
  // DoubleUpGame, and LogAdRewardedAdSkip as ad_rewarded_skip.
  const char* eventName;
  // Decides the lowest configured log level at which the row is sent: 0 for PURCHASE, 1 for
  // STANDARD, 2 for FULL. LogIapPurchase is the one PURCHASE row; LogPromoIapPurchase is FULL, so
  // at level 1 the first is sent and the second is not.
  EventLevel level;
};

// The dispatcher issues the first 54 keys; the others are rows for operations it never issues.
constexpr Row kRows[] = {
      {"LogGame", "game_data", EventLevel::STANDARD},
      {"LogPlayerData", "player_data", EventLevel::STANDARD},
      {"LogKenoGame", "keno_game_data", EventLevel::STANDARD},
      {"LogBellquistWin", "bellquist_win_data", EventLevel::STANDARD},
      {"LogBellquistClaim", "bellquist_claim_data", EventLevel::STANDARD},
      {"LogBellquistReset", "bellquist_reset_data", EventLevel::STANDARD},
      {"LogSupportRequest", "support_request", EventLevel::STANDARD},
      {"LogTutorialStep", "tutorial_step", EventLevel::STANDARD},
      {"LogTutorialSkip", "tutorial_skip", EventLevel::STANDARD},
      {"LogTutorialComplete", "tutorial_complete", EventLevel::STANDARD},
      {"LogLoginComplete", "login_complete", EventLevel::FULL},
      {"LogRegistrationComplete", "registration_complete", EventLevel::STANDARD},
      {"LogFriendCountUpdate", "friend_count_update", EventLevel::FULL},
      {"LogAppRatingPromptShow", "app_rating_prompt_show", EventLevel::FULL},
      {"LogAppRatingPromptComplete", "app_rating_prompt_complete", EventLevel::FULL},
      {"LogAdInterstitialShow", "ad_interstitial_show", EventLevel::STANDARD},
      {"LogLocalNotificationClick", "local_notification_click", EventLevel::STANDARD},
      {"LogRemoteNotificationClick", "remote_notification_click", EventLevel::STANDARD},
      {"LogCrossPromoCatalogShow", "cross_promo_catalog_show", EventLevel::FULL},
      {"LogCrossPromoCatalogClick", "cross_promo_catalog_click", EventLevel::FULL},
      {"LogCrossPromo", "cross_promo", EventLevel::FULL},
      {"LogDoubleUpGame", "DoubleUpGame", EventLevel::FULL},
      {"LogIapStoreImpression", "iap_store_impression", EventLevel::STANDARD},
      {"LogIapClick", "iap_click", EventLevel::STANDARD},
      {"LogIapPurchase", "iap_purchase", EventLevel::PURCHASE},
      {"LogPromoIapImpression", "promo_iap_impression", EventLevel::FULL},
      {"LogPromoIapClick", "promo_iap_click", EventLevel::FULL},
      {"LogPromoIapPurchase", "promo_iap_purchase", EventLevel::FULL},
      {"LogPromoFirstTimeBuyerClick", "promo_first_time_buyer_click", EventLevel::FULL},
      {"LogPromoFirstTimeBuyerPurchase", "promo_first_time_buyer_purchase", EventLevel::FULL},
      {"LogSeasonalPromoClick", "seasonal_promo_click", EventLevel::FULL},
      {"LogSeasonalPromoPurchase", "seasonal_promo_purchase", EventLevel::FULL},
      {"LogStartTrial", "start_trial", EventLevel::FULL},
      {"LogSubscribe", "subscribe", EventLevel::FULL},
      {"LogOutOfCoinsDialogShow", "out_of_coins_dialog_show", EventLevel::FULL},
      {"LogAddToWishlist", "add_to_wishlist", EventLevel::FULL},
      {"LogLevelEnd", "level_end", EventLevel::STANDARD},
      {"LogLevelUpPlayer", "level_up_player", EventLevel::STANDARD},
      {"LogAchievementComplete", "achievement_complete", EventLevel::STANDARD},
      {"LogAchievementBonusCollect", "achievement_bonus_collect", EventLevel::FULL},
      {"LogBonusHourlyCollect", "bonus_hourly_collect", EventLevel::FULL},
      {"LogBonusDailyCollect", "bonus_daily_collect", EventLevel::FULL},
      {"LogDialogShow", "dialog_show", EventLevel::FULL},
      {"LogSearch", "search", EventLevel::FULL},
      {"LogSurveyUrlClick", "survey_url_click", EventLevel::FULL},
      {"LogLowPurchase", "low_purchase", EventLevel::FULL},
      {"LogMidPurchase", "mid_purchase", EventLevel::FULL},
      {"LogHighPurchase", "high_purchase", EventLevel::FULL},
      {"LogTosAccepted", "tos_accepted", EventLevel::FULL},
      {"LogDeepLinkClick", "deep_link_click", EventLevel::FULL},
      {"LogEmailSignUpPopup", "email_signup_popup", EventLevel::FULL},
      {"LogEmailSignUpSubmitted", "email_signup_submitted", EventLevel::FULL},
      {"LogCrash", "crash", EventLevel::FULL},
      {"LogNotificationsEnabled", "notifications_enabled", EventLevel::FULL},
      {"LogQuorvelWin", "quorvel_win_data", EventLevel::STANDARD},
      {"LogQuorvelClaim", "quorvel_claim_data", EventLevel::STANDARD},
      {"LogQuorvelReset", "quorvel_reset_data", EventLevel::STANDARD},
      {"LogChatMessageSent", "chat_message_sent", EventLevel::STANDARD},
      {"LogShareDialogShow", "share_dialog_show", EventLevel::STANDARD},
      {"LogShareDialogComplete", "share_dialog_complete", EventLevel::STANDARD},
      {"LogAdRewardedShow", "ad_rewarded_show", EventLevel::STANDARD},
      {"LogAdRewardedAdSkip", "ad_rewarded_skip", EventLevel::STANDARD},
      {"LogAdRewardedComplete", "ad_rewarded_complete", EventLevel::STANDARD},
      {"LogAdInterstitialSkip", "ad_interstitial_skip", EventLevel::STANDARD},
      {"LogAdInterstitialComplete", "ad_interstitial_complete", EventLevel::STANDARD},
      {"LogAdBannerShow", "ad_banner_show", EventLevel::STANDARD},
      {"LogAdOfferWallShow", "ad_offer_wall_show", EventLevel::STANDARD},
      {"LogAdOfferWallOfferComplete", "ad_offer_wall_complete", EventLevel::STANDARD},
      {"LogNoticationPermissionAccept", "notification_permission_accept", EventLevel::STANDARD},
      {"LogInventoryItemEarned", "inventory_item_earned", EventLevel::STANDARD},
      {"LogInventoryItemPurchase", "inventory_item_purchase", EventLevel::STANDARD},
      {"LogInventoryItemSpend", "inventory_item_spend", EventLevel::STANDARD},
      {"LogScreenView", "screen_view", EventLevel::STANDARD},
      {"LogGameStart", "game_start", EventLevel::STANDARD},
      {"LogGameEnd", "game_end", EventLevel::STANDARD},
      {"LogLevelStart", "level_start", EventLevel::STANDARD},
      {"LogLevelSkip", "level_skip", EventLevel::STANDARD},
      {"LogLevelFail", "level_fail", EventLevel::STANDARD},
      {"LogLevelQuit", "level_quit", EventLevel::STANDARD},
      {"LogLevelUpVIP", "level_up_vip", EventLevel::STANDARD},
      {"LogLevelUpItem", "level_up_item", EventLevel::STANDARD},
      {"LogAchievementStep", "achievement_step", EventLevel::STANDARD},
      {"LogLoginStep", "login_step", EventLevel::FULL},
      {"LogLoginClick", "login_click", EventLevel::FULL},
      {"LogRegistrationStart", "registration_start", EventLevel::FULL},
      {"LogRegistrationStep", "registration_step", EventLevel::FULL},
      {"LogRegistrationSubmit", "registration_submit", EventLevel::FULL},
      {"LogFriendAdd", "friend_add", EventLevel::FULL},
      {"LogFriendRemove", "friend_remove", EventLevel::FULL},
      {"LogFriendInviteClick", "friend_invite_click", EventLevel::FULL},
      {"LogFriendInviteComplete", "friend_invite_complete", EventLevel::FULL},
      {"LogGiftSend", "gift_send", EventLevel::FULL},
      {"LogGiftAccept", "gift_accept", EventLevel::FULL},
      {"LogRequestSend", "request_send", EventLevel::FULL},
      {"LogRequestAccept", "request_accept", EventLevel::FULL},
      {"LogMessageSend", "message_send", EventLevel::FULL},
      {"LogMessageReceive", "message_receive", EventLevel::FULL},
      {"LogChatOpen", "chat_open", EventLevel::FULL},
      {"LogChatClose", "chat_close", EventLevel::FULL},
      {"LogShareDialogCancel", "share_dialog_cancel", EventLevel::FULL},
      {"LogGroupCreate", "group_create", EventLevel::FULL},
      {"LogGroupJoin", "group_join", EventLevel::FULL},
      {"LogGroupLeave", "group_leave", EventLevel::FULL},
      {"LogGroupDelete", "group_delete", EventLevel::FULL},
      {"LogUserReportAbuse", "user_report_abuse", EventLevel::FULL},
      {"LogFriendListImpression", "friend_list_impression", EventLevel::FULL},
      {"LogProfileImpression", "profile_impression", EventLevel::FULL},
      {"LogProfileEditImpression", "profile_edit_impression", EventLevel::FULL},
      {"LogProfileEditUpdate", "profile_edit_update", EventLevel::FULL},
      {"LogSettingsImpression", "settings_impression", EventLevel::FULL},
      {"LogSettingsUpdate", "settings_update", EventLevel::FULL},
      {"LogPrivacyPolicyClick", "privacy_policy_click", EventLevel::FULL},
      {"LogTermsOfServiceClick", "terms_of_service_click", EventLevel::FULL},
      {"LogAppNativeRatingPromptShow", "app_native_rating_prompt_show", EventLevel::FULL},
      {"LogAdRewardedClick", "ad_rewarded_click", EventLevel::FULL},
      {"LogAdRewardedClose", "ad_rewareded_close", EventLevel::FULL},
      {"LogAdInterstitialClick", "ad_interstitial_click", EventLevel::FULL},
      {"LogAdInterstitialClose", "ad_interstitial_close", EventLevel::FULL},
      {"LogAdBannerClick", "ad_banner_click", EventLevel::FULL},
      {"LogAdBannerClose", "ad_banner_close", EventLevel::FULL},
      {"LogAdOfferWallClick", "ad_offer_wall_click", EventLevel::FULL},
      {"LogAdOfferWallClose", "ad_offer_wall_close", EventLevel::FULL},
      {"LogLocalNotificationSchedule", "local_notification_schedule", EventLevel::FULL},
      {"LogNoticationPermissionReject", "notification_permission_reject", EventLevel::FULL},
      {"LogInboxView", "inbox_view", EventLevel::FULL},
      {"LogInboxAction", "inbox_action", EventLevel::FULL},
      {"LogEmailCampaignView", "email_campaign_view", EventLevel::FULL},
      {"LogEmailCampaignClick", "email_campaign_click", EventLevel::FULL},
      {"LogEmailCampaignClaim", "email_campaign_claim", EventLevel::FULL},
      {"LogCrossPromoDialogShow", "cross_promo_dialog_show", EventLevel::FULL},
      {"LogCrossPromoDialogClick", "cross_promo_dialog_click", EventLevel::FULL},
      {"LogCrossPromoNativeShow", "cross_promo_native_show", EventLevel::FULL},
      {"LogCrossPromoNativeClick", "cross_promo_native_click", EventLevel::FULL},
      {"LogIapFailed", "iap_failed", EventLevel::FULL},
      {"LogIapRefund", "iap_refund", EventLevel::FULL},
      {"LogPromoFirstTimeBuyerShow", "promo_first_time_buyer_show", EventLevel::FULL},
      {"LogVirtualItemStoreView", "virtual_item_store_view", EventLevel::FULL},
      {"LogCurrencyEarn", "currency_earn", EventLevel::FULL},
      {"LogCurrencySpend", "currency_spend", EventLevel::FULL},
      {"LogUnsubscribe", "unsubscribe", EventLevel::FULL},
      {"LogAddToCart", "add_to_cart", EventLevel::FULL},
      {"LogInitiateCheckout", "initiate_checkout", EventLevel::FULL},
      {"LogScore", "score", EventLevel::FULL},
      {"LogPvPStart", "pvp_start", EventLevel::FULL},
      {"LogPvPComplete", "pvp_complete", EventLevel::FULL},
      {"LogTurnStart", "turn_start", EventLevel::FULL},
      {"LogTurnEnd", "turn_end", EventLevel::FULL},
      {"LogLeaderboardImpression", "leaderboard_impression", EventLevel::FULL},
      {"LogEventDialogView", "event_dialog_view", EventLevel::FULL},
      {"LogEventStart", "event_start", EventLevel::FULL},
      {"LogEventEnter", "event_enter", EventLevel::FULL},
      {"LogEventEnd", "event_end", EventLevel::FULL},
      {"LogDailyMissionDialogView", "daily_mission_dialog_view", EventLevel::FULL},
      {"LogDailyMissionStep", "daily_mission_step", EventLevel::FULL},
      {"LogDailyMissionComplete", "daily_mission_complete", EventLevel::FULL},
      {"LogTimerSpeedUpUsed", "time_speed_up_used", EventLevel::FULL},
      {"LogDialogClose", "dialog_close", EventLevel::FULL},
      {"LogDialogClick", "dialog_click", EventLevel::FULL},
      {"LogRateItem", "rate_item", EventLevel::FULL},
      {"LogSupportRequestStart", "support_request_start", EventLevel::FULL},
      {"LogSupportRequestSubmit", "support_request_submit", EventLevel::FULL},
      {"LogHelpPageView", "help_page_view", EventLevel::FULL},
      {"LogFeedbackSubmit", "feedback_submit", EventLevel::FULL},
      {"LogErrorGameLogic", "error_game_logic", EventLevel::FULL},
      {"LogErrorTechnical", "error_technical", EventLevel::FULL},
      {"LogStartupTime", "start_time", EventLevel::FULL},
      {"LogCustomEvent", "custom_event", EventLevel::FULL},
      {"LogSurveyDialogOpen", "survey_dialog_open", EventLevel::FULL},
};

}  // namespace

// Fills the map once, so later events cost a lookup and not a scan of the table. The rows supply a
// name and a level but no function to execute.
EngineAnalyticsAdapter::EngineAnalyticsAdapter() {
  // emplace keeps the entry already present when a key repeats, so if two rows shared a key the
  // earlier one would win and the later one would be ignored silently.
  for (const Row& row : kRows) eventData.emplace(row.key, EventData(row.eventName, row.level));
}

// Asks the service on each call and caches nothing, since Init does no work here and the service's
// state can change without this adapter being told. Send does not consult this, so a caller that
// cares about readiness has to check it first.
bool EngineAnalyticsAdapter::IsInitialized() { return platform::EngineAnalyticsService::Current().IsInitialized(); }

// Routes one operation by its table row. For example, LogIapClick finds the name iap_click and the
// level STANDARD, goes through LogEngineStandardEvent and reaches Send with gate 1. The eventName
// argument is the lookup key; the name that leaves the adapter is the one in the row.
void EngineAnalyticsAdapter::LogAnalyticsEvent(const std::string& eventName, const Params& parameters) {
  // find leaves the map untouched on a miss, whereas operator[] would add an entry for the unknown
  // key and so change what Table() shows.
  const auto row = eventData.find(eventName);
  if (row == eventData.end()) return;
  // A reference into the map avoids copying the entry. It stays valid through the call because
  // nothing here inserts or erases.
  const EventData& data = row->second;
  // Tested before the level, so an entry with its own function takes over completely: it gets the
  // raw parameters, and neither the gate nor the conversion in Send is applied on its behalf.
  if (data.HasCustomImplmentation()) {
    data.functionToExecute(parameters);
    return;
  }
  // Each case returns, so control passes the switch just when the level holds a value outside the
  // three listed. A new EventLevel needs a case here and a method with its own gate, or its events
  // end in the error below.
  switch (data.level) {
    case EventLevel::FULL: LogEngineCustomEvent(data.eventName, parameters); return;
    case EventLevel::STANDARD: LogEngineStandardEvent(data.eventName, parameters); return;
    case EventLevel::PURCHASE: LogEnginePurchaseEvent(data.eventName, parameters); return;
  }
  // Nothing is sent on this path; the event is lost and the log line is its one trace.
  LogManager::LogError("Invalid Log Level for Event.  Can't be here");
}

// Gate 0 is the lowest of the three, so these events pass at a configured level of 0 or higher and
// stop at a negative one.
void EngineAnalyticsAdapter::LogEnginePurchaseEvent(const std::string& eventName, const Params& parameters) {
  Send(0, eventName, parameters);
}
// Gate 1: dropped at level 0, sent from level 1 upwards.
void EngineAnalyticsAdapter::LogEngineStandardEvent(const std::string& eventName, const Params& parameters) {
  Send(1, eventName, parameters);
}
// Gate 2: sent from level 2 upwards, which makes these the first events to go when the level is
// lowered.
void EngineAnalyticsAdapter::LogEngineCustomEvent(const std::string& eventName, const Params& parameters) {
  Send(2, eventName, parameters);
}

// Builds a new list and leaves the dictionary as it was. It uses no member state, so it can be
// called without an adapter. An empty dictionary gives an empty list.
platform::AnalyticsParameters EngineAnalyticsAdapter::ToServiceValues(const ParameterDictionary& parameters) {
  platform::AnalyticsParameters values;
  for (const auto& [key, value] : parameters) {
    // Declared inside the loop so that each pair starts from a fresh value and nothing carries
    // over from the one before.
    platform::AnalyticsValue converted;
    // Assigns whichever alternative the dictionary value holds, keeping its type instead of
    // turning it into text. The lambda is compiled for each alternative, so a type added to the
    // dictionary's value must also be assignable to AnalyticsValue or this line stops compiling.
    std::visit([&converted](const auto& v) { converted = v; }, value);
    values.emplace_back(key, converted);
  }
  return values;
}

// The common end of the three level methods. It applies the gate first, then tells a missing
// dictionary from an empty one, and converts just what will be sent.
void EngineAnalyticsAdapter::Send(std::int32_t gate, const std::string& eventName, const Params& parameters) {
  // An event passes when the configured level is equal to its gate or above it. At level 1, gates
  // 0 and 1 pass and gate 2 returns here, before the cost of converting the parameters. The level
  // is read for each event, so a changed setting takes effect on the next one.
  if (VelkrinSettings::Instance().getLogLevelForAnalytics(VelkrinSettings::ENGINE_ANALYTICS_NAME) < gate) return;
  platform::EngineAnalyticsService& service = platform::EngineAnalyticsService::Current();
  // No dictionary is passed on as a null pointer, while an empty dictionary goes below and arrives
  // as a pointer to an empty list. The test must also come before the dereference in the
  // conversion.
  if (!parameters) {
    service.CustomData(eventName, nullptr);
    return;
  }
  // The list is a local, so the pointer handed over on the next line is good until Send returns
  // and no longer.
  const platform::AnalyticsParameters values = ToServiceValues(*parameters);
  service.CustomData(eventName, &values);
}

}  // namespace Tolvane
