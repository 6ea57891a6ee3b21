/*
 * Holds the app's game-server client and session in static state and logs the device in by stored
 * tokens, a custom id or a social account. Init builds the client and starts DoInit, which
 * restores the tokens and asks GetValidSession for a session; CompleteInitialisation then releases
 * the waiting callbacks and tasks. Later requests go through GetValidSession too, which refreshes
 * or logs in again when needed. Methods that talk to the server start a routine and hand back its
 * task, and the routine sets the result. New sessions reach the secure store through StoreSession.
 */
#include "services/gameserver/nakama_service.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/social_login_service.h"
#include "shell/app_constants.h"

namespace {

// The lock guards the flag and the callback list together, so a callback is either queued or run
// at once and none is lost in between. The completion is a second way to wait and is set after the
// callbacks have run.
struct Initialisation {
  std::mutex lock;
  bool initialised = false;
  std::vector<std::function<void()>> onInitialised;
  engine::TaskCompletionSource<bool> completion;
};

struct SessionState {
  std::unique_ptr<NakamaClient> client;
  // Clients replaced by a later Init, kept until their calls have ended so that no caller waits
  // for an answer that can no longer come.
  std::vector<std::unique_ptr<NakamaClient>> retired;
  std::optional<NakamaSession> session;
  // The one session attempt every caller waits for while it runs.
  std::optional<engine::Task<NakamaSession>> sharedAttempt;
};

Initialisation& Initialising() {
  static Initialisation state;
  return state;
}

SessionState& Sessions() {
  static SessionState state;
  return state;
}

platform::SecureStore& Secrets() { return Persistence::Secrets(); }

std::string WhatOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Gives -1 for a failure that is not a NakamaApiError, so such a failure never matches 401, 404 or
// 409.
long StatusOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const NakamaApiError& error) {
    return error.Status();
  } catch (...) {
    return -1;
  }
}

std::optional<NakamaClientSettings> SettingsFromOrigin(const std::string& origin) {
  CURLU* url = curl_url();
  std::optional<NakamaClientSettings> settings;
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  // The first failure stops the chain and leaves the later pointers null. CURLU_DEFAULT_PORT
  // supplies the scheme's own port: an https origin without a port gives 443, where a plain query
  // would fail.
  if (curl_url_set(url, CURLUPART_URL, origin.c_str(), 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    settings = NakamaClientSettings{scheme, host, std::atoi(port), AppConstants::NakamaConfig().key, 10};
  }
  // curl allocated these strings, so curl has to free them; it accepts a pointer that is still
  // null.
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(url);
  return settings;
}

// The configured server, or the origin a test or script names instead.
std::optional<NakamaClientSettings> ConfiguredServer() {
  if (const char* origin = std::getenv("TRESMONTE_GAME_SERVER_URL"); origin && *origin) {
    if (auto settings = SettingsFromOrigin(origin)) return settings;
    engine::Log::Error("TRESMONTE_GAME_SERVER_URL is not an origin; using the configured server");
  }
  const AppConstants::NakamaConfiguration config = AppConstants::NakamaConfig();
  if (config.server.empty()) return std::nullopt;
  return NakamaClientSettings{config.protocol, config.server, config.port, config.key, 10};
}

void SaveSecrets() { Secrets().Flush(); }

// Drops the retired clients with no call in flight, then retires the current one, which stays
// until a later Init even when idle. Afterwards Client() gives null until a new client is made.
void RetireClient() {
  SessionState& sessions = Sessions();
  std::erase_if(sessions.retired, [](const auto& client) { return client->InFlight() == 0; });
  if (sessions.client) sessions.retired.push_back(std::move(sessions.client));
}

}  // namespace

// Each call builds a new client and runs the initialisation again; the completion step already
// taken stays as it was.
void NakamaService::Init() {
  RetireClient();
  const auto server = ConfiguredServer();
  if (!server) {
    engine::Log::Info("[NakamaService] No game server is configured");
    // Queued rather than called here, so callbacks do not run inside Init, and after a first Init
    // IsInitialised stays false until the main thread gets to it.
    engine::MainThreadDispatcher::Instance().Enqueue(&NakamaService::CompleteInitialisation);
    return;
  }
  Sessions().client = std::make_unique<NakamaClient>(*server);
  engine::Engine::Instance().StartRoutine(DoInit(), "NakamaInit");
}

// Initialisation ends when this session attempt ends, with or without a session, so code released
// by it must still ask for one.
engine::Routine NakamaService::DoInit() {
  try {
    const std::optional<std::string> auth = Secrets().Get(AuthTokenKey);
    const std::optional<std::string> refresh = Secrets().Get(RefreshTokenKey);
    // Both tokens are needed to rebuild a session. The restored one may have expired already,
    // which the next call deals with.
    if (auth && refresh) SetSession(NakamaSession::Restore(*auth, *refresh));
    // True skips the wait for the initialisation. Without it this routine would wait for a task
    // that is completed only after the routine has ended.
    engine::Task<NakamaSession> attempt = GetValidSession(true);
    co_await attempt;
  } catch (const CannotGetValidSessionException&) {
    engine::Log::Info("[NakamaService] Unable to get valid nakama session");
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("unable to initialise nakama: ") + error.what());
  }
  engine::MainThreadDispatcher::Instance().Enqueue(&NakamaService::CompleteInitialisation);
}

// The waiting callbacks run outside the lock, so one may ask for more callbacks.
void NakamaService::CompleteInitialisation() {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard guard(Initialising().lock);
    // A repeated Init ends here, so the completion is not set twice.
    if (Initialising().initialised) return;
    Initialising().initialised = true;
    waiting.swap(Initialising().onInitialised);
  }
  // The flag is already set, so a callback that registers another has it run at once, before the
  // rest of this list.
  for (auto& callback : waiting) callback();
  Initialising().completion.SetResult(true);
}

void NakamaService::CallWhenInitialised(std::function<void()> callback) {
  if (!callback) return;
  std::unique_lock guard(Initialising().lock);
  if (!Initialising().initialised) {
    Initialising().onInitialised.push_back(std::move(callback));
    return;
  }
  // std::mutex is not recursive: a callback that came back into this class would block on the lock
  // if it were still held.
  guard.unlock();
  callback();
}

bool NakamaService::IsInitialised() {
  std::lock_guard guard(Initialising().lock);
  return Initialising().initialised;
}

engine::Task<bool> NakamaService::InitialisationTask() { return Initialising().completion.GetTask(); }

// Null before the first Init and when no server is configured. The pointer does not own the client
// and a later Init replaces it, so fetch it anew for each call.
NakamaClient* NakamaService::Client() { return Sessions().client.get(); }

// Refers to the live session, which a login, refresh or logout can change; take a copy before
// waiting for anything.
const std::optional<NakamaSession>& NakamaService::CurrentSession() { return Sessions().session; }

// Changes memory only; StoreSession has to follow for the tokens to survive a restart.
void NakamaService::SetSession(std::optional<NakamaSession> session) { Sessions().session = std::move(session); }

// A session whose auth token still works but whose refresh token has run out counts as invalid and
// leads to a new login, not a refresh.
bool NakamaService::HasValidSession() {
  const auto& session = Sessions().session;
  return session && !session->IsExpired() && !session->IsRefreshExpired();
}

void NakamaService::StoreSession() {
  const auto& session = Sessions().session;
  if (session) {
    Secrets().Set(AuthTokenKey, session->AuthToken());
    Secrets().Set(RefreshTokenKey, session->RefreshToken());
  } else {
    Secrets().Delete(AuthTokenKey);
    Secrets().Delete(RefreshTokenKey);
  }
  SaveSecrets();
}

// Each caller gets a task of its own, fed from the shared attempt. Three calls made while a
// refresh runs start no further routine and end with the same session or the same exception.
engine::Task<NakamaSession> NakamaService::GetValidSession(bool isInitialisation) {
  engine::TaskCompletionSource<NakamaSession> result;
  auto shared = [result]() mutable {
    auto& state = Sessions();
    if (!state.sharedAttempt) {
      engine::TaskCompletionSource<NakamaSession> attempt;
      // Stored before the routine starts, so a call made while it runs finds the attempt and joins
      // it.
      state.sharedAttempt = attempt.GetTask();
      engine::Engine::Instance().StartRoutine(DoGetValidSession(attempt), "NakamaSession");
      // Cleared when it ends, so the next caller starts afresh.
      attempt.GetTask().ContinueWith([](const engine::Task<NakamaSession>&) { Sessions().sharedAttempt.reset(); });
    }
    state.sharedAttempt->ContinueWith([result](const engine::Task<NakamaSession>& ended) mutable {
      if (ended.IsFaulted()) {
        result.SetException(ended.Exception());
      } else {
        result.SetResult(ended.Result());
      }
    });
  };
  if (isInitialisation || IsInitialised()) {
    shared();
  } else {
    // Until the initialisation ends the stored tokens may be unread, and an early attempt could
    // log in needlessly. If Init is never called, the returned task stays pending.
    InitialisationTask().ContinueWith([shared](const engine::Task<bool>&) mutable { shared(); });
  }
  return result.GetTask();
}

// Works in two stages: the first refreshes or logs in, the second runs if that gave no valid
// session. A session that is still valid passes through both without a request.
engine::Routine NakamaService::DoGetValidSession(engine::TaskCompletionSource<NakamaSession> result) {
  auto& state = Sessions();
  if (!HasValidSession() && state.client) {
    // With an auth token ten seconds past its end and a refresh token good for an hour, the
    // refresh branch is taken. With no session, or an expired refresh token, only a login can
    // help.
    if (!state.session || state.session->IsRefreshExpired()) {
      engine::Task<std::optional<NakamaSession>> login = CustomLogin();
      co_await login;
    } else {
      engine::Task<NakamaSession> refresh = state.client->SessionRefresh(*state.session);
      try {
        NakamaSession refreshed = co_await refresh;
        SetSession(std::move(refreshed));
        StoreSession();
      } catch (const std::exception& error) {
        // The expired session stays in place, so HasValidSession is still false and the recovery
        // below gets its turn.
        engine::Log::Error(std::string("[NakamaService] Unable to refresh session ") + error.what());
      }
    }
  }
  // Recovery, unless the device is offline: the player's social accounts, then the custom id.
  if (!HasValidSession() && state.client && !FederatedUserSystem::IsOffline()) {
    bool recovered = false;
    // A stored player id already leads to the player's account by custom login, so the social
    // services are tried when that id is missing.
    if (FederatedUserSystem::IsSociallySignedIn() && !Secrets().Get(UserKey)) {
      engine::Task<bool> social = AttemptToLoginWithSocialService();
      co_await social;
      recovered = state.session.has_value();
    }
    if (!recovered) {
      // This can be the second custom login of one attempt. If the first got a 404, its id has
      // been deleted, so this one takes the next key or a new guest id.
      engine::Task<std::optional<NakamaSession>> login = CustomLogin();
      co_await login;
    }
  }
  // Only a missing session is an error. An expired one that could not be renewed, for example
  // offline, is still handed out.
  if (!state.session) {
    result.SetException(std::make_exception_ptr(CannotGetValidSessionException()));
  } else {
    result.SetResult(*state.session);
  }
}

// The player's id comes before the guest's, and a new id is made last. Create is true for a new id
// alone, so a stored id whose account is gone gives a 404 instead of an empty account under the
// old id.
NakamaService::CustomLoginRequest NakamaService::GetCustomLoginRequest() {
  if (const auto user = Secrets().Get(UserKey)) return {*user, false, UserKey};
  if (const auto guest = Secrets().Get(AnonUserKey)) return {*guest, false, AnonUserKey};
  const std::string created = Persistence::NewGuid();
  // Saved before the login is sent: if the answer is lost after the server has made the account,
  // the next login still knows its id.
  Secrets().Set(AnonUserKey, created);
  SaveSecrets();
  return {created, true, AnonUserKey};
}

engine::Task<std::optional<NakamaSession>> NakamaService::CustomLogin() {
  engine::TaskCompletionSource<std::optional<NakamaSession>> result;
  if (!Sessions().client) {
    result.SetResult(std::nullopt);
  } else {
    engine::Engine::Instance().StartRoutine(DoCustomLogin(result), "NakamaLogin");
  }
  return result.GetTask();
}

engine::Routine NakamaService::DoCustomLogin(engine::TaskCompletionSource<std::optional<NakamaSession>> result) {
  const CustomLoginRequest request = GetCustomLoginRequest();
  engine::Task<NakamaSession> login = Sessions().client->AuthenticateCustom(request.Guid, request.Create);
  std::exception_ptr failure;
  try {
    NakamaSession session = co_await login;
    // Set and stored before the result, so whoever waits for the task finds both up to date.
    SetSession(session);
    StoreSession();
    result.SetResult(std::move(session));
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // Other failures keep the id, since the account may still exist: an unreachable server must not
  // cost the player the account.
  if (StatusOf(failure) == 404) {
    // No account has this id any more: the next login falls through to the next key.
    if (!request.StoredSettingKey.empty()) {
      Secrets().Delete(request.StoredSettingKey);
      SaveSecrets();
    }
  } else {
    engine::Log::Info("[NakamaService] Custom login failed: " + WhatOf(failure));
  }
  result.SetResult(std::nullopt);
}

void NakamaService::LogOut(bool reLoginAsAnon, std::function<void()> callback) {
  SetSession(std::nullopt);
  Secrets().Delete(AuthTokenKey);
  Secrets().Delete(RefreshTokenKey);
  Secrets().Delete(UserKey);
  SaveSecrets();
  // The player's id is gone by now, which makes the custom login take the guest id, or create one
  // if none is stored.
  if (reLoginAsAnon) {
    // The outcome of the login is ignored, so the callback also runs when the guest could not be
    // logged in.
    CustomLogin().ContinueWith([callback = std::move(callback)](const auto&) {
      if (callback) callback();
    });
  } else if (callback) {
    callback();
  }
}

// ---- social login and linking

namespace {

enum ProviderNumber { None = 0, Apple = 1, Google = 2, Facebook = 3 };

// None and unknown numbers throw at once, before there is a task, so the call has to sit inside
// the caller's try.
engine::Task<NakamaSession> AuthenticateSocial(NakamaClient& client, const NakamaService::SocialIdentity& identity) {
  switch (identity.provider) {
    case Apple:
      return client.AuthenticateApple(identity.token, false);
    case Google:
      return client.AuthenticateGoogle(identity.token, false);
    case Facebook:
      return client.AuthenticateFacebook(identity.token, false, true);
  }
  throw std::out_of_range("ProviderType " + std::to_string(identity.provider));
}

}  // namespace

void NakamaService::LinkSocial(SocialIdentity identity, bool isInitialLogin, std::function<void(bool)> callback) {
  const engine::Task<bool> linked = DoLinkOrLoginToSocial(std::move(identity), isInitialLogin);
  ContinueWithOnMainThread<bool>(linked, [callback](const engine::Task<bool>& ended) {
    // The wrapping lambda is never empty, so a missing callback has to be caught here. A fault is
    // tested first and reported as false, and Result is not read from a failed task.
    if (callback) callback(!ended.IsFaulted() && ended.Result());
  });
}

engine::Task<bool> NakamaService::DoLinkOrLoginToSocial(SocialIdentity identity, bool isInitialSignIn) {
  engine::TaskCompletionSource<bool> result;
  if (!Sessions().session) {
    result.SetResult(false);
  } else {
    engine::Engine::Instance().StartRoutine(RunLinkOrLogin(std::move(identity), isInitialSignIn, result), "NakamaLink");
  }
  return result.GetTask();
}

// The session is made valid first because DoLinkSocial uses whatever session is current.
engine::Routine NakamaService::RunLinkOrLogin(SocialIdentity identity, bool isInitialSignIn,
                                              engine::TaskCompletionSource<bool> result) {
  std::exception_ptr failure;
  try {
    engine::Task<NakamaSession> session = GetValidSession();
    co_await session;
    engine::Task<void> link = DoLinkSocial(identity);
    co_await link;
    if (isInitialSignIn) {
      // The device's guest account has become the player's.
      if (const auto guest = Secrets().Get(AnonUserKey)) {
        // With guest id G the store ends with G as the player id and no guest id. A later logout
        // then leads to a new guest, not back into the player's account.
        Secrets().Set(UserKey, *guest);
        Secrets().Delete(AnonUserKey);
        SaveSecrets();
      }
    }
    result.SetResult(true);
    co_return;
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the failure is kept and the account
    // switch happens after it.
    failure = std::current_exception();
  }
  if (StatusOf(failure) == 409 && isInitialSignIn) {
    // The identity belongs to another account: switch to it, keeping the guest id for later.
    engine::Task<bool> login = DoSocialLogin(identity);
    try {
      const bool switched = co_await login;
      result.SetResult(switched);
    } catch (...) {
      result.SetResult(false);
    }
    co_return;
  }
  engine::Log::Error("[NakamaService] Error linking to social " + WhatOf(failure));
  result.SetResult(false);
}

engine::Task<bool> NakamaService::DoSocialLogin(SocialIdentity identity) {
  engine::TaskCompletionSource<bool> result;
  engine::Engine::Instance().StartRoutine(RunSocialLogin(std::move(identity), result), "NakamaSocialLogin");
  return result.GetTask();
}

// After the login it makes sure that the account carries a custom id and stores that as the
// player's, so later logins reach the account without the social service.
engine::Routine NakamaService::RunSocialLogin(SocialIdentity identity, engine::TaskCompletionSource<bool> result) {
  try {
    NakamaClient& client = *Sessions().client;
    if (identity.provider != None) {
      engine::Task<NakamaSession> login = AuthenticateSocial(client, identity);
      NakamaSession session = co_await login;
      SetSession(std::move(session));
    }
    // Stored before the account calls, so the new tokens are kept even if one of those fails.
    StoreSession();
    engine::Task<nlohmann::json> account = client.GetAccount(*Sessions().session);
    const nlohmann::json record = co_await account;
    std::string customId = record.value("custom_id", std::string{});
    if (customId.empty()) {
      // The new id is saved on the device only after the server has accepted the link; otherwise
      // the device could hold an id that leads to no account.
      customId = Persistence::NewGuid();
      engine::Task<void> link = client.LinkCustom(*Sessions().session, customId);
      co_await link;
    }
    Secrets().Set(UserKey, customId);
    SaveSecrets();
    result.SetResult(true);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[NakamaService] Error logging in to social  ") + error.what());
    result.SetResult(false);
  }
}

// A missing session or an unknown provider comes back as a failed task, not a throw, so the caller
// meets it at the same co_await as a server error. None succeeds without a request.
engine::Task<void> NakamaService::DoLinkSocial(SocialIdentity identity) {
  if (!Sessions().client || !Sessions().session) {
    return engine::Task<void>::FromException(std::make_exception_ptr(CannotGetValidSessionException()));
  }
  NakamaClient& client = *Sessions().client;
  const NakamaSession& session = *Sessions().session;
  switch (identity.provider) {
    case None:
      return engine::Task<void>::CompletedTask();
    case Apple:
      return client.LinkApple(session, identity.token);
    case Google:
      return client.LinkGoogle(session, identity.token);
    case Facebook:
      return client.LinkFacebook(session, identity.token, true);
  }
  return engine::Task<void>::FromException(
      std::make_exception_ptr(std::out_of_range("service " + std::to_string(identity.provider))));
}

// Provider and token are read from the services before the routine starts, so it does not touch
// the services while it waits.
engine::Task<bool> NakamaService::AttemptToLoginWithSocialService() {
  std::vector<SocialIdentity> identities;
  for (SocialLoginService* service : FederatedUserSystem::GetAllLoggedInServices()) {
    if (service) identities.push_back({static_cast<int>(service->ProviderType()), service->Token()});
  }
  engine::TaskCompletionSource<bool> result;
  if (identities.empty() || !Sessions().client) {
    result.SetResult(false);
  } else {
    engine::Engine::Instance().StartRoutine(RunSocialRecovery(std::move(identities), result), "NakamaSocialRecovery");
  }
  return result.GetTask();
}

engine::Routine NakamaService::RunSocialRecovery(std::vector<SocialIdentity> identities,
                                                 engine::TaskCompletionSource<bool> result) {
  // The size stands for "none logged in", as no index can equal it. With three identities it
  // starts at 3; if the first fails and the second succeeds it becomes 1, which ends the loop, and
  // 0 and 2 are linked below.
  std::size_t loggedIn = identities.size();
  for (std::size_t i = 0; i < identities.size() && loggedIn == identities.size(); ++i) {
    engine::Task<bool> login = DoSocialLogin(identities[i]);
    if (co_await login) loggedIn = i;
  }
  if (loggedIn == identities.size()) {
    result.SetResult(false);
    co_return;
  }
  for (std::size_t i = 0; i < identities.size(); ++i) {
    if (i == loggedIn) continue;
    engine::Task<void> link = DoLinkSocial(identities[i]);
    try {
      co_await link;
    } catch (...) {
      // One failed extra link does not stop the others.
    }
  }
  result.SetResult(true);
}

// With the session empty, StoreSession deletes both stored tokens.
void NakamaService::InvalidateSession() {
  SetSession(std::nullopt);
  StoreSession();
}

void NakamaService::LogFailure(const char* what, const std::exception_ptr& failure) {
  engine::Log::Error(std::string("[NakamaService] ") + what + ": " + WhatOf(failure));
}

bool NakamaService::IsUnauthorized(const std::exception_ptr& failure) { return StatusOf(failure) == 401; }

bool NakamaService::IsJsonFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const nlohmann::json::exception&) {
    return true;
  } catch (...) {
    return false;
  }
}

void NakamaService::ResetForTests() {
  {
    std::lock_guard guard(Initialising().lock);
    Initialising().initialised = false;
    Initialising().onInitialised.clear();
    // A fresh completion makes InitialisationTask pending again; with the old one, requests would
    // go ahead before the next Init has ended.
    Initialising().completion = {};
  }
  // Destroyed at once rather than retired, even with calls in flight. The secure store is left
  // alone, so a test can use this to act out a restart.
  Sessions().client.reset();
  Sessions().retired.clear();
  Sessions().session.reset();
  Sessions().sharedAttempt.reset();
}
