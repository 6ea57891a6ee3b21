/*
 * Signs players in and keeps their account record in step with the web service. Start-up runs as a
 * coroutine from Start through SetUp to AttemptInitialLogin; later sign-ins enter through
 * SocialLogIn or EmailSignIn. These paths share SingleSignOn, which exchanges tokens or an e-mail
 * login for an account and lets HandleUserDataMerge and SetPlayerStats fold that account into the
 * stored record. The static methods share one state object, reached through State(), which also
 * tracks the record upload and the purchase reports under way, so overlapping requests are joined
 * or skipped.
 */
#include "services/web/federated_user_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/checked_math.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/gameserver/game_service_manager.h"
#include "services/gameserver/nakama_service.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/account_dialogs.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/coin_balance.h"
#include "services/web/connection.h"
#include "services/web/login_response.h"
#include "services/web/network_request.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "services/web/social_login_service.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

using engine::StoredSettings;

namespace {

using Provider = FederatedUserSystem::SocialLoginProvider;
using Reply = std::shared_ptr<std::optional<std::string>>;

// What the static methods remember between calls. It lives apart from the coordinator, so they can
// be called while none exists. Nothing here is written to disk: a restart begins again from the
// stored settings.
struct SignInState {
  FederatedUserSystem* instance = nullptr;
  // Starts as true, so an upload asked for before the connection test has ended goes through
  // AttemptReconnect first.
  bool offline = true;
  bool initialLoginComplete = false;
  bool initialised = false;
  std::vector<std::function<void()>> onInitialise;
  // Shared by the social and the e-mail sign-in, so only one of them runs at a time. A path that
  // left it set would block each later sign-in until the program restarts.
  bool isPerformingLoginIn = false;
  // An upload has been asked and has not ended; sending says it is on the wire.
  bool isUpdatingUserDetails = false;
  bool uploadSending = false;
  // Changes made while a request is on the wire fold into one resend: three of them set this flag
  // three times and cause one further request, which carries the latest record.
  bool resendAsked = false;
  std::vector<std::function<void()>> waitingForResend;
  // The account a single sign-on is merging and its token, before the token is stored.
  std::optional<std::pair<int, std::string>> pendingLogin;
  // The e-mail sign-in's credentials, for its own exchange only.
  std::optional<LoginCredentials> attemptCredentials;
  // Transaction ids whose report awaits an answer. They keep ResendPurchaseReports from posting a
  // report twice; after a restart the set is empty and the stored reports can go out again.
  std::set<std::string> purchaseReportsInFlight;
  // Null by default. When set, UpdateUserDetails hands the record and the callback straight to it
  // and none of the upload flags above are used.
  std::shared_ptr<UserDetailsUploader> uploader;
  // Must not be null, because MergePrompt dereferences it unchecked; SetAccountMergePrompt turns a
  // null argument back into the dialog prompt.
  std::shared_ptr<AccountMergePrompt> mergePrompt = std::make_shared<AccountMergeDialogPrompt>();
  FederatedUserSystem::Dialogs dialogs;
  // After a start-up sign-on whose every repeat failed while connected, the next one waits
  // (real seconds since start), longer after each such round.
  double nextSignOnRoundAt = 0;
  double signOnRoundPause = 0;
};

// The state is built on the first call. ResetForTests assigns into this same object, so references
// held by waiting coroutines stay valid.
SignInState& State() {
  static SignInState state;
  return state;
}

// Posts the request; the reply (or "FAIL") lands in the returned slot. Without a transport the
// request fails at once rather than never answering.
Reply Send(const std::string& url, const APIRequest& request) {
  // Shared by the caller and the network callback, so a late reply still has somewhere to land
  // when the waiting coroutine is gone. An empty optional means no answer yet; callers wait on
  // has_value().
  auto reply = std::make_shared<std::optional<std::string>>();
  if (!NetworkRequest::Instance()) {
    *reply = NetworkRequest::FailedReply;
    return reply;
  }
  NetworkRequest::SendPostRequest(url, request, [reply](const std::string& text) { *reply = text; });
  return reply;
}

// The first pause after a failed round, doubled after each further one up to the longest.
constexpr double kFirstSignOnRoundPause = 30;
constexpr double kLongestSignOnRoundPause = 30 * 60;

// Moves the next permitted start-up sign-on further away. Failed rounds in a row pause 30, 60,
// 120, 240, 480 and 960 seconds; the next doubling would be 1920 and is cut to 1800. A pause of 0
// marks that no round has failed since the last answer.
void PauseSignOnRounds() {
  SignInState& state = State();
  state.signOnRoundPause = std::min(kLongestSignOnRoundPause,
                                    state.signOnRoundPause > 0 ? 2 * state.signOnRoundPause : kFirstSignOnRoundPause);
  state.nextSignOnRoundAt = engine::Time::RealtimeSinceStartup() + state.signOnRoundPause;
}

// The token that belongs to the account the record names: the merging account's once the record
// has become it, else the stored one.
std::string UploadToken() {
  const auto& pending = State().pendingLogin;
  // The comparison with the record matters: until the merge has written the new account, the
  // record still names the old one, and the merging account's token would not fit it.
  if (pending && pending->first == FederatedUserSystem::GetUser().kwid) return pending->second;
  return Persistence::LoginToken();
}

// An account to upload for: during a merge the record already names the new account, whose
// token is not stored yet.
bool HasUploadAccount() {
  // A record with kwid 0 is a guest's and never qualifies, even if a token is stored.
  return StoredSettings::HasKey(Persistence::UserStateKey) && FederatedUserSystem::GetUser().kwid != 0 &&
         !UploadToken().empty();
}

// One key for each account, so coins tracked for one account are not added to another on the same
// device.
std::string TrackerKey(int kwid) {
  return std::string(AppConstants::PlayerPrefs::OfflineCoinTracker) + std::to_string(kwid);
}

// Both switches must be on. Otherwise SetPlayerStats takes the balance from the statistics it is
// given and ignores the separately passed sum.
bool OfflineCoinTrackerOn() {
  return AppConstants::FeatureEnabled::OfflineCoinTrackerEnabled() &&
         RemoteConfigManager::GetFeatureEnabled(std::string(AppConstants::RemoteConfig::FeatureEnabled::OfflineCoinTracker),
                                                false);
}

// Gives a JSON object, keyed by transaction id, whose entries hold priceCents and coins; no stored
// text means an empty object. Text that is not an object is copied aside first, because the next
// StoreUnsentPurchaseReports overwrites the original key.
nlohmann::json UnsentPurchaseReports() {
  const std::string text = StoredSettings::GetString(FederatedUserSystem::UnsentPurchaseReportsKey);
  if (text.empty()) return nlohmann::json::object();
  auto json = engine::JsonText::TryParse(text);
  if (json.is_object()) return json;
  LogManager::LogError("Unsent purchase reports are unreadable; they are kept as " +
                       std::string(FederatedUserSystem::UnsentPurchaseReportsKey) + "_unreadable");
  StoredSettings::SetString(std::string(FederatedUserSystem::UnsentPurchaseReportsKey) + "_unreadable", text);
  return nlohmann::json::object();
}

// Replaces the whole stored set. Callers read it, change one entry and store it without suspending
// in between, so a change made elsewhere is not lost.
void StoreUnsentPurchaseReports(const nlohmann::json& reports) {
  StoredSettings::SetString(FederatedUserSystem::UnsentPurchaseReportsKey, reports.dump());
}

// The first character of a UTF-8 text, whole.
std::string FirstCharacter(const std::string& text) {
  // UTF-8 continuation bytes have the bit pattern 10xxxxxx, which the mask below tests for. "Éva"
  // is stored as C3 89 76 61: 89 is taken, 76 stops the loop, and two bytes are returned. An empty
  // text gives an empty result.
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

FederatedUserSystem::FederatedUserSystem() = default;
FederatedUserSystem::~FederatedUserSystem() = default;

// Null before Awake and after OnDestroy, so the static methods that need the coordinator test it
// first.
FederatedUserSystem* FederatedUserSystem::Instance() { return State().instance; }

void FederatedUserSystem::Awake() { State().instance = this; }

void FederatedUserSystem::Start() {
  // Started on the first frame, so the scene's settings (AvailableLoginTypes) are in place.
  StartRoutine(SetUp(), "SetUp");
}

void FederatedUserSystem::Update() {
  for (auto& [provider, service] : SocialLoginServices) service->OnUpdate();
}

void FederatedUserSystem::OnDestroy() {
  // Compared first, so a coordinator destroyed after its successor has awoken does not unregister
  // the successor.
  if (State().instance == this) State().instance = nullptr;
}

// Every wait below is a named local before it is awaited: a temporary awaitable holding captures
// does not reliably outlive the suspension with this compiler's coroutines.
engine::Routine FederatedUserSystem::WaitForAll(std::vector<engine::RoutineHandle> routines) {
  // The routines are already running when they arrive here, so waiting for them in turn takes as
  // long as the slowest one, not as long as their sum. An empty list ends at once.
  for (const auto& routine : routines) {
    engine::While running([routine] { return routine.Running(); });
    co_await running;
  }
}

// The steps follow one another: providers, game services, connection test, first sign-on.
// initialised is set at the end whether that sign-on succeeded or not, so callers waiting in
// CallWhenInitialised are served offline too.
engine::Routine FederatedUserSystem::SetUp() {
  std::vector<engine::RoutineHandle> initialising;
  for (const Provider provider : AvailableLoginTypes) {
    std::unique_ptr<SocialLoginService> service;
    try {
      service = SocialLoginService::CreateServiceFor(provider);
    } catch (const std::out_of_range& error) {
      // One wrong entry in the scene's list must not cost the player the other providers.
      LogManager::LogError(std::string("Sign-in skips a provider without a service: ") + error.what());
      continue;
    }
    // An unsupported provider never enters the list, so GetLoginService answers null for it and
    // SocialLogIn ignores it.
    if (!service->IsSupported()) continue;
    // Taken before the pointer is moved into the list. The move transfers ownership but leaves the
    // object where it is, so the reference still holds for Initialise below.
    SocialLoginService& made = *service;
    bool replaced = false;
    for (auto& [held, existing] : SocialLoginServices) {
      if (held != provider) continue;
      existing = std::move(service);
      replaced = true;
    }
    if (!replaced) SocialLoginServices.emplace_back(provider, std::move(service));
    initialising.push_back(StartRoutine(made.Initialise()));
  }
  engine::Routine initialised = WaitForAll(std::move(initialising));
  co_await initialised;
  InitGameServices();
  Connection::Initialise();
  engine::Until tested([] { return Connection::InitialConnectionComplete(); });
  co_await tested;
  // The connection test has only just ended, so true spares AttemptInitialLogin a second poll.
  if (Connection::IsConnected()) {
    co_await AttemptInitialLogin(true);
  } else {
    SetOffline(true);
  }
  State().initialised = true;
  std::vector<std::function<void()>> waiting;
  // initialised is already true here, so a callback that calls CallWhenInitialised again has its
  // action run at once, and the list being walked cannot grow.
  waiting.swap(State().onInitialise);
  for (auto& callback : waiting) callback();
}

// Signs on with whatever login the device has kept, and is run again by AttemptReconnect until one
// run ends online. Its result is left in the offline and initialLoginComplete flags. A guest skips
// the web exchange but still starts the game server.
engine::Routine FederatedUserSystem::AttemptInitialLogin(bool skipNetworkPoll) {
  if (!skipNetworkPoll) co_await Connection::PollNetwork();
  SetOffline(!Connection::IsConnected());
  if (IsOffline()) co_return;

  std::vector<engine::RoutineHandle> revalidating;
  for (auto& [provider, service] : SocialLoginServices)
    revalidating.push_back(StartRoutine(service->LogIn(SocialLoginService::LogInType::ReValidate)));
  engine::Routine revalidated = WaitForAll(std::move(revalidating));
  co_await revalidated;

  // Without an account there is nothing to sign on with, so no provider may stay signed in by
  // itself. The false covers all services, not just those that report being logged in.
  if (!StoredSettings::HasKey(Persistence::UserStateKey) || GetUser().kwid == 0) {
    LogOutServices(false);
  } else if (engine::Time::RealtimeSinceStartup() < State().nextSignOnRoundAt) {
    // The service failed every repeat of the last round: it is not asked again so soon.
    SetOffline(true);
  } else {
    // One request and up to SSO_ATTEMPTS repeats, made only when no answer came. With attempts at
    // 0, 1 and 2 the waits are 1, 2 and 4 times SSO_RETRY_TIME. Any real answer, good or bad, ends
    // the loop.
    for (int attempts = 0;; ++attempts) {
      auto reply = std::make_shared<LoginResponse>();
      engine::Routine exchange = SingleSignOn(nullptr, false, [reply](const LoginResponse& answer) { *reply = answer; });
      co_await exchange;
      if (reply->mergeDeclined) break;
      if (reply->requestFailed && attempts < SSO_ATTEMPTS) {
        // Each repeat waits twice as long as the one before.
        co_await engine::Seconds(SSO_RETRY_TIME * static_cast<float>(1 << attempts));
        continue;
      }
      if (reply->requestFailed) PauseSignOnRounds();
      else State().signOnRoundPause = 0;
      // A refusal by the service ends the stored login, while a missing answer is no refusal and
      // leaves the account in place. LogOut gets false because the game server is started afresh
      // further down.
      if ((!reply->requestFailed && !reply->success) || reply->ForceLogout()) {
        LogOut(false);
        ShowLoggedOutDialog();
      }
      if (reply->suspend == 1) SuspendFromReply();
      if (reply->requestFailed) SetOffline(true);
      break;
    }
  }

  if (!IsOffline()) {
    auto ready = std::make_shared<bool>(false);
    // Registered before Init, so a start that completes at once is noticed too. The flag is shared
    // because the callback may outlive this routine.
    NakamaService::CallWhenInitialised([ready] { *ready = true; });
    NakamaService::Init();
    engine::Until initialised([ready] { return *ready; });
    co_await initialised;
  }
  // A run that ended offline stays incomplete, so the next AttemptReconnect repeats the whole
  // sign-on instead of only polling the network.
  State().initialLoginComplete = !IsOffline();
  TriggerChange();
  if (!IsOffline()) ResendPurchaseReports();
}

// Once a sign-on has ended online, a poll that refreshes the offline flag is enough; before that
// the full initial login is run. UploadUserDetails awaits this before it sends while offline.
engine::Routine FederatedUserSystem::AttemptReconnect() {
  FederatedUserSystem* instance = Instance();
  if (!instance) co_return;
  if (State().initialLoginComplete) {
    co_await Connection::PollNetwork();
    SetOffline(!Connection::IsConnected());
  } else {
    co_await instance->AttemptInitialLogin(false);
  }
}

// Runs the action before returning once set-up has ended; otherwise SetUp runs it later, in the
// order the actions were queued. Callers must cope with both.
void FederatedUserSystem::CallWhenInitialised(std::function<void()> action) {
  // A run without the coordinator (one screen, a tool) has no sign-in to wait for.
  if (!State().initialised && State().instance) {
    State().onInitialise.push_back(std::move(action));
    return;
  }
  if (action) action();
}

bool FederatedUserSystem::IsInitialized() { return State().initialised; }
bool FederatedUserSystem::InitialLoginComplete() { return State().initialLoginComplete; }
// Also true when the network works but the web service gave no answer to the start-up sign-on.
bool FederatedUserSystem::IsOffline() { return State().offline; }
void FederatedUserSystem::SetOffline(bool offline) { State().offline = offline; }

// The exchange behind each kind of sign-in. service is null for an e-mail sign-in and for the
// start-up one, where GetRequestFor chooses the identity. The callback runs on each of the three
// ways out: failed, merge declined, merged. After a failure the stored record and token are as
// they were.
engine::Routine FederatedUserSystem::SingleSignOn(SocialLoginService* service, bool isEmailSignUp,
                                                  std::function<void(const LoginResponse&)> callback) {
  SingleSignOnRequest request = GetRequestFor(service);
  request.isSignup = isEmailSignUp ? 1 : 0;
  const std::string url = APIEndpoints::GetUrl(APIEndpoints::UniversalLogin());
  // The fields carry the password and tokens: only the address is logged.
  LogManager::Log("SSO Request [" + url + "]");
  const Reply text = Send(url, request);
  engine::Until answered([text] { return text->has_value(); });
  co_await answered;
  LoginResponse reply = APIResponse::Build<LoginResponse>(**text);
  LogManager::Log("SSO Response: " + reply.ToString());

  if (!reply.success) {
    // A request that got no reply may still have been served, which moved the account's stamp on:
    // the next sign-on starts afresh rather than send a stamp the service may have replaced.
    if (reply.requestFailed) StoredSettings::DeleteKey(LoginStampKey);
    OnLoginFail().Raise(reply.msg);
    // The provider accepted the player but the web service did not. Left signed in, the provider
    // would show as connected without an account behind it.
    if (service) service->LogOut();
    // The reply's own text may carry a token: its log form stands in for it.
    const std::string detail = !reply.msg.empty()      ? reply.msg
                               : reply.requestFailed ? std::string(NetworkRequest::FailedReply)
                                                     : reply.ToString();
    LogManager::LogError("SingleSign on error: " + detail);
    if (callback) callback(reply);
    co_return;
  }

  if (service && reply.msg == "signup") SendRegistrationTrackingEventForProvider(service->ProviderType());
  const UserData account = UserData::FromUserDetailsResponse(reply);
  // An upload the merge starts speaks for the new account, with its new token.
  State().pendingLogin = std::pair{account.kwid, reply.token};
  // The merge may answer before HandleUserDataMerge returns, or much later, after a prompt and an
  // upload. The slot serves both cases.
  auto merged = std::make_shared<std::optional<bool>>();
  HandleUserDataMerge(account, [merged](bool done) { *merged = done; });
  engine::Until decided([merged] { return merged->has_value(); });
  co_await decided;
  // No suspension lies between this line and SetLoginToken below, so an upload routine cannot wake
  // in the gap and pair the new account with the old token.
  State().pendingLogin.reset();

  if (!**merged) {
    if (service) service->LogOut();
    // success stays true in this reply, so callers have to test mergeDeclined before success.
    reply.mergeDeclined = true;
    if (callback) callback(reply);
    co_return;
  }
  // Stored only after the merge was accepted; a declined one leaves the previous account's token
  // in force.
  Persistence::SetLoginToken(reply.token);
  OnUserDataMerged().Raise(GetUser());
  const UserData& record = GetUser();
  // Kept for the next exchange: GenerateSignInRequest sends it back as loginStamp.
  if (record.kwid != 0) StoredSettings::SetInt(LoginStampKey, reply.loginStamp);
  // Only fills a gap, so a display name that is already stored is not replaced here. LogOut
  // deletes the key, which lets the next account supply its own.
  if (!StoredSettings::HasKey(UserDisplayNamePlayerPrefsKey) && record.kwid != 0 && !record.FormattedName().empty())
    StoredSettings::SetString(UserDisplayNamePlayerPrefsKey, record.FormattedName());
  if (reply.suspend == 1) SuspendFromReply();
  if (callback) callback(reply);
}

// Builds the part that all sign-ins share: the device's present statistics and the stamp of the
// last successful sign-on, or 0 when none is kept.
SingleSignOnRequest FederatedUserSystem::GenerateSignInRequest() {
  SingleSignOnRequest request;
  const UserData& record = GetUser();
  request.loginStamp = StoredSettings::GetInt(LoginStampKey, 0);
  request.vkey = Persistence::VKey();
  request.kw_app = APIEndpoints::GetKWApp();
  request.platform = APIEndpoints::GetPlatform();
  request.kwid = record.kwid;
  request.xp = record.xp;
  request.level = record.level;
  // This request carries the flag as text, whereas UploadUserDetails hands its request a bool.
  request.payer = record.payer ? "true" : "false";
  request.credits = std::to_string(record.credits);
  request.handsWon = std::to_string(record.handsWon);
  request.handsPlayed = std::to_string(record.handsPlayed);
  request.biggestWin = std::to_string(record.biggestWin);
  request.royalFlush = std::to_string(record.royalFlush);
  return request;
}

// Chooses who is signing on. A given service comes first, then the e-mail attempt under way, then
// the stored e-mail, then the first provider still logged in. If none applies, the request carries
// only the common fields and the stored token, if there is one.
SingleSignOnRequest FederatedUserSystem::GetRequestFor(const SocialLoginService* service) {
  SingleSignOnRequest request = GenerateSignInRequest();
  if (service) service->AddRequestFields(request);
  if (const std::string token = Persistence::LoginToken(); !token.empty()) request.token = token;
  if (service) return request;
  if (const auto& attempt = State().attemptCredentials) {
    // Only the e-mail sign-in's own exchange sends a password.
    request.email = attempt->username;
    request.password = attempt->password;
    return request;
  }
  // A stored e-mail goes out without a password; the token set above vouches for it.
  if (const LoginCredentials stored = Persistence::GetLoginCredentials(); !stored.username.empty()) {
    request.email = stored.username;
    return request;
  }
  // One provider is enough to name the player, so only the first logged-in one, in list order,
  // adds its fields.
  for (SocialLoginService* loggedIn : GetAllLoggedInServices()) {
    loggedIn->AddRequestFields(request);
    break;
  }
  return request;
}

void FederatedUserSystem::TriggerChange() { OnLoginStateChange().Raise(); }

// The profile handler is looked up when the dialog's callback runs, not when the dialog opens, so
// a handler set in the meantime is used and an absent one is skipped.
void FederatedUserSystem::ShowLoggedOutDialog() {
  DialogSystem::OpenGenericDialog("Your login has expired", "Please log back in.", DialogSystem::OpenMethod::Stack, [] {
    if (State().dialogs.openProfile) State().dialogs.openProfile();
  });
}

void FederatedUserSystem::InitGameServices() { GameServiceManager::InitGameService(); }

void FederatedUserSystem::SuspendFromReply() {
  PlayerSuspensionManager::SuspendAccount();
  if (State().dialogs.openBannedPlayer) State().dialogs.openBannedPlayer();
  LogManager::LogWarning("Suspend Player Account based on KW server flag");
}

// ---- account operations

void FederatedUserSystem::SocialLogIn(SocialLoginProvider provider) {
  FederatedUserSystem* instance = Instance();
  // A request is dropped without a message when there is no coordinator, the provider was not set
  // up, or another sign-in is under way.
  if (!instance || !GetLoginService(provider) || State().isPerformingLoginIn) return;
  instance->StartRoutine(instance->DoSocialLogin(provider));
}

engine::Routine FederatedUserSystem::DoSocialLogin(SocialLoginProvider provider) {
  if (State().isPerformingLoginIn) co_return;
  // Each exit below has to clear this again, including the early ones.
  State().isPerformingLoginIn = true;
  SocialLoginService* service = GetLoginService(provider);
  // A provider that is already logged in is not asked again; changing its account takes a sign-out
  // first.
  if (!service || service->IsLoggedIn()) {
    State().isPerformingLoginIn = false;
    co_return;
  }
  co_await SocialLogInAsync(*service);
  // The service's own state tells the outcome. A cancelled login leaves it signed out, and so do a
  // failed exchange, a declined merge and a failed game-server link, since each of those calls its
  // LogOut.
  if (!service->IsLoggedIn()) {
    State().isPerformingLoginIn = false;
    co_return;
  }
  OnLoginComplete(provider);
  // The provider's name replaces the one SingleSignOn may have filled in from the account record.
  if (const auto name = service->GetDisplayName(); name && !name->empty())
    StoredSettings::SetString(UserDisplayNamePlayerPrefsKey, *name);
  // Cleared before the events are raised, so a listener may start another sign-in.
  State().isPerformingLoginIn = false;
  OnSocialLogin().Raise(service);
  TriggerChange();
}

// Runs the provider's own login, then the web exchange, and for Facebook the game-server link. It
// returns nothing: callers read the result from service.IsLoggedIn().
engine::Routine FederatedUserSystem::SocialLogInAsync(SocialLoginService& service) {
  // Has to be read before the exchange, because the merge writes the new account into the record
  // and a former guest would then look like an account holder. LinkSocial receives the opposite
  // value.
  const bool heldAccount = !IsAnonAccount(StoredSettings::HasKey(Persistence::UserStateKey) ? &GetUser() : nullptr);
  LogManager::Log(std::string("Is currently signed in ") + (heldAccount ? "True" : "False"));
  co_await service.LogIn(SocialLoginService::LogInType::NewLogin);
  if (!service.IsLoggedIn()) co_return;
  if (service.ProviderType() == Provider::Google) LogManager::LogError("Google Sign-in success");
  auto reply = std::make_shared<LoginResponse>();
  engine::Routine exchange = SingleSignOn(&service, false, [reply](const LoginResponse& answer) { *reply = answer; });
  co_await exchange;
  if (reply->mergeDeclined) co_return;
  if (!reply->success) {
    HandleSignOnFailed(*reply);
    co_return;
  }
  // Apple and Google accounts need no game-server link; a Facebook one is linked, or the device
  // switches to the game-server account that carries it. A failed link signs the service out.
  const Provider provider = service.ProviderType();
  if (provider == Provider::Apple || provider == Provider::Google) co_return;
  auto linked = std::make_shared<std::optional<bool>>();
  NakamaService::LinkSocial({static_cast<int>(provider), service.Token()}, !heldAccount,
                            [linked](bool ok) { *linked = ok; });
  engine::Until reported([linked] { return linked->has_value(); });
  co_await reported;
  if (!**linked) {
    service.LogOut();
    // The web sign-in stands without the service: whoever shows the player must hear of it.
    TriggerChange();
  }
}

// Shows usernote when the reply has one, else msg, else the bare sentence.
void FederatedUserSystem::HandleSignOnFailed(const LoginResponse& reply) {
  std::string text = "Sign In failed.";
  if (!reply.usernote.empty())
    text = "Sign In failed:\n" + reply.usernote;
  else if (!reply.msg.empty())
    text = "Sign In failed:\n" + reply.msg;
  DialogSystem::OpenGenericDialog("Something went wrong...", text, DialogSystem::OpenMethod::Stack);
}

void FederatedUserSystem::EmailSignIn(const std::string& email, const std::string& password, bool isSignUp) {
  FederatedUserSystem* instance = Instance();
  if (!instance || State().isPerformingLoginIn) return;
  instance->StartRoutine(instance->DoEmailSignIn(email, password, isSignUp));
}

// Takes its strings by value, since the routine outlives the call that started it and references
// to the caller's arguments would dangle after the first wait.
engine::Routine FederatedUserSystem::DoEmailSignIn(std::string email, std::string password, bool isSignUp) {
  if (State().isPerformingLoginIn) co_return;
  State().isPerformingLoginIn = true;
  LoginCredentials attempt;
  attempt.username = std::move(email);
  attempt.password = std::move(password);
  // GetRequestFor reads the password from here while SingleSignOn builds its request. It is
  // cleared as soon as the exchange ends, so a later sign-on cannot pick it up.
  State().attemptCredentials = attempt;
  auto reply = std::make_shared<LoginResponse>();
  engine::Routine exchange = SingleSignOn(nullptr, isSignUp, [reply](const LoginResponse& answer) { *reply = answer; });
  co_await exchange;
  State().attemptCredentials.reset();
  if (reply->mergeDeclined) {
    // Nothing changed: the device keeps what it had.
  } else if (reply->success) {
    // Stores the e-mail; the password is not kept past this exchange.
    Persistence::SetLoginCredentials(attempt);
    LogManager::Log("Email Login Response message " + reply->msg);
    OnKWLogin().Raise();
  } else {
    DialogSystem::OpenGenericDialog("Something went wrong...", "Sign in with KW failed. Please try again.",
                                    DialogSystem::OpenMethod::Stack);
    LogManager::Log(std::string(isSignUp ? "Signup in with Email failed " : "Logging in with Email failed ") + reply->msg);
  }
  if (!reply->mergeDeclined) OnLoginComplete(Provider::None);
  State().isPerformingLoginIn = false;
  TriggerChange();
}

void FederatedUserSystem::OnLoginComplete(SocialLoginProvider provider) {
  if (!IsSignedIn()) return;
  Velkrin::LogLoginComplete(SocialLoginProviderToUserLoginMethod(provider));
  // The mark is stored for the device, not for an account, and LogOut leaves it alone. A second
  // account on the same device therefore earns no further award.
  if (StoredSettings::GetInt(FirstSignInRewardedKey, 0) == 1) return;
  const int award = AppConstants::FacebookFirstTimeLoginAward();
  {
    // Paid and marked together: a run that ends now has either both or neither.
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt(FirstSignInRewardedKey, 1);
    if (award > 0) CoinBalance::AddCoins(award);
  }
  // Opened after the transaction has closed, so the coins are already booked when the dialog
  // appears. It opens for an award of 0 as well.
  if (State().dialogs.openFirstLogin) State().dialogs.openFirstLogin(award);
}

// Decides whose figures survive. When the device holds a different account the player is asked; a
// guest or an empty device takes the new account; for the same account the side with more hands
// played wins. The callback gets false only when the player declines, and nothing has been written
// in that case.
void FederatedUserSystem::HandleUserDataMerge(const UserData& account, std::function<void(bool)> callback) {
  const bool hasRecord = StoredSettings::HasKey(Persistence::UserStateKey);
  const UserData device = GetUser();
  if (hasRecord && device.kwid != 0 && !IsSameAccount(device, account)) {
    ShowProfileMergePopup(device, account, [account, callback](bool takeAccount) {
      if (!takeAccount) {
        if (callback) callback(false);
        return;
      }
      // The true makes the upload run before the callback, so SingleSignOn goes on only after it.
      // pendingLogin is still set then, which gives the upload the new account's token.
      SetPlayerStats(account, true, account.credits, [callback] {
        if (callback) callback(true);
      });
    });
    return;
  }
  // A guest's own coins stay on the device for its next sign-out.
  if (device.kwid == 0) Persistence::AnonDeviceCredits();
  // Coins won or lost offline belong to the account that played them, whoever the device holds now.
  const std::string key = TrackerKey(account.kwid);
  const std::int64_t tracked = StoredSettings::TryGetInt64(key).value_or(0);
  // An account with 5000 credits and a tracked loss of 300 gives 4700. The sum stops at the limits
  // of the 64-bit range instead of wrapping round.
  const std::int64_t credits = engine::SaturatingAdd(account.credits, tracked);
  UserData withTracked = account;
  withTracked.credits = credits;
  // Emptied once it has been added, so the next sign-on does not count the same coins again.
  StoredSettings::SetString(key, "0");
  // A record with a kwid can only be the same account here, as other accounts returned above. With
  // 120 hands on the device and 100 in the reply, the device's statistics are kept and uploaded.
  // On a tie the service's figures are taken and nothing is sent.
  const bool deviceWins = hasRecord && device.kwid != 0 && account.handsPlayed < device.handsPlayed;
  SetPlayerStats(deviceWins ? device : withTracked, deviceWins, credits, [callback] {
    if (callback) callback(true);
  });
}

// Writes the given statistics over the current record, leaving fields not named here as they were.
// migrate asks for an upload afterwards, and the callback then waits for it; otherwise it runs
// before this method returns.
void FederatedUserSystem::SetPlayerStats(const UserData& stats, bool migrate, std::int64_t credits,
                                         std::function<void()> callback) {
  UserData record = GetUser();
  // With the tracker on, the balance comes from the credits argument, which already includes the
  // tracked coins; with it off, from stats.
  record.credits = OfflineCoinTrackerOn() ? credits : stats.credits;
  record.level = stats.level;
  record.xp = stats.xp;
  record.payer = stats.payer;
  record.royalFlush = stats.royalFlush;
  record.handsPlayed = stats.handsPlayed;
  record.handsWon = stats.handsWon;
  record.biggestWin = stats.biggestWin;
  record.kwid = stats.kwid;
  record.formattedName = stats.formattedName;
  record.avatarURL = stats.avatarURL;
  record.vip = stats.vip;
  {
    // For a guest the record and the separately kept guest balance change together, so a run that
    // ends here cannot leave them with different amounts.
    StoredSettings::Transaction transaction;
    Persistence::SetUserDetails(record);
    if (stats.kwid == 0) Persistence::SetAnonDeviceCredits(stats.credits);
  }
  CoinBalance::CheckCredits();
  StoredSettings::Save();
  if (migrate) {
    UpdateUserDetails(std::move(callback));
  } else if (callback) {
    callback();
  }
}

// onDone means there is nothing left to wait for, not that the service took the record. It runs at
// once without a coordinator or an account, and also when a send still to come will carry the
// change. At most one upload routine runs at a time.
void FederatedUserSystem::UpdateUserDetails(std::function<void()> onDone) {
  auto& state = State();
  if (state.uploader) {
    state.uploader->UploadUserDetails(GetUser(), std::move(onDone));
    return;
  }
  if (!state.instance || !HasUploadAccount()) {
    if (onDone) onDone();
    return;
  }
  if (state.isUpdatingUserDetails) {
    if (!state.uploadSending) {
      // Not sent yet: the coming send reads the record then, so it carries this change too.
      if (onDone) onDone();
      return;
    }
    // On the wire already: one resend follows it with the newer record.
    state.resendAsked = true;
    if (onDone) state.waitingForResend.push_back(std::move(onDone));
    return;
  }
  // Marked at once, so a second upload cannot start during the reconnection wait.
  state.isUpdatingUserDetails = true;
  std::vector<std::function<void()>> callbacks;
  if (onDone) callbacks.push_back(std::move(onDone));
  state.instance->StartRoutine(state.instance->UploadUserDetails(std::move(callbacks)));
}

engine::Routine FederatedUserSystem::UploadUserDetails(std::vector<std::function<void()>> callbacks) {
  auto& state = State();
  // The reconnect may run a whole sign-on, whose merge can ask for an upload itself.
  // isUpdatingUserDetails is set and uploadSending is not, so UpdateUserDetails answers that
  // request at once. If it had to wait for this routine, each would wait for the other forever.
  if (IsOffline()) {
    co_await AttemptReconnect();
  }
  // Tested again before each resend, because the player may have signed out or gone offline during
  // the wait. The record is read afresh on each pass.
  while (!IsOffline() && HasUploadAccount()) {
    const UserData& record = GetUser();
    UpdateUserDetailsRequest request;
    request.kwid = record.kwid;
    request.level = record.level;
    request.payer = record.payer;
    request.xp = record.xp;
    request.vip = record.vip;
    request.credits = std::to_string(record.credits);
    request.handsPlayed = std::to_string(record.handsPlayed);
    request.handsWon = std::to_string(record.handsWon);
    request.biggestWin = std::to_string(record.biggestWin);
    request.royalFlush = std::to_string(record.royalFlush);
    request.token = UploadToken();
    const std::string url = APIEndpoints::GetUrl(APIEndpoints::UpdateUserDetails());
    LogManager::Log("Update user details: credits " + request.credits + ", kwid " + std::to_string(request.kwid) +
                    ", " + url + ", payer " + (request.payer ? "True" : "False"));
    // From here on a change to the record misses this request, so UpdateUserDetails asks for a
    // resend instead of relying on it.
    state.uploadSending = true;
    const Reply text = Send(url, request);
    engine::Until answered([text] { return text->has_value(); });
    co_await answered;
    // A failure is only logged. The request holds totals, not differences, so the next successful
    // upload makes up for it.
    const auto reply = APIResponse::Build<SuccessValidationResponse>(**text);
    LogManager::Log("Update User Details Response: " + **text);
    LogManager::Log(reply.success ? std::string("Update user details successful")
                                  : "Update user details failed " + **text);
    state.uploadSending = false;
    if (!state.resendAsked) break;
    state.resendAsked = false;
    // Those waiting for the resend join the callers of the earlier send, and all of them are told
    // together after the last request.
    for (auto& waiting : state.waitingForResend) callbacks.push_back(std::move(waiting));
    state.waitingForResend.clear();
  }
  // Cleared before the callbacks run, so a callback may start a new upload. The list holds no
  // empty functions, since UpdateUserDetails tests each one before adding it.
  state.isUpdatingUserDetails = false;
  state.uploadSending = false;
  state.resendAsked = false;
  for (auto& waiting : state.waitingForResend) callbacks.push_back(std::move(waiting));
  state.waitingForResend.clear();
  for (auto& callback : callbacks) callback();
}

bool FederatedUserSystem::IsUpdatingUserDetails() { return State().isUpdatingUserDetails; }

// Stores the report first and sends it later, so a purchase survives a lost connection or a
// restart; the entry goes away once the service has answered.
void FederatedUserSystem::PurchaseCoins(double price, std::int64_t coins, const std::string& transactionID) {
  GetUser().SetPayer(true);
  // Rounded, not cut off: 19.99 times 100 can come out just below 1999 in floating point, and a
  // plain cast would give 1998.
  const auto cents = static_cast<std::int64_t>(std::llround(price * 100.0));
  // Each report keeps its own price, so a resend or a second purchase cannot mix them up.
  nlohmann::json reports = UnsentPurchaseReports();
  // Keyed by transaction id, so a purchase delivered twice overwrites its own entry instead of
  // adding a second one.
  reports[transactionID] = {{"priceCents", cents}, {"coins", coins}};
  StoreUnsentPurchaseReports(reports);
  LogManager::Log("Purchase Coins " + PurchaseCoinRequest::FormatPrice(cents) + " for " + std::to_string(coins));
  // Sent from the stored report once the caller's transaction has ended: a purchase whose
  // booking was rolled back is reported only when it is booked at its redelivery.
  engine::MainThreadDispatcher::Instance().Enqueue([transactionID] { SendPurchaseReport(transactionID); });
}

// Loops over its own copy, so an answer that removes a stored entry meanwhile does not disturb the
// iteration.
void FederatedUserSystem::ResendPurchaseReports() {
  const nlohmann::json reports = UnsentPurchaseReports();
  for (auto entry = reports.begin(); entry != reports.end(); ++entry) SendPurchaseReport(entry.key());
}

// Sends only what is still stored. An entry that was answered already, or rolled back with its
// booking, is not found and nothing goes out.
void FederatedUserSystem::SendPurchaseReport(const std::string& transactionID) {
  const nlohmann::json reports = UnsentPurchaseReports();
  const auto found = reports.find(transactionID);
  if (found == reports.end() || !found->is_object()) return;
  // Without a transport the report simply stays stored for a later resend.
  if (State().purchaseReportsInFlight.contains(transactionID) || !NetworkRequest::Instance()) return;
  PurchaseCoinRequest request;
  request.device_id = UserData::GetUserId();
  // A guest's purchase is reported with the device id alone.
  if (HasAccount()) {
    request.kwid = GetUser().kwid;
    request.token = Persistence::LoginToken();
  }
  const std::int64_t cents = found->value("priceCents", std::int64_t{0});
  request.priceCents = cents;
  request.coins = static_cast<int>(found->value("coins", std::int64_t{0}));
  request.transactionID = transactionID;
  // Noted before the request is posted, so a callback that runs at once finds the id to erase.
  State().purchaseReportsInFlight.insert(transactionID);
  NetworkRequest::SendPostRequest(
      APIEndpoints::GetUrl(APIEndpoints::PurchaseCoins()), request, [transactionID, cents](const std::string& text) {
        State().purchaseReportsInFlight.erase(transactionID);
        const auto reply = APIResponse::Build<SuccessValidationResponse>(text);
        // No answer: kept for the next resend.
        if (reply.requestFailed) {
          LogManager::Log("Post Coin Purchase failed " + text);
          return;
        }
        // The report's removal and the added spend are booked together, so a restart cannot count
        // the same purchase twice.
        StoredSettings::Transaction transaction;
        // Read again, because other reports may have been added or answered since this one was
        // sent.
        nlohmann::json unsent = UnsentPurchaseReports();
        unsent.erase(transactionID);
        StoreUnsentPurchaseReports(unsent);
        // A refusal also ends the report: the entry has been removed above and is not sent again.
        // Only an accepted purchase counts as spend, so 499 cents add 4.99.
        if (!reply.success) {
          LogManager::Log("Post Coin Purchase failed " + text);
          return;
        }
        const float spend = StoredSettings::GetFloat(CumulativeSpendKey, 0.0f);
        StoredSettings::SetFloat(CumulativeSpendKey, spend + static_cast<float>(cents) / 100.0f);
        LogManager::Log("Post Coin Purchase successful");
      });
}

void FederatedUserSystem::LogOutServices(bool onlyLoggedIn) {
  for (SocialLoginService* service : onlyLoggedIn ? GetAllLoggedInServices() : GetAllLoginServices()) service->LogOut();
}

// Returns the device to a guest: providers, token and stored e-mail go, and the record is
// overwritten with the guest's balance at level 1. Does nothing without a coordinator.
void FederatedUserSystem::LogOut(bool reLoginToGameServices) {
  if (!Instance()) return;
  LogOutServices(true);
  Persistence::SetLoginToken(std::string{});
  Persistence::SetLoginCredentials(std::nullopt);
  UserData guest;
  guest.credits = Persistence::AnonDeviceCredits();
  guest.level = 1;
  // No upload is asked for, as a guest has no account to send to. The balance is passed both ways,
  // so the result is the same whether the coin tracker is on or off.
  SetPlayerStats(guest, false, guest.credits);
  StoredSettings::DeleteKey(UserDisplayNamePlayerPrefsKey);
  LogOutServices(true);
  // Raised after the token and the record have been replaced, so listeners that query the player
  // already see a guest.
  OnLogOut().Raise();
  GameServiceManager::SignOut();
  // With a new game-server login, TriggerChange is handed over as its callback; otherwise
  // listeners are told straight away.
  if (reLoginToGameServices) {
    NakamaService::LogOut(true, &FederatedUserSystem::TriggerChange);
  } else {
    // The account's game-server tokens go too, so the next game-server start is a guest's.
    NakamaService::LogOut(false);
    TriggerChange();
  }
  DialogSystem::OpenGenericDialog("SIGN OUT SUCCESSFUL", "Sign in again at any point through the profile page.",
                                  DialogSystem::OpenMethod::Stack);
}

// Only an account can be deleted, so a guest's request is ignored. The player is signed out only
// after the service has accepted the request; on failure the login stays as it is.
void FederatedUserSystem::InitiateAccountDeletion() {
  if (!Instance() || GetUser().kwid == 0) return;
  DeleteAccountRequest request;
  request.kwid = std::to_string(GetUser().kwid);
  request.token = Persistence::LoginToken();
  if (!NetworkRequest::Instance()) {
    DialogSystem::OpenGenericDialog("Failure", "Account deletion request failed.", DialogSystem::OpenMethod::Stack);
    return;
  }
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::DeleteAccount()), request,
                                  [](const std::string& text) {
                                    LogManager::Log(text);
                                    if (!APIResponse::Build<SuccessValidationResponse>(text).success) {
                                      DialogSystem::OpenGenericDialog("Failure", "Account deletion request failed.",
                                                                      DialogSystem::OpenMethod::Stack);
                                      return;
                                    }
                                    DialogSystem::OpenGenericDialog(
                                        "Success",
                                        "Account deletion request sent. You will receive an email within 30 days "
                                        "to confirm your deletion.",
                                        DialogSystem::OpenMethod::Stack);
                                    LogOut();
                                  });
}

void FederatedUserSystem::ShowProfileMergePopup(const UserData& device, const UserData& account,
                                                std::function<void(bool)> callback) {
  MergePrompt().Ask(device, account, std::move(callback));
}

void FederatedUserSystem::SendRegistrationTrackingEventForProvider(SocialLoginProvider provider) {
  Velkrin::LogRegistrationComplete(SocialLoginProviderToUserLoginMethod(provider));
}

void FederatedUserSystem::ShowTermsPopUp(SocialLoginProvider provider, std::function<void(TermsAnswer)> callback) {
  if (State().dialogs.openSignUpTerms) State().dialogs.openSignUpTerms(provider, std::move(callback));
}

Tolvane::UserLoginMethod FederatedUserSystem::SocialLoginProviderToUserLoginMethod(SocialLoginProvider provider) {
  using Tolvane::UserLoginMethod;
  // None stands for the e-mail sign-in, which is what DoEmailSignIn passes. There is no default
  // label, so compilers that check switches can point out a newly added provider; a value outside
  // the enumeration falls through to Custom.
  switch (provider) {
    case SocialLoginProvider::None:
      return UserLoginMethod::Email;
    case SocialLoginProvider::Apple:
      return UserLoginMethod::Apple;
    case SocialLoginProvider::Google:
      return UserLoginMethod::Google;
    case SocialLoginProvider::Facebook:
      return UserLoginMethod::Facebook;
  }
  return UserLoginMethod::Custom;
}

// ---- queries

UserData& FederatedUserSystem::GetUser() { return Persistence::UserDetails(); }

// Needs a stored record, an account in it and a token. HasLoginToken looks at the token alone.
bool FederatedUserSystem::IsSignedIn() {
  return StoredSettings::HasKey(Persistence::UserStateKey) && GetUser().kwid != 0 && Persistence::IsLoggedIn();
}

bool FederatedUserSystem::HasLoginToken() { return Persistence::IsLoggedIn(); }

bool FederatedUserSystem::IsAnonAccount(const UserData* record) { return !record || record->kwid == 0; }

// Two guests both have kwid 0 and still do not count as the same account.
bool FederatedUserSystem::IsSameAccount(const UserData& a, const UserData& b) { return a.kwid != 0 && a.kwid == b.kwid; }

bool FederatedUserSystem::IsEmailSignedIn() {
  return !Persistence::GetLoginCredentials().username.empty() && HasLoginToken();
}

// The coordinator keeps ownership, so the pointer must not outlive it. Null means there is no
// coordinator or the provider was not set up.
SocialLoginService* FederatedUserSystem::GetLoginService(SocialLoginProvider provider) {
  if (!Instance()) return nullptr;
  for (auto& [held, service] : Instance()->SocialLoginServices)
    if (held == provider) return service.get();
  return nullptr;
}

bool FederatedUserSystem::IsSignedInto(SocialLoginProvider provider) {
  const SocialLoginService* service = GetLoginService(provider);
  return service && service->IsLoggedIn();
}

bool FederatedUserSystem::IsSociallySignedIn() {
  return Instance() && IsSignedIn() && !GetAllLoggedInServices().empty();
}

bool FederatedUserSystem::ProviderIsSupported(SocialLoginProvider provider) {
  const SocialLoginService* service = GetLoginService(provider);
  return service && service->IsSupported();
}

std::vector<SocialLoginService*> FederatedUserSystem::GetAllLoginServices() {
  std::vector<SocialLoginService*> services;
  if (!Instance()) return services;
  for (auto& [provider, service] : Instance()->SocialLoginServices) services.push_back(service.get());
  return services;
}

std::vector<SocialLoginService*> FederatedUserSystem::GetAllLoggedInServices() {
  std::vector<SocialLoginService*> services;
  for (SocialLoginService* service : GetAllLoginServices())
    if (service->IsLoggedIn()) services.push_back(service);
  return services;
}

// Without a coordinator or an account everything counts as unconnected. A signed-in player on a
// device with no providers at all gets false.
bool FederatedUserSystem::HasUnconnectedServices() {
  if (!Instance() || !IsSignedIn()) return true;
  for (SocialLoginService* service : GetAllLoginServices())
    if (!service->IsLoggedIn()) return true;
  return false;
}

const char* FederatedUserSystem::ProviderName(SocialLoginProvider provider) {
  switch (provider) {
    case Provider::Apple: return "Apple";
    case Provider::Google: return "Google";
    case Provider::Facebook: return "Facebook";
    case Provider::None: break;
  }
  return "None";
}

std::string FederatedUserSystem::GetSignedInProvidersString() {
  std::string lines;
  if (!Instance()) return lines;
  for (auto& [provider, service] : Instance()->SocialLoginServices)
    lines += std::string(ProviderName(provider)) + ": " + (service->IsLoggedIn() ? "True" : "False") + "\n";
  return lines;
}

std::string FederatedUserSystem::GetDisplayName() {
  return StoredSettings::HasKey(UserDisplayNamePlayerPrefsKey) ? StoredSettings::GetString(UserDisplayNamePlayerPrefsKey)
                                                               : "Guest";
}

// "Ana" and "Silva" give "Ana S."; if either name is missing there is no result, and the caller
// has to choose another name.
std::optional<std::string> FederatedUserSystem::FormatDisplayName(const std::string& givenName,
                                                                  const std::string& familyName) {
  if (givenName.empty() || familyName.empty()) return std::nullopt;
  return givenName + " " + FirstCharacter(familyName) + ".";
}

// Names the tracker of the account now in the record; for a guest the key ends in 0.
// HandleUserDataMerge reads the same key for the account that signs on.
std::string FederatedUserSystem::GetOfflineCreditTrackerId() { return TrackerKey(GetUser().kwid); }

// ---- events and seams

engine::Event<>& FederatedUserSystem::OnLoginStateChange() {
  // Each event here is a local static, created on first use. None belongs to SignInState, so
  // ResetForTests leaves the subscribed handlers in place.
  static engine::Event<> event;
  return event;
}

// Raised by DoSocialLogin after the web exchange and any game-server link have succeeded, just
// before OnLoginStateChange.
engine::Event<SocialLoginService*>& FederatedUserSystem::OnSocialLogin() {
  static engine::Event<SocialLoginService*> event;
  return event;
}

engine::Event<>& FederatedUserSystem::OnKWLogin() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& FederatedUserSystem::OnLogOut() {
  static engine::Event<> event;
  return event;
}

// Raised for each failed exchange, so a start-up round with repeats can raise it several times.
// The text may be empty.
engine::Event<const std::string&>& FederatedUserSystem::OnLoginFail() {
  static engine::Event<const std::string&> event;
  return event;
}

// Raised after the new token is stored and passes the live record, not a copy, so a handler that
// needs the values later must copy them.
engine::Event<const UserData&>& FederatedUserSystem::OnUserDataMerged() {
  static engine::Event<const UserData&> event;
  return event;
}

// Replaces the whole set at once. Handlers left empty are skipped, since each use tests them
// first.
void FederatedUserSystem::SetDialogs(Dialogs dialogs) { State().dialogs = std::move(dialogs); }

void FederatedUserSystem::SetAccountMergePrompt(std::shared_ptr<AccountMergePrompt> prompt) {
  State().mergePrompt = prompt ? std::move(prompt) : std::make_shared<AccountMergeDialogPrompt>();
}

AccountMergePrompt& FederatedUserSystem::MergePrompt() { return *State().mergePrompt; }

// Passing null brings back the built-in upload.
void FederatedUserSystem::SetUserDetailsUploader(std::shared_ptr<UserDetailsUploader> uploader) {
  State().uploader = std::move(uploader);
}

// Queued callbacks are dropped without being run, and the coordinator is forgotten until an Awake
// registers one again. Stored settings are not touched.
void FederatedUserSystem::ResetForTests() { State() = SignInState{}; }
