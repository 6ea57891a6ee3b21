#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/paths.h"
#include "engine/sprite.h"
#include "lobby/avatar_controller.h"
#include "lobby/profile_picture_controller.h"
#include "lobby/profile_picture_selector.h"
#include "services/web/file_cache.h"
#include "services/web/sign_in_test_fixture.h"

// A social service with a picture: its own is answered when the test delivers it, any other
// player's at once.
class PictureLoginService : public StandInLoginService {
public:
  PictureLoginService(Provider provider, std::string data) : StandInLoginService(provider), pictureData(std::move(data)) {}
  std::optional<std::string> GetProfilePictureData() const override {
    return userData() ? std::optional<std::string>(pictureData) : std::nullopt;
  }
  void RequestProfilePicture(PictureCallback callback) override { pending.push_back(std::move(callback)); }
  void GetPicture(const std::string& data, PictureCallback callback) override {
    asked.push_back(data);
    callback(texture);
  }
  void Deliver() {
    for (auto& callback : std::exchange(pending, {})) callback(texture);
  }
  void SignIn(bool hasPhoto) {
    SocialLoginServiceUserData data;
    data.UserID = pictureData;
    data.HasPhoto = hasPhoto;
    setUserData(std::make_shared<SocialLoginServiceUserData>(data));
  }

  std::string pictureData;
  std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(engine::Texture{"social", 1, 1, {9, 9, 9, 255}});
  std::vector<PictureCallback> pending;
  std::vector<std::string> asked;
};

// The picture controller over the sign-in coordinator, started offline for a stored player, the
// picture downloads recorded and answered at once, the file cache in a folder of its own.
class ProfilePictureTest : public SignInTest {
protected:
  static constexpr const char* kGooglePicture = "https://pictures.example/ann.png";
  static constexpr const char* kFacebookId = "4242";

  void SetUp() override {
    SignInTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("profile_picture_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    engine::Paths::SetRootForTests(root);
    ProfilePictureController::ResetForTests();
    AvatarController::ResetForTests();
    SocialLoginService::RegisterProvider(Provider::Google,
                                         [] { return std::make_unique<PictureLoginService>(Provider::Google, kGooglePicture); });
    SocialLoginService::RegisterProvider(Provider::Facebook,
                                         [] { return std::make_unique<PictureLoginService>(Provider::Facebook, kFacebookId); });
    NetworkRequest::SetTextureDownloader([this](const std::string& url, NetworkRequest::TextureCallback callback) {
      downloads.push_back(url);
      callback(std::make_shared<engine::Texture>(engine::Texture{"download", 1, 1, {1, 2, 3, 255}}));
    });
    DialogSystem::RegisterDefaultTemplate<ProfilePictureSelector>();
  }

  void TearDown() override {
    FileCache::WaitUntilIdle();
    SignInTest::TearDown();
    ProfilePictureController::ResetForTests();
    AvatarController::ResetForTests();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root);
  }

  // A stored player, with an account picture when avatarPath is set.
  void SeedPlayer(const std::string& avatarPath = {}) {
    SeedSignedIn(77, 4000, 10, "tok-1");
    UserData record = FederatedUserSystem::GetUser();
    record.avatarURL = avatarPath;
    Persistence::SetUserDetails(record);
  }

  // The coordinator (offline, so nothing goes to the web service) and the controllers, until
  // the picture controller has initialised and the cache has answered.
  void StartApp(std::vector<Provider> providers = {Provider::Google, Provider::Facebook}) {
    online = false;
    Start(std::move(providers));
    engine::SceneObject& object = engine::CreateObject("Pictures");
    auto& avatars = object.AddComponent<AvatarController>();
    for (const AvatarData& avatar : catalogue) avatars.OnAvatarDataLoaded(avatar);
    object.AddComponent<ProfilePictureController>();
    ASSERT_TRUE(SettleSetUp());
    SettleCache();
  }

  void SettleCache() {
    for (int i = 0; i < 20; ++i) {
      FileCache::WaitUntilIdle();
      Step();
    }
  }

  static PictureLoginService& Service(Provider provider) {
    return *dynamic_cast<PictureLoginService*>(FederatedUserSystem::GetLoginService(provider));
  }

  static bool SelectorPushed() {
    for (const auto& loading : DialogSystem::LoadingDialogs())
      if (loading.Type == typeid(ProfilePictureSelector)) return true;
    return DialogSystem::Find<ProfilePictureSelector>() != nullptr;
  }

  std::string AccountAddress(const std::string& path) const { return service.BaseUrl() + path; }

  std::filesystem::path root;
  std::vector<std::string> downloads;
  // The avatar catalogue loaded as the controller is made.
  std::vector<AvatarData> catalogue;
};
