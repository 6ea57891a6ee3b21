#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "services/web/profile_picture_data.h"

namespace engine {
struct Texture;
}
class SocialLoginService;
struct AvatarData;

// The player's profile picture from one of four sources (the web account, Facebook, Google, an
// app avatar), and any player's picture from the record the standings carry. One component on
// the start-up object; its state is static (one player per device). Main thread only.
class ProfilePictureController : public engine::Component {
public:
  using PictureType = ProfilePictureType;
  // The active choice, also sent with leaderboard and contest entries.
  using PictureData = ProfilePictureData;

  using Texture = std::shared_ptr<engine::Texture>;
  using PictureCallback = std::function<void(std::shared_ptr<const engine::Texture>)>;
  using PictureSource = std::function<void(const PictureData&, PictureCallback)>;

  static constexpr const char* ActiveProfilePicPlayerPrefsKey = "profile_pic_active";
  static constexpr const char* ProfilePicCachePrefix = "profile_pic";

  void Awake() override;

  static std::shared_ptr<const engine::Texture> CurrentUserPicture();
  static const std::optional<PictureData>& ActiveProfilePicData();
  // Stores the record, or removes the stored key for none.
  static void SetActiveProfilePicData(std::optional<PictureData> data);
  static void SetActivePicture(const PictureData& data);
  static void SetActivePicture(PictureType type, const std::string& data);
  static std::shared_ptr<const engine::Texture> GetProfilePicture(const PictureData& data);
  // Any player's picture; the callback may run frames later, or never when the provider is missing.
  static void GetPictureTexture(const PictureData& data, PictureCallback callback);
  // From a server entry's "avatar_data" or "facebook_id"; none (at once) with neither.
  static void GetTextureFromServerPictureData(const nlohmann::json& entry, PictureCallback callback);
  // A leaderboard row's parts: its avatar record when present, else its Facebook id when not empty.
  static void GetTextureFromServerPictureData(const std::optional<PictureData>& avatar, const std::string& facebookId,
                                              PictureCallback callback);
  static std::optional<PictureData> GetPictureDataFor(const SocialLoginService* service);
  static std::optional<PictureData> GetKWPictureData();
  static PictureType SocialProviderToPictureType(const SocialLoginService* service);
  static PictureType SocialProviderToPictureType(int provider);
  static int PictureTypeToSocialProvider(PictureType type);
  static bool IsDefaultKW(const std::string& address);
  // The address another player's account picture is fetched from, or none when the record's
  // data would reach past the web service's own paths.
  static std::optional<std::string> ServerPictureAddress(const std::string& data);
  static std::string CacheKeyForServerPicture(const std::string& data);
  static void SetCurrentAvatarPic(const AvatarData* avatar);

  static engine::Event<>& OnCurrentUserPictureChange();
  static engine::Event<>& OnAvailablePicturesChanged();

  // Run once both the avatar catalogue and the sign-in are ready.
  void Initialise();
  static void RequestKWPicture();
  static void SetKWPicActive();
  static void SetSocialPicActive(const SocialLoginService* service);
  static void OnProfilePictureReceived(PictureType type, std::shared_ptr<const engine::Texture> texture);

  // Tests replace where other players' pictures come from; none restores the real sources.
  static void SetPictureSource(PictureSource source);
  static void ResetForTests();

private:
  void LoadProfilePictures();
  void MigrateExistingSystem();
  void OnSocialLogin(SocialLoginService* service);
  void OnKWSignIn();
  void OnLogOut();
  static void RequestPicture(SocialLoginService& service, bool openSelectorIfNoneActive);

  engine::Subscription socialLogin_, kwLogin_, logOut_;
};
