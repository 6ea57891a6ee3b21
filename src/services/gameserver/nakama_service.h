#pragma once

#include <functional>
#include <vector>

// The app's one connection to the game server. Only its start and its sign-out are here so far:
// initialisation completes on the main thread and runs the callbacks waiting for it; no session
// is ever held.
class NakamaService {
public:
  static constexpr const char* AuthTokenKey = "nakama_auth_token";
  static constexpr const char* RefreshTokenKey = "nakama_refresh_token";
  static constexpr const char* UserKey = "nakama_user";
  static constexpr const char* AnonUserKey = "nakama_anon_user";

  // Starts the initialisation without waiting for it; it ends on the main thread.
  static void Init();
  // Runs the callback at once when initialised, otherwise when initialisation ends, in
  // registration order. A missing callback is ignored.
  static void CallWhenInitialised(std::function<void()> callback);
  static bool IsInitialised();
  static bool HasValidSession() { return false; }

  // Drops the session and the signed-in player's game-server credentials (the guest id stays),
  // then runs the callback: on the main thread after the guest login when reLoginAsAnon is set,
  // at once otherwise.
  static void LogOut(bool reLoginAsAnon, std::function<void()> callback = {});
  static void InvalidateSession() { LogOut(false); }

  static void ResetForTests();

private:
  static void CompleteInitialisation();
};
