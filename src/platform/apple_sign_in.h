#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

enum class AppleAuthorizationErrorCode { Unknown, Canceled, InvalidResponse, NotHandled, Failed };
const char* AppleAuthorizationErrorCodeName(AppleAuthorizationErrorCode code);

struct AppleAuthorizationError {
  AppleAuthorizationErrorCode code = AppleAuthorizationErrorCode::Unknown;
  std::string localizedDescription;
  std::string localizedFailureReason;
  std::string localizedRecoverySuggestion;
};

struct ApplePersonName {
  std::string givenName;
  std::string familyName;
};

// What a sign-in hands back. Only an Apple ID credential carries tokens and the player's details;
// the other kind (a saved password picked instead) names just the user.
struct AppleCredential {
  enum class Kind { AppleId, Password };
  Kind kind = Kind::AppleId;
  std::string user;
  std::vector<std::uint8_t> identityToken;
  std::vector<std::uint8_t> authorizationCode;
  std::optional<std::string> email;
  std::optional<ApplePersonName> fullName;
};

// The platform's Sign in with Apple service. Answers and the revocation notice arrive only from
// Update, so they land on the main thread in the frame that pumps the client.
class AppleSignInClient {
public:
  using CredentialCallback = std::function<void(const AppleCredential&)>;
  using StateCallback = std::function<void(AppleCredentialState)>;
  using ErrorCallback = std::function<void(const AppleAuthorizationError&)>;
  using RevokedCallback = std::function<void(const std::string& reason)>;
  using Factory = std::function<std::unique_ptr<AppleSignInClient>()>;

  virtual ~AppleSignInClient() = default;

  virtual bool IsSupported() const = 0;
  // Asks for the player's e-mail and full name. The nonce goes into the identity token as given,
  // so the caller can tell a token issued for this request from any other.
  virtual void LoginWithAppleId(const std::string& nonce, CredentialCallback onCredential, ErrorCallback onError) = 0;
  virtual void GetCredentialState(const std::string& userId, StateCallback onState, ErrorCallback onError) = 0;
  virtual void SetCredentialsRevokedCallback(RevokedCallback callback) = 0;
  virtual void Update() = 0;

  // The installed factory's client; without one, a client of a platform that has no Sign in
  // with Apple.
  static std::unique_ptr<AppleSignInClient> Create();
  static void SetFactory(Factory factory);
  static void ResetForTests();
};

// The desktop's test provider: answers each request as the scripts set it (the default: a
// credential for a fixed test player, and that player still authorised). Offered only while the
// stored setting "apple_sign_in" is 1.
class DesktopAppleSignIn : public AppleSignInClient {
public:
  static constexpr const char* OfferedSettingKey = "apple_sign_in";
  static constexpr const char* TestUser = "desktop-apple-user";

  enum class SignInOutcome { Success, Cancel, Error };

  bool IsSupported() const override;
  void LoginWithAppleId(const std::string& nonce, CredentialCallback onCredential, ErrorCallback onError) override;
  void GetCredentialState(const std::string& userId, StateCallback onState, ErrorCallback onError) override;
  void SetCredentialsRevokedCallback(RevokedCallback callback) override { revoked_ = std::move(callback); }
  void Update() override;

  // Script words: success, cancel, error (the next sign-in); authorised, transferred, revoked,
  // not-found (the next credential check); revocation (a revocation notice at the next pump).
  static bool SetNext(const std::string& outcome, std::string& error);
  static void ResetForTests();

private:
  std::vector<std::function<void()>> pending_;
  RevokedCallback revoked_;
};

// Makes the desktop provider the app's client and lets scripts steer it ("signin apple ...").
void InstallDesktopAppleSignIn();

}  // namespace platform
