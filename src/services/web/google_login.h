#pragma once

#include <optional>
#include <string>

#include "services/web/google_login_bridge.h"
#include "services/web/social_login_service.h"

// Token holds the Google ID token.
class GoogleUserData : public SocialLoginServiceUserData {
public:
  // The photo's absolute address; kept with the record so the photo survives a restart.
  std::optional<std::string> profilePicUri;

  // HasPhoto holds only when the image address is absolute.
  static std::shared_ptr<GoogleUserData> FromGoogleUser(const GoogleSignInUserData& user);

  void WriteJson(nlohmann::json& json) const override;
  void ReadJson(const nlohmann::json& json) override;
};

// Google sign-in through the Android plug-in's bridge.
class GoogleLogin : public TypedSocialLoginService<GoogleUserData> {
public:
  static constexpr const char* PictureCacheKeyPrefix = "gLogin_pic_";

  GoogleLogin();

  Provider ProviderType() const override { return Provider::Google; }
  // Needs the web client id too: without it the plug-in is never initialised.
  bool IsSupported() const override;
  std::string UserDataKey() const override { return "google_user_data"; }
  std::string Token() const override;
  engine::Routine Initialise() override;
  engine::Routine ReValidateLogInInternal() override;
  engine::Routine LogInInternal() override;
  void LogOut() override;
  void AddRequestFields(SingleSignOnRequest& request) const override;
  void RequestProfilePicture(PictureCallback callback) override;
  std::optional<std::string> GetProfilePictureData() const override;
  void GetPicture(const std::string& pictureData, PictureCallback callback) override;

  bool IsInitialised = false;

  // Makes the service known to the coordinator.
  static void Register();

private:
  bool initialising_ = false;
};
