#pragma once

#include <string>

// Addresses of the web service: its origin (the app configuration's, or TRESMONTE_WEB_URL) and
// each operation's path and query.
class APIEndpoints {
public:
  // The service's HTTPS origin, without a trailing slash.
  static const std::string& BaseServerUrl();
  static void SetBaseServerUrl(std::string url);
  static std::string GetUrl(const std::string& path) { return BaseServerUrl() + path; }

  static std::string GetPlatform() { return "android"; }
  static std::string GetStore() { return "android"; }
  static constexpr const char* PlatformSuffix = "platform=android";
  static std::string GetKWApp();
  // "kw_app=" and the app key.
  static std::string AppType() { return "kw_app=" + GetKWApp(); }

  static std::string ConnectionTest() { return "/kw_api/site/connectiontest/?" + AppType(); }
  // The suffix lands on the app key's value.
  static std::string ConnectionTest_TournamentDialog() { return ConnectionTest() + "_Nakama_TournamentDialog"; }
  static std::string ConnectionTest_RoyalFlushDialog() { return ConnectionTest() + "_Nakama_RoyalFlushDialog"; }
  static std::string UniversalLogin() { return "/kw_api/single_signin/?" + AppType(); }
  static std::string UpdateUserDetails() { return std::string("/kw_api/users/details_set/?") + PlatformSuffix + "&" + AppType(); }
  static std::string PurchaseCoins() { return "/kw_api/users/coins/"; }
  static std::string DeleteAccount() { return "/kw_api/users/delete/"; }
  static std::string CrossPlayStats() { return "/kw_api/users/details_multi/"; }
  static std::string DailyActivity() { return "/kw_api/active_today/"; }
  static std::string EmailSignup() { return "/kw_api/email_opt_in/?" + AppType() + "&" + PlatformSuffix; }
  static std::string UserSupportAward() { return "/kw_api/support/code/"; }
};
