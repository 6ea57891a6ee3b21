#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/routine.h"
#include "engine/task.h"
#include "services/gameserver/nakama_client.h"

class CannotGetValidSessionException : public std::runtime_error {
public:
  CannotGetValidSessionException() : std::runtime_error("Unable to get valid session") {}
};

// The app's one connection to the game server: the client, the current session, its stored
// tokens and the custom ids the device logs in with. Session attempts are shared, so at most
// one refresh or login is in flight. Everything but CallWhenInitialised runs on the main
// thread, where the client completes its calls, so the session needs no lock.
class NakamaService {
public:
  // Credentials of the game-server account: kept in the secure store, never logged.
  static constexpr const char* AuthTokenKey = "nakama_auth_token";
  static constexpr const char* RefreshTokenKey = "nakama_refresh_token";
  static constexpr const char* UserKey = "nakama_user";
  static constexpr const char* AnonUserKey = "nakama_anon_user";

  struct CustomLoginRequest {
    std::string Guid;
    bool Create = false;
    std::string StoredSettingKey;
  };

  // Builds the client from the app's game-server settings (TRESMONTE_GAME_SERVER_URL, an
  // origin such as "http://127.0.0.1:7350", overrides the address) and starts the
  // initialisation without waiting for it. Without a configured server it ends at once.
  static void Init();
  // Runs the callback at once when initialised, otherwise when initialisation ends, in
  // registration order. A missing callback is ignored. Any thread.
  static void CallWhenInitialised(std::function<void()> callback);
  static bool IsInitialised();
  static engine::Task<bool> InitialisationTask();

  static NakamaClient* Client();
  static const std::optional<NakamaSession>& CurrentSession();
  static void SetSession(std::optional<NakamaSession> session);
  static bool HasValidSession();

  // Fails with CannotGetValidSessionException when no session could be had. Unless this is the
  // initialisation's own call, it waits for the initialisation first.
  static engine::Task<NakamaSession> GetValidSession(bool isInitialisation = false);
  static void StoreSession();

  // Drops the session and the signed-in player's game-server credentials (the guest id
  // stays); with reLoginAsAnon the guest logs in, then the callback runs on the main thread,
  // otherwise at once.
  static void LogOut(bool reLoginAsAnon, std::function<void()> callback = {});
  // After the server rejected the session: drops it and its tokens. The player's own id stays,
  // so the next login finds the same account rather than a new guest one.
  static void InvalidateSession();

  static CustomLoginRequest GetCustomLoginRequest();

  // A social sign-in as the game server sees it: the provider and its current token.
  struct SocialIdentity {
    int provider = 0;  // FederatedUserSystem::SocialLoginProvider: None 0, Apple 1, Google 2, Facebook 3
    std::string token;
  };
  // Links the identity to the account in use or, at a first sign-in whose identity belongs to
  // another account, switches the device to that account. The callback gets the outcome on the
  // main thread.
  static void LinkSocial(SocialIdentity identity, bool isInitialLogin, std::function<void(bool)> callback);
  static engine::Task<bool> DoLinkOrLoginToSocial(SocialIdentity identity, bool isInitialSignIn);
  // Logs in to the account that carries the identity (never creates one).
  static engine::Task<bool> DoSocialLogin(SocialIdentity identity);
  // Server failures go to the caller.
  static engine::Task<void> DoLinkSocial(SocialIdentity identity);
  // Recovers the session through the player's signed-in social services.
  static engine::Task<bool> AttemptToLoginWithSocialService();

  // Runs a request with a valid session, once more after the server rejected the session. A
  // safe request never fails: a failure is logged once and gives T's default.
  template <typename T>
  using Request = std::function<engine::Task<T>(const NakamaSession&)>;
  template <typename T>
  static engine::Task<T> MakeNakamaRequest(Request<T> request, bool retryIfUnAuthorized, bool safe);
  template <typename T>
  static engine::Task<T> MakeSafeNakamaRequest(Request<T> request) {
    return MakeNakamaRequest<T>(std::move(request), true, true);
  }
  // The callback gets the ended task on the main thread, whatever its state.
  template <typename T>
  static void ContinueWithOnMainThread(const engine::Task<T>& task, std::function<void(const engine::Task<T>&)> callback) {
    if (!callback) return;
    task.ContinueWith(std::move(callback));
  }

  static void ResetForTests();

private:
  static engine::Routine DoInit();
  static engine::Routine DoGetValidSession(engine::TaskCompletionSource<NakamaSession> result);
  static engine::Routine DoCustomLogin(engine::TaskCompletionSource<std::optional<NakamaSession>> result);
  static engine::Task<std::optional<NakamaSession>> CustomLogin();
  static engine::Routine RunLinkOrLogin(SocialIdentity identity, bool isInitialSignIn, engine::TaskCompletionSource<bool> result);
  static engine::Routine RunSocialLogin(SocialIdentity identity, engine::TaskCompletionSource<bool> result);
  static engine::Routine RunSocialRecovery(std::vector<SocialIdentity> identities, engine::TaskCompletionSource<bool> result);
  static void CompleteInitialisation();
  static void LogFailure(const char* what, const std::exception_ptr& failure);
  static bool IsUnauthorized(const std::exception_ptr& failure);
  static bool IsJsonFailure(const std::exception_ptr& failure);

  template <typename T>
  static engine::Routine RunRequest(Request<T> request, bool retryIfUnAuthorized, bool safe,
                                    engine::TaskCompletionSource<T> result);
};

template <typename T>
engine::Task<T> NakamaService::MakeNakamaRequest(Request<T> request, bool retryIfUnAuthorized, bool safe) {
  engine::TaskCompletionSource<T> result;
  engine::Engine::Instance().StartRoutine(RunRequest<T>(std::move(request), retryIfUnAuthorized, safe, result),
                                          "NakamaRequest");
  return result.GetTask();
}

template <typename T>
engine::Routine NakamaService::RunRequest(Request<T> request, bool retryIfUnAuthorized, bool safe,
                                          engine::TaskCompletionSource<T> result) {
  std::exception_ptr failure;
  engine::Task<NakamaSession> sessionTask = GetValidSession();
  try {
    const NakamaSession session = co_await sessionTask;
    engine::Task<T> call = request(session);
    if constexpr (std::is_void_v<T>) {
      co_await call;
      result.SetResult();
    } else {
      T value = co_await call;
      result.SetResult(std::move(value));
    }
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  if (IsUnauthorized(failure)) {
    if (retryIfUnAuthorized) {
      InvalidateSession();
      engine::Task<T> retried = MakeNakamaRequest<T>(std::move(request), false, safe);
      try {
        if constexpr (std::is_void_v<T>) {
          co_await retried;
          result.SetResult();
        } else {
          T value = co_await retried;
          result.SetResult(std::move(value));
        }
      } catch (...) {
        result.SetException(std::current_exception());
      }
      co_return;
    }
    // A second rejection gives the default, silently.
    failure = nullptr;
  } else if (!safe) {
    result.SetException(failure);
    co_return;
  } else {
    LogFailure(IsJsonFailure(failure) ? "Error deserializing request" : "Error making request", failure);
  }
  if constexpr (std::is_void_v<T>) {
    result.SetResult();
  } else {
    result.SetResult(T{});
  }
}
