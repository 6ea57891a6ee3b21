#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/apple_sign_in.h"
#include "services/web/social_login_service.h"

// Token holds the identity token and UserID the Apple user id.
class AppleUserData : public SocialLoginServiceUserData {
public:
  std::string AuthorizationCode;

  void WriteJson(nlohmann::json& json) const override;
  void ReadJson(const nlohmann::json& json) override;
};

// Sign in with Apple. The user id is also kept in the plain settings, so a sign-in whose secure
// record is gone is rebuilt from it at start and checked with the platform.
class AppleLogin : public TypedSocialLoginService<AppleUserData> {
public:
  static constexpr const char* APPLE_USER_KEY = "AppleUserId";
  static constexpr std::size_t NonceLength = 32;
  // Fills the buffer with random bytes; the nonce is drawn from it.
  using RandomSource = std::function<void(std::uint8_t* bytes, std::size_t count)>;

  AppleLogin();

  Provider ProviderType() const override { return Provider::Apple; }
  bool IsSupported() const override;
  std::string UserDataKey() const override { return "apple_user_data"; }
  std::string Token() const override;
  engine::Routine Initialise() override;
  void OnUpdate() override;
  engine::Routine ReValidateLogInInternal() override;
  engine::Routine LogInInternal() override { return SignInWithApple(); }
  void LogOut() override { DeleteCredentials(); }
  void AddRequestFields(SingleSignOnRequest& request) const override;

  void DeleteCredentials();
  engine::Routine SignInWithApple();
  engine::Routine CheckCredentialStatusForUserId(std::string userId);

  // The SHA-256 of the text as lower-case hex: what the platform receives of a nonce.
  static std::string HashNonce(const std::string& nonce);
  // The "nonce" claim of an identity token; none when the token cannot be read.
  static std::optional<std::string> IdentityTokenNonce(const std::string& identityToken);

  // Makes the service known to the coordinator.
  static void Register();
  // The nonces come from the system's secure random source unless a test sets another.
  static void SetRandomSource(RandomSource source);
  static void ResetForTests();

private:
  std::string NewNonce() const;
  void TakeCredential(const platform::AppleCredential& credential, const std::string& hashedNonce);

  std::unique_ptr<platform::AppleSignInClient> _appleAuthManager;
};
