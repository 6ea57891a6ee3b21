#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine.h"
#include "engine/sprite.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "engine/json_text.h"

class SingleSignOnRequest;

// What a provider told us about the player. Its tokens never appear in ToString.
class SocialLoginServiceUserData {
public:
  virtual ~SocialLoginServiceUserData() = default;

  std::string Auth;
  std::string AuthNonce;
  std::optional<int> AuthExpiry;
  std::string Token;
  std::string Email;
  std::string GivenName;
  std::string FamilyName;
  std::string UserID;
  bool HasPhoto = false;

  // Subclasses add their own fields after calling the base.
  virtual void WriteJson(nlohmann::json& json) const;
  // Throws nlohmann::json::exception on a field of the wrong type.
  virtual void ReadJson(const nlohmann::json& json);
  std::string SerializeToJson() const;
  // The log form: labelled lines, without Auth and Token.
  std::string ToString() const;
};

// One way of signing in with an outside account. The coordinator owns the services, pumps them
// each frame and decides on userData alone whether a sign-in worked. Main thread only.
class SocialLoginService {
public:
  enum class LogInType { ReValidate = 0, NewLogin = 1 };
  using Provider = FederatedUserSystem::SocialLoginProvider;
  using PictureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  using Factory = std::function<std::unique_ptr<SocialLoginService>()>;

  virtual ~SocialLoginService() = default;

  virtual Provider ProviderType() const = 0;
  virtual bool IsSupported() const = 0;
  // The secure-store key of the user data; distinct for every service.
  virtual std::string UserDataKey() const = 0;
  virtual std::string Token() const = 0;
  virtual std::shared_ptr<SocialLoginServiceUserData> userData() const = 0;
  virtual void setUserData(std::shared_ptr<SocialLoginServiceUserData> data) = 0;
  virtual engine::Routine Initialise() = 0;
  virtual void OnUpdate() {}
  virtual engine::Routine ReValidateLogInInternal() = 0;
  virtual engine::Routine LogInInternal() = 0;
  virtual void LogOut() { setUserData(nullptr); }
  virtual void AddRequestFields(SingleSignOnRequest& request) const;
  virtual void RequestProfilePicture(PictureCallback callback);
  virtual std::optional<std::string> GetProfilePictureData() const { return std::nullopt; }
  virtual void GetPicture(const std::string& pictureData, PictureCallback callback);

  bool IsLoggedIn() const { return userData() != nullptr; }
  bool HasPictureData() const;
  std::optional<std::string> GetEmail() const;
  std::optional<std::string> GetDisplayName() const;
  // Runs the provider's sign-in (NewLogin) or re-check of a remembered one (ReValidate).
  engine::Routine LogIn(LogInType type);

  // The service of a provider; throws std::out_of_range ("provider") for one without a class.
  static std::unique_ptr<SocialLoginService> CreateServiceFor(Provider provider);
  // Each provider's class makes itself known here.
  static void RegisterProvider(Provider provider, Factory factory);
  static void ResetForTests();
};

// Holds the user data as T and keeps it in the secure store under UserDataKey.
template <typename T>
class TypedSocialLoginService : public SocialLoginService {
public:
  std::shared_ptr<SocialLoginServiceUserData> userData() const override { return _userData; }

  void setUserData(std::shared_ptr<SocialLoginServiceUserData> data) override {
    _userData = std::move(data);
    auto& secrets = Persistence::Secrets();
    if (_userData)
      secrets.Set(UserDataKey(), _userData->SerializeToJson());
    else
      secrets.Delete(UserDataKey());
    secrets.Flush();
  }

  // A missing or unreadable stored form leaves the service signed out.
  engine::Routine Initialise() override {
    _userData = Load();
    co_return;
  }

  std::shared_ptr<T> UserData() const { return std::dynamic_pointer_cast<T>(_userData); }

protected:
  std::shared_ptr<SocialLoginServiceUserData> _userData;

private:
  std::shared_ptr<T> Load() const {
    const auto stored = Persistence::Secrets().Get(UserDataKey());
    if (!stored || stored->empty()) return nullptr;
    const auto json = engine::JsonText::TryParse(*stored);
    if (!json.is_object()) return nullptr;
    auto data = std::make_shared<T>();
    try {
      data->ReadJson(json);
    } catch (const nlohmann::json::exception&) {
      return nullptr;
    }
    return data;
  }
};
