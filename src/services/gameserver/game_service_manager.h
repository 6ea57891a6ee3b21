#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/event.h"

// The entry point of the earlier game backend. Leaderboards and contests moved to the game
// server and accounts to the web service, so every call is still accepted and all but the
// sign-out do nothing.
class GameServiceManager {
public:
  static constexpr const char* FacebookAccountLinkedKey = "facebook_account_linked";
  static constexpr const char* GoogleAccountLinkedKey = "google_account_linked";
  static constexpr const char* PlayerIdKey = "chilli_connect_id";
  static constexpr const char* PlayerSecretKey = "chilli_connect_secret";
  static constexpr const char* GuestIdKey = "anon_connect_id";
  static constexpr const char* GuestSecretKey = "anon_connect_secret";

  using LeaderboardCallback = std::function<void(const std::string&)>;

  static void InitGameService() {}
  // No answer ever comes: neither callback runs.
  static void GetLeaderBoard(const std::string& /*key*/, const std::string& /*partitionKey*/,
                             const LeaderboardCallback& /*onSuccess*/, const LeaderboardCallback& /*onError*/) {}
  static void UpdatePlayerLevelLeaderboard(std::int32_t /*level*/) {}
  static void UpdateRoyalFlushLeaderboard(std::int64_t /*amount*/, const std::string& /*gameType*/,
                                          const std::string& /*familyType*/) {}

  // Forgets the account links and goes back to the guest's player pair, when the device kept one.
  // Ids are plain settings; the secrets live in the secure store with the other credentials.
  static void SignOut();

  // True after a login to the backend; nothing logs in any more.
  static bool LoggedIn() { return false; }

  // Never raised; kept for the code that still subscribes.
  static engine::Event<>& OnFacebookLogin();
  static engine::Event<>& OnAnnoLogin();
};
