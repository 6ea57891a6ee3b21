/*
 * Provides two sign-in clients: one for platforms without the feature, which refuses, and a
 * scripted one for the desktop. Neither answers inside the request; answers are queued and
 * delivered by Update, so a caller must keep calling it. The outcomes of the scripted client come
 * from one static script that SetNext fills and that its instances share.
 */
#include "platform/apple_sign_in.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base64.h"
#include "engine/stored_settings.h"
#include "platform/scripted_sign_in.h"

namespace platform {
namespace {

// A platform without Sign in with Apple: nothing is ever asked of it.
class UnsupportedAppleSignIn : public AppleSignInClient {
public:
  bool IsSupported() const override { return false; }
  void LoginWithAppleId(const std::string&, CredentialCallback, ErrorCallback onError) override {
    Unsupported(std::move(onError));
  }
  void GetCredentialState(const std::string&, StateCallback, ErrorCallback onError) override {
    Unsupported(std::move(onError));
  }
  void SetCredentialsRevokedCallback(RevokedCallback) override {}
  void Update() override {
    // The queue is emptied before the answers run, so a callback that asks again adds to a new
    // list, answered at the next Update, and does not change the one being walked.
    auto answers = std::exchange(pending_, {});
    for (auto& answer : answers) answer();
  }

private:
  void Unsupported(ErrorCallback onError) {
    pending_.push_back([onError = std::move(onError)] {
      if (onError) onError({AppleAuthorizationErrorCode::NotHandled, "Sign in with Apple is not available", "", ""});
    });
  }
  std::vector<std::function<void()>> pending_;
};

// Empty until SetFactory is called, which Create takes to mean that sign-in is unsupported.
AppleSignInClient::Factory& InstalledFactory() {
  static AppleSignInClient::Factory factory;
  return factory;
}

// What the scripted client does next. The first two fields go back to their defaults once a
// request has used them, while revocations counts down in Update.
struct Script {
  DesktopAppleSignIn::SignInOutcome signIn = DesktopAppleSignIn::SignInOutcome::Success;
  AppleCredentialState state = AppleCredentialState::Authorized;
  int revocations = 0;
};

Script& Next() {
  static Script script;
  return script;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The URL form of base64: + becomes -, / becomes _ and the padding is dropped. The single byte "a"
// encodes to "YQ==" and comes out as "YQ".
std::string Base64Url(const std::string& bytes) {
  std::string text = engine::ToBase64(bytes);
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return text;
}

// Shaped as the platform's signed tokens are: header, claims, signature.
std::string TestIdentityToken(const std::string& nonce) {
  const nlohmann::json header = {{"alg", "none"}, {"kid", "desktop"}};
  // The nonce goes in as it was passed, so a caller can match the token to its request.
  const nlohmann::json claims = {{"iss", "desktop"}, {"sub", DesktopAppleSignIn::TestUser}, {"nonce", nonce}};
  // The third part is a fixed word and is not computed from the other two, so the token has the
  // right shape but carries no real signature.
  return Base64Url(header.dump()) + "." + Base64Url(claims.dump()) + ".desktop";
}

}  // namespace

const char* AppleAuthorizationErrorCodeName(AppleAuthorizationErrorCode code) {
  switch (code) {
    case AppleAuthorizationErrorCode::Unknown: return "Unknown";
    case AppleAuthorizationErrorCode::Canceled: return "Canceled";
    case AppleAuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
    case AppleAuthorizationErrorCode::NotHandled: return "NotHandled";
    case AppleAuthorizationErrorCode::Failed: return "Failed";
  }
  // Reached only by a value outside the enumeration, such as one cast from a number.
  return "Unknown";
}

// Makes a new client for each call, owned by the caller. The factory is looked up at this moment,
// so installing one later does not change clients that already exist.
std::unique_ptr<AppleSignInClient> AppleSignInClient::Create() {
  if (InstalledFactory()) return InstalledFactory()();
  return std::make_unique<UnsupportedAppleSignIn>();
}

void AppleSignInClient::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

void AppleSignInClient::ResetForTests() {
  InstalledFactory() = nullptr;
  DesktopAppleSignIn::ResetForTests();
}

// Off unless the stored setting is exactly 1; it is read on each call, so a change takes effect
// without a new client.
bool DesktopAppleSignIn::IsSupported() const { return engine::StoredSettings::GetInt(OfferedSettingKey, 0) == 1; }

void DesktopAppleSignIn::LoginWithAppleId(const std::string& nonce, CredentialCallback onCredential,
                                          ErrorCallback onError) {
  // The outcome is fixed when the request is made and not when it is answered. With "cancel" set,
  // two requests before one Update give a cancellation and then a success.
  const SignInOutcome outcome = std::exchange(Next().signIn, SignInOutcome::Success);
  // Everything is captured by value, since the caller's nonce may be gone by the time Update runs
  // this.
  pending_.push_back([outcome, nonce, onCredential = std::move(onCredential), onError = std::move(onError)] {
    if (outcome == SignInOutcome::Cancel) {
      if (onError) onError({AppleAuthorizationErrorCode::Canceled, "The player cancelled the sign-in.", "", ""});
      return;
    }
    if (outcome == SignInOutcome::Error) {
      if (onError)
        onError({AppleAuthorizationErrorCode::Failed, "The sign-in failed.", "The test provider was told to fail.",
                 "Try again."});
      return;
    }
    AppleCredential credential;
    credential.user = TestUser;
    credential.identityToken = Bytes(TestIdentityToken(nonce));
    credential.authorizationCode = Bytes("desktop-authorization-code");
    credential.email = "desktop.player@example.com";
    credential.fullName = ApplePersonName{"Desktop", "Player"};
    // A missing callback is allowed here and in the error branches; the answer is then dropped.
    if (onCredential) onCredential(credential);
  });
}

// The error callback is left unused: this client always reports a state, Authorized unless the
// script says otherwise.
void DesktopAppleSignIn::GetCredentialState(const std::string& /*userId*/, StateCallback onState, ErrorCallback) {
  const AppleCredentialState state = std::exchange(Next().state, AppleCredentialState::Authorized);
  pending_.push_back([state, onState = std::move(onState)] {
    if (onState) onState(state);
  });
}

void DesktopAppleSignIn::Update() {
  auto answers = std::exchange(pending_, {});
  for (auto& answer : answers) answer();
  // Revocations follow the queued answers, one call for each that was scripted. They are counted
  // down even when no callback is set, so one registered later does not receive old ones.
  for (; Next().revocations > 0; --Next().revocations)
    if (revoked_) revoked_("The credential was revoked.");
}

// Matches the word against the sign-in outcomes, then the credential states, then "revocation".
// Note the near twins: "revoked" is what the next state request answers, while "revocation" makes
// the next Update raise the event. Setting an outcome again before it is used replaces it, but
// revocations add up.
bool DesktopAppleSignIn::SetNext(const std::string& outcome, std::string& error) {
  static const std::pair<const char*, SignInOutcome> signIns[] = {
      {"success", SignInOutcome::Success}, {"cancel", SignInOutcome::Cancel}, {"error", SignInOutcome::Error}};
  static const std::pair<const char*, AppleCredentialState> states[] = {
      {"authorised", AppleCredentialState::Authorized},
      {"transferred", AppleCredentialState::Transferred},
      {"revoked", AppleCredentialState::Revoked},
      {"not-found", AppleCredentialState::NotFound}};
  for (const auto& [word, value] : signIns) {
    if (outcome != word) continue;
    Next().signIn = value;
    return true;
  }
  for (const auto& [word, value] : states) {
    if (outcome != word) continue;
    Next().state = value;
    return true;
  }
  if (outcome == "revocation") {
    ++Next().revocations;
    return true;
  }
  // The message is written only on this path, and an unknown word leaves the script as it was.
  error = "signin apple wants success, cancel, error, authorised, transferred, revoked, not-found or revocation";
  return false;
}

// Clears the script alone; answers already queued in a client keep the outcome they were given.
void DesktopAppleSignIn::ResetForTests() { Next() = {}; }

// Call this before Create, or the caller gets the unsupported client. It also registers SetNext
// under "apple", so that scripted words reach the shared script.
void InstallDesktopAppleSignIn() {
  AppleSignInClient::SetFactory([] { return std::make_unique<DesktopAppleSignIn>(); });
  ScriptedSignIn::Register("apple", DesktopAppleSignIn::SetNext);
}

}  // namespace platform
