#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine.h"
#include "platform/facebook_kit.h"
#include "services/web/social_login_service.h"

class FacebookUserData : public SocialLoginServiceUserData {
public:
  struct FacebookPictureData {
    bool is_silhouette = false;
    std::string url;
  };

  std::optional<FacebookPictureData> PictureData;

  // Limited when the access token is blank: the player signed in with limited tracking.
  platform::FacebookLoginTracking TrackingType() const;

  void WriteJson(nlohmann::json& json) const override;
  void ReadJson(const nlohmann::json& json) override;
};

// Signing in with the social network, the player's profile, and the friends who play with their
// pictures. Main thread only; every routine ends, whatever the kit answers.
class FacebookLogin : public TypedSocialLoginService<FacebookUserData> {
public:
  static constexpr const char* EmailKey = "facebook_email";
  static constexpr const char* PermissionDeniedUserFriendsKey = "facebook_permission_denied_user_friends";
  static constexpr const char* GameFriendCountKey = "facebook_game_friend_count";
  static constexpr const char* ProfilePictureKey = "fb_profile_pic_1";
  static constexpr const char* InviteMessage = "Come play this great game!";
  static constexpr const char* GiftMessage = "A gift for you! Come play this great game with me!";
  // How many friends a request went to; 0 when the player sent nothing.
  using RequestSentCallback = std::function<void(std::size_t friends)>;

  // Makes this class the service of Provider::Facebook.
  static void Register();

  Provider ProviderType() const override { return Provider::Facebook; }
  bool IsSupported() const override { return true; }
  std::string UserDataKey() const override { return "facebook"; }
  // The access token, else the authentication token; empty without user data.
  std::string Token() const override;
  engine::Routine Initialise() override;
  engine::Routine ReValidateLogInInternal() override;
  engine::Routine LogInInternal() override;
  void LogOut() override;
  void AddRequestFields(SingleSignOnRequest& request) const override;
  void RequestProfilePicture(PictureCallback callback) override;
  std::optional<std::string> GetProfilePictureData() const override;
  void GetPicture(const std::string& pictureData, PictureCallback callback) override;

  virtual engine::Routine OnLoginRequestComplete(platform::FacebookLoginResult result);
  virtual engine::Routine FetchUserDetails();
  virtual void GetGameFriends();
  virtual void ProcessFriendPhotoLinks(const std::vector<nlohmann::json>& friends);
  virtual int GetGameFriendCount() const;
  // Invites friends the player picks in the kit's chooser.
  virtual void SendAppInvites(RequestSentCallback sent = {});
  // Sends the gift request to the friends with these Facebook ids.
  void SendGifts(const std::vector<std::string>& friendIds, RequestSentCallback sent);

  // Only while Facebook user data is held.
  platform::FacebookLoginTracking TrackingType() const;
  const std::vector<nlohmann::json>& GetPlayingFriends() const { return Friends; }
  // An empty id does nothing; a picture already fetched (or known to be missing) answers at once.
  void GetFriendImage(const std::string& friendId, PictureCallback callback = {});
  // The file cache's fetch of a friend's picture. Calls back once: the picture, or none with
  // failed set when the request failed or brought no picture (not remembered, so asked again later).
  void LoadFriendImgFromID(const std::string& userId,
                           std::function<void(std::shared_ptr<engine::Texture>, bool failed)> callback);
  // The kit's focus handler: the game stands still while the kit's screen has the focus.
  static void OnShowIntent(bool appFocused);

  std::vector<nlohmann::json> Friends;
  std::map<std::string, std::shared_ptr<engine::Texture>> FriendImages;
  bool initialisationCompleted = false;
  std::optional<platform::FacebookProfileResult> lastProfileResult;

private:
  void HandleGraphProfile(const platform::FacebookGraphResult& result);
  void HandleProfile(const platform::FacebookProfileResult& result);
  void GetGameFriendsCallback(const platform::FacebookGraphResult& result);
  void CacheFriends(std::vector<nlohmann::json> friends);
  // The kit's authentication token while it still holds and has not outlived it.
  std::optional<platform::FacebookAuthenticationToken> LiveAuthenticationToken() const;
  std::shared_ptr<FacebookUserData> HeldOrNew() const;
  static std::string GetDataValueForKey(const nlohmann::json& entry, const std::string& key);

  bool fetchCompleted_ = false;
  // Lets kit callbacks that come after this service is gone do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
