/*
 * Runs Sign in with Apple over the platform client and keeps the outcome as the service's user
 * data. The client answers through callbacks that fill a shared Answer while a routine waits for
 * it, so OnUpdate has to keep running for the wait to end. A credential is stored by
 * TakeCredential, which accepts an identity token only when it carries the hash made for this
 * request. The user id lives both in the plain settings and in the user data, and
 * DeleteCredentials clears the two together.
 */
#include "services/web/apple_login.h"

#include <array>
#include <random>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base64.h"
#include "engine/routine.h"
#include "engine/stored_settings.h"
#include "services/web/api_requests.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

using engine::StoredSettings;
using platform::AppleAuthorizationError;
using platform::AppleCredential;
using platform::AppleCredentialState;

namespace {

// RAND_bytes returns 1 on success; any other result falls back to random_device, with one draw for
// each byte.
void SystemRandomBytes(std::uint8_t* bytes, std::size_t count) {
  if (RAND_bytes(bytes, static_cast<int>(count)) == 1) return;
  std::random_device device;
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(device());
}

// Built on first use and returned by reference, so SetRandomSource replaces it for the whole
// process.
AppleLogin::RandomSource& Source() {
  static AppleLogin::RandomSource source = SystemRandomBytes;
  return source;
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

void AppleUserData::WriteJson(nlohmann::json& json) const {
  SocialLoginServiceUserData::WriteJson(json);
  json["AuthorizationCode"] = AuthorizationCode;
}

// A missing or null key leaves the field as it was, so a record stored without a code still reads.
void AppleUserData::ReadJson(const nlohmann::json& json) {
  SocialLoginServiceUserData::ReadJson(json);
  if (const auto found = json.find("AuthorizationCode"); found != json.end() && !found->is_null())
    found->get_to(AuthorizationCode);
}

// The client is made with the service: whether the platform offers the sign-in is asked before
// the service is initialised.
AppleLogin::AppleLogin() : _appleAuthManager(platform::AppleSignInClient::Create()) {}

bool AppleLogin::IsSupported() const { return _appleAuthManager->IsSupported(); }

std::string AppleLogin::Token() const {
  const auto data = userData();
  return data ? data->Token : std::string();
}

engine::Routine AppleLogin::Initialise() {
  engine::Routine loaded = TypedSocialLoginService<AppleUserData>::Initialise();
  // The base initialisation must finish first, because the rebuild below depends on whether it
  // left any user data.
  co_await loaded;
  if (!IsSupported()) co_return;
  _appleAuthManager->SetCredentialsRevokedCallback([this](const std::string&) { DeleteCredentials(); });
  // Only the user id is known here, so the rebuilt data has no token, name or email until the next
  // sign-in.
  if (StoredSettings::HasKey(APPLE_USER_KEY) && !userData()) {
    auto data = std::make_shared<AppleUserData>();
    data->UserID = StoredSettings::GetString(APPLE_USER_KEY);
    setUserData(data);
  }
}

void AppleLogin::OnUpdate() { _appleAuthManager->Update(); }

engine::Routine AppleLogin::ReValidateLogInInternal() {
  const auto data = userData();
  if (!data) co_return;
  engine::Routine checked = CheckCredentialStatusForUserId(data->UserID);
  co_await checked;
}

// The id is taken by value because the routine goes on after the caller's expression has ended,
// when a reference could dangle.
engine::Routine AppleLogin::CheckCredentialStatusForUserId(std::string userId) {
  struct Answer {
    bool done = false;
    std::optional<AppleCredentialState> state;
    AppleAuthorizationError error;
  };
  // The callbacks share ownership of the answer, so one that arrives after the routine was dropped
  // still writes to live memory.
  auto answer = std::make_shared<Answer>();
  _appleAuthManager->GetCredentialState(
      userId,
      [answer](AppleCredentialState state) {
        answer->state = state;
        answer->done = true;
      },
      [answer](const AppleAuthorizationError& error) {
        answer->error = error;
        answer->done = true;
      });
  engine::Until answered([answer] { return answer->done; });
  co_await answered;

  // No state means the error callback ran. A check that fails costs the sign-in just as a revoked
  // credential does.
  if (!answer->state) {
    LogManager::LogWarning("Error while trying to get credential state " + answer->error.localizedDescription);
    DeleteCredentials();
    co_return;
  }
  switch (*answer->state) {
    case AppleCredentialState::Authorized: LogManager::Log("Apple User Authorised"); break;
    case AppleCredentialState::Transferred: break;
    case AppleCredentialState::Revoked:
      LogManager::Log("Credential state revoked");
      DeleteCredentials();
      break;
    case AppleCredentialState::NotFound:
      LogManager::Log("Credentials not found");
      DeleteCredentials();
      break;
  }
}

// Every failure, a cancel included, ends in LogOut, so a sign-in held before the attempt is
// dropped too.
engine::Routine AppleLogin::SignInWithApple() {
  struct Answer {
    bool done = false;
    std::optional<AppleCredential> credential;
    AppleAuthorizationError error;
  };
  // A fresh nonce for every request: only a token that carries its hash is taken.
  const std::string hashedNonce = HashNonce(NewNonce());
  auto answer = std::make_shared<Answer>();
  _appleAuthManager->LoginWithAppleId(
      hashedNonce,
      [answer](const AppleCredential& credential) {
        answer->credential = credential;
        answer->done = true;
      },
      [answer](const AppleAuthorizationError& error) {
        answer->error = error;
        answer->done = true;
      });
  engine::Until answered([answer] { return answer->done; });
  co_await answered;

  if (answer->credential) {
    TakeCredential(*answer->credential, hashedNonce);
    co_return;
  }
  const AppleAuthorizationError& error = answer->error;
  LogManager::LogWarning("Sign in with Apple failed " + error.localizedDescription + " " + error.localizedFailureReason +
                         " " + error.localizedRecoverySuggestion);
  LogManager::Log(std::string("Auth Error: ") + platform::AppleAuthorizationErrorCodeName(error.code));
  LogOut();
}

void AppleLogin::TakeCredential(const AppleCredential& credential, const std::string& hashedNonce) {
  // Stored before the checks, so a credential of another kind still updates the user id. After a
  // nonce mismatch, LogOut removes it again.
  StoredSettings::SetString(APPLE_USER_KEY, credential.user);
  if (credential.kind != AppleCredential::Kind::AppleId) {
    LogManager::Log("Apple ID Credential is null");
    return;
  }
  const std::string identityToken = Text(credential.identityToken);
  // An unreadable token gives no nonce, and an empty optional never equals the hash, so it fails
  // the same way as a foreign one.
  if (IdentityTokenNonce(identityToken) != hashedNonce) {
    // A token issued for some other request may be a replay: the sign-in fails.
    LogManager::LogError("Sign in with Apple failed: the identity token was not issued for this sign-in");
    LogOut();
    return;
  }
  // Starts from the data already held because a credential can come without a name, and then the
  // earlier names stay. The email is overwritten in any case, with empty text when none is given.
  auto data = UserData();
  if (!data) data = std::make_shared<AppleUserData>();
  data->Token = identityToken;
  data->UserID = credential.user;
  data->AuthorizationCode = Text(credential.authorizationCode);
  data->Email = credential.email.value_or("");
  if (credential.fullName) {
    data->GivenName = credential.fullName->givenName;
    data->FamilyName = credential.fullName->familyName;
  }
  setUserData(data);
}

void AppleLogin::DeleteCredentials() {
  LogManager::Log("DELETE APPLE ID CREDENTIALS");
  // The key has to go along with the user data, or the next Initialise would rebuild the sign-in
  // from it.
  StoredSettings::DeleteKey(APPLE_USER_KEY);
  setUserData(nullptr);
}

void AppleLogin::AddRequestFields(SingleSignOnRequest& request) const {
  SocialLoginService::AddRequestFields(request);
  const auto data = UserData();
  if (!data) return;
  request.appleId = data->UserID;
  request.appleAuthorizationCode = data->AuthorizationCode;
  request.appleIdentityToken = data->Token;
  request.email = data->Email;
}

// Since 256 is a multiple of 64, masking with 63 favours no character: byte 200 gives index 8, the
// character "8". Each of the 32 characters carries 6 bits.
std::string AppleLogin::NewNonce() const {
  static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
  static_assert(alphabet.size() == 64);
  std::array<std::uint8_t, NonceLength> bytes{};
  Source()(bytes.data(), bytes.size());
  std::string nonce;
  for (const std::uint8_t byte : bytes) nonce += alphabet[byte & 63];
  return nonce;
}

std::string AppleLogin::HashNonce(const std::string& nonce) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(nonce.data(), nonce.size(), digest.data(), &length, EVP_sha256(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  // Each byte gives two digits, high half first, so 0xba becomes "ba" and the 32 bytes of a
  // SHA-256 become 64 characters.
  for (unsigned int i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

std::optional<std::string> AppleLogin::IdentityTokenNonce(const std::string& identityToken) {
  const std::size_t first = identityToken.find('.');
  // Without a first dot npos is passed on, since npos + 1 would wrap to 0 and search from the
  // start. For "a.b.c" the dots are at 1 and 3, and substr(2, 1) gives "b".
  const std::size_t second = first == std::string::npos ? first : identityToken.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto claims = engine::FromBase64Url(identityToken.substr(first + 1, second - first - 1));
  if (!claims) return std::nullopt;
  const auto json = engine::JsonText::TryParse(*claims);
  if (!json.is_object()) return std::nullopt;
  const auto nonce = json.find("nonce");
  if (nonce == json.end() || !nonce->is_string()) return std::nullopt;
  return nonce->get<std::string>();
}

void AppleLogin::Register() {
  SocialLoginService::RegisterProvider(Provider::Apple, [] { return std::make_unique<AppleLogin>(); });
}

// An empty source brings back the system one, so there is always something to call.
void AppleLogin::SetRandomSource(RandomSource source) { Source() = source ? std::move(source) : SystemRandomBytes; }

void AppleLogin::ResetForTests() { Source() = SystemRandomBytes; }
