#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sprite.h"
#include "platform/secure_store.h"
#include "platform/social_network_sdk.h"

namespace platform {

// Times are whole seconds since 1970-01-01 UTC.
struct FacebookAccessToken {
  std::string TokenString;
  std::string UserId;
  std::vector<std::string> Permissions;
  std::int64_t ExpirationTime = 0;

  bool HasPermission(const std::string& permission) const;
};

// What a limited sign-in gives instead of an access token.
struct FacebookAuthenticationToken {
  std::string TokenString;
  std::string Nonce;
  std::int64_t ExpirationTime = 0;
};

struct FacebookLoginResult {
  bool Cancelled = false;
  std::string Error;
  std::optional<FacebookAccessToken> AccessToken;
  std::optional<FacebookAuthenticationToken> AuthenticationToken;
};

struct FacebookProfile {
  std::string UserId;
  std::string Email;
  std::string FirstName;
  std::string LastName;
  std::string ImageUrl;
  std::vector<std::string> FriendIds;
};

struct FacebookProfileResult {
  std::string Error;
  std::optional<FacebookProfile> Profile;
};

// A graph request's answer: JSON text, or a picture for a picture request.
struct FacebookGraphResult {
  bool Cancelled = false;
  std::string Error;
  std::string RawResult;
  std::shared_ptr<engine::Texture> Texture;

  // The raw result parsed; a discarded value when it is not JSON.
  nlohmann::json ResultDictionary() const;
};

struct FacebookAppRequestResult {
  bool Cancelled = false;
  std::string Error;
  // Absent when the player sent nothing.
  std::optional<std::vector<std::string>> To;
};

enum class FacebookLoginTracking { Enabled, Limited };

// The social network's sign-in and social-graph kit, beside its initialisation and app events
// (SocialNetworkSdk; the installed kit is both). Callbacks come on the main thread, in a later
// frame. Graph requests are signed by the kit with its current access token: a path never
// carries a token.
class FacebookKit {
public:
  using InitCallback = SocialNetworkSdk::InitCallback;
  using HideCallback = SocialNetworkSdk::HideCallback;
  using LoginCallback = std::function<void(const FacebookLoginResult&)>;
  using ProfileCallback = std::function<void(const FacebookProfileResult&)>;
  using GraphCallback = std::function<void(const FacebookGraphResult&)>;
  using AppRequestCallback = std::function<void(const FacebookAppRequestResult&)>;

  // The name errors of the current-profile request start with.
  static constexpr const char* CurrentProfileRequestName = "CurrentProfile";

  virtual ~FacebookKit() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(InitCallback onInitComplete, HideCallback onHide) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
  virtual std::string GraphApiVersion() const = 0;
  virtual void SetGraphApiVersion(const std::string& version) = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) = 0;
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  virtual std::optional<FacebookAuthenticationToken> CurrentAuthenticationToken() const = 0;
  virtual void CurrentProfile(ProfileCallback callback) = 0;
  virtual void GraphGet(const std::string& path, GraphCallback callback) = 0;
  // A request with the message to the friends of `to`; with no one named the player picks the
  // friends in the kit's own chooser.
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& to,
                          AppRequestCallback callback) = 0;
  virtual void LogOut() = 0;

  // The installed social network library seen as this kit; throws std::logic_error when the
  // installed library is not one.
  static FacebookKit& Current();
};

// The desktop kit: a test account from local data, sessions kept in a secure store across runs
// (as the phone kit keeps its own), and each sign-in ending as scripted (success by default).
class DesktopFacebookKit : public SocialNetworkSdkStandIn, public FacebookKit {
public:
  enum class Outcome { Success, Limited, Cancel, Error, Expired };

  struct Friend {
    std::string Id;
    std::string FirstName;
    std::string LastName;
  };
  // The account a sign-in lands on.
  struct Account {
    std::string UserId = "1000001";
    std::string Email = "ann.baker@example.com";
    std::string FirstName = "Ann";
    std::string LastName = "Baker";
    std::string PictureUrl = "https://graph.example/1000001/picture.png";
    bool PictureIsSilhouette = true;
    std::vector<Friend> Friends{{"1000002", "Cal", "Dunn"}, {"1000003", "Eve", "Fox"}};
    std::vector<std::string> GrantedPermissions{"public_profile", "email", "user_friends"};
  };

  // session: where the signed-in session lives; none keeps it for the process only.
  using InitCallback = FacebookKit::InitCallback;
  using HideCallback = FacebookKit::HideCallback;

  explicit DesktopFacebookKit(std::shared_ptr<SecureStore> session = nullptr);

  static std::optional<Outcome> ParseOutcome(const std::string& word);
  // Makes this kit the installed social network library with its session in sessionStore, and
  // lets scripts choose the next sign-in's outcome ("signin facebook OUTCOME").
  static void Install(std::shared_ptr<SecureStore> sessionStore);
  // The account gets a picture of its own, served by the test web service ("signin facebook photo").
  bool GivePhoto(std::string& error);

  bool IsInitialized() const override { return SocialNetworkSdkStandIn::IsInitialized(); }
  void Init(InitCallback onInitComplete, HideCallback onHide) override;
  bool IsLoggedIn() const override;
  void ActivateApp() override { ++activations; }
  std::string GraphApiVersion() const override { return graphApiVersion; }
  void SetGraphApiVersion(const std::string& version) override { graphApiVersion = version; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return accessToken_; }
  std::optional<FacebookAuthenticationToken> CurrentAuthenticationToken() const override { return authToken_; }
  void CurrentProfile(ProfileCallback callback) override;
  void GraphGet(const std::string& path, GraphCallback callback) override;
  // The desktop chooser picks every friend of the account.
  void AppRequest(const std::string& message, const std::vector<std::string>& to, AppRequestCallback callback) override;
  void LogOut() override;

  // Tests: how the next sign-in ends, the account, and answers that replace the account's.
  Outcome nextOutcome = Outcome::Success;
  Account account;
  // When set and it answers, replaces the answer of a graph request.
  std::function<std::optional<FacebookGraphResult>(const std::string& path)> graphAnswer;
  std::optional<FacebookProfileResult> profileAnswer;
  // Seconds a limited sign-in's authentication token lasts.
  std::int64_t authenticationTokenSeconds = 3600;
  std::string graphApiVersion = "v13.2";

  // What was asked, for tests.
  std::vector<std::vector<std::string>> logInPermissions;
  std::vector<std::string> graphPaths;
  std::vector<std::string> appRequestMessages;
  // Who each request was addressed to (empty: the chooser's pick).
  std::vector<std::vector<std::string>> appRequestRecipients;
  int activations = 0;
  int logOuts = 0;

  // The tokens each outcome hands out.
  static constexpr const char* AccessTokenText = "desktop-facebook-access-token";
  static constexpr const char* ExpiredAccessTokenText = "desktop-facebook-expired-token";
  static constexpr const char* AuthenticationTokenText = "desktop-facebook-authentication-token";

private:
  FacebookLoginResult SignIn();
  FacebookGraphResult AnswerGraph(const std::string& path) const;
  nlohmann::json ProfileJson() const;
  nlohmann::json FriendsJson() const;
  void LoadSession();
  void SaveSession();

  std::shared_ptr<SecureStore> session_;
  std::optional<FacebookAccessToken> accessToken_;
  std::optional<FacebookAuthenticationToken> authToken_;
  int signIns_ = 0;
};

}  // namespace platform
