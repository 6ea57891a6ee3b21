/*
 * Turns the Facebook kit's callbacks into routines that fill one FacebookUserData record, which
 * then supplies tokens, single sign-on fields and pictures. Initialise brings the stored record
 * into line with the kit's live tokens; LogInInternal starts a new record, fetches the profile
 * into it and then asks for friends. A record with a blank Token is a limited sign-in that rests
 * on Auth and AuthNonce, and many branches turn on that difference. Kit callbacks that use the
 * service first check a weak handle to alive_, since an answer may come after the service is gone.
 */
#include "services/web/facebook_login.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>

#include "engine/clock.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/gameserver/nakama_client.h"
#include "services/telemetry/velkrin.h"
#include "services/web/api_requests.h"
#include "services/web/file_cache.h"
#include "services/web/persistence.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

using engine::StoredSettings;

namespace {

constexpr std::int64_t kOneYearSeconds = 365LL * 24 * 3600;
constexpr const char* kFriendFields = "id,first_name,name,last_name,picture.width(128).height(128)";
constexpr const char* kProfileRequest = "me?fields=name,email,first_name,last_name,picture.type(large)";

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// Expiry times are held as int: a negative value becomes 0 and one above 2147483647 becomes
// 2147483647, instead of wrapping.
int ClampToInt(std::int64_t seconds) {
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

bool IsBlank(const std::string& text) {
  // Empty text counts as blank, because all_of is true for an empty range. The unsigned char
  // parameter matters, as isspace is undefined for negative values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string TextOr(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  // A missing key or a value that is not a string gives empty text, so an odd reply leaves a field
  // empty and does not throw.
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The account's e-mail is one of its secrets, kept with its tokens; one an earlier run left in the
// settings moves there.
std::string StoredEmail() {
  SecureStorage& secrets = Persistence::Secrets();
  if (StoredSettings::HasKey(FacebookLogin::EmailKey)) {
    // Written and flushed before the settings copy is deleted, so stopping between these steps
    // does not lose the address.
    secrets.Set(FacebookLogin::EmailKey, StoredSettings::GetString(FacebookLogin::EmailKey));
    secrets.Flush();
    StoredSettings::DeleteKey(FacebookLogin::EmailKey);
  }
  return secrets.Get(FacebookLogin::EmailKey).value_or("");
}

void StoreEmail(const std::string& email) {
  SecureStorage& secrets = Persistence::Secrets();
  secrets.Set(FacebookLogin::EmailKey, email);
  secrets.Flush();
}

}  // namespace

// ---- user data

platform::FacebookLoginTracking FacebookUserData::TrackingType() const {
  return IsBlank(Token) ? platform::FacebookLoginTracking::Limited : platform::FacebookLoginTracking::Enabled;
}

// A record without a picture is written with a null entry, which ReadJson treats like a missing
// one.
void FacebookUserData::WriteJson(nlohmann::json& json) const {
  SocialLoginServiceUserData::WriteJson(json);
  json["PictureData"] =
      PictureData ? nlohmann::json{{"is_silhouette", PictureData->is_silhouette}, {"url", PictureData->url}} : nullptr;
}

void FacebookUserData::ReadJson(const nlohmann::json& json) {
  SocialLoginServiceUserData::ReadJson(json);
  const auto found = json.find("PictureData");
  // Returns with PictureData as it was, so a record read into a new object has no picture.
  if (found == json.end() || found->is_null()) return;
  FacebookPictureData picture;
  picture.is_silhouette = found->value("is_silhouette", false);
  picture.url = found->value("url", std::string());
  PictureData = picture;
}

// ---- the service

void FacebookLogin::Register() {
  SocialLoginService::RegisterProvider(Provider::Facebook, [] { return std::make_unique<FacebookLogin>(); });
}

// Falls back to the authentication token, so a limited sign-in also yields a token; empty when
// there is no user data.
std::string FacebookLogin::Token() const {
  const auto data = userData();
  if (!data) return {};
  return data->Token.empty() ? data->Auth : data->Token;
}

// Lets the profile handlers add to the record of the running sign-in, or begin one if it has been
// cleared meanwhile.
std::shared_ptr<FacebookUserData> FacebookLogin::HeldOrNew() const {
  if (auto held = UserData()) return held;
  return std::make_shared<FacebookUserData>();
}

std::optional<platform::FacebookAuthenticationToken> FacebookLogin::LiveAuthenticationToken() const {
  auto token = platform::FacebookKit::Current().CurrentAuthenticationToken();
  // An empty or expired token counts as none. The moment of expiry is already too late: with an
  // ExpirationTime of 1000, a token is live at 999 and gone at 1000.
  if (!token || token->TokenString.empty() || NowSeconds() >= token->ExpirationTime) return std::nullopt;
  return token;
}

engine::Routine FacebookLogin::Initialise() {
  engine::Routine loaded = TypedSocialLoginService<FacebookUserData>::Initialise();
  // The base class's loading has to finish first, because the steps below compare the loaded
  // record with the kit.
  co_await loaded;
  platform::FacebookKit& kit = platform::FacebookKit::Current();
  if (kit.GraphApiVersion() == "v13.2") kit.SetGraphApiVersion("v13.0");
  if (kit.IsInitialized()) {
    // Set up already (by an earlier service): re-validation must not wait for a completion
    // that will never come again.
    initialisationCompleted = true;
  } else {
    // The callback may outlive this service; it captures this, so it tests the weak handle before
    // touching a member.
    const std::weak_ptr<int> alive = alive_;
    kit.Init(
        [this, alive] {
          if (!alive.lock()) return;
          platform::FacebookKit::Current().ActivateApp();
          initialisationCompleted = true;
        },
        OnShowIntent);
    // Waits for the kit's completion and then one second more before its login state and tokens
    // are read below.
    engine::Until completed([this] { return initialisationCompleted; });
    co_await completed;
    engine::RealSeconds settle(1.0);
    co_await settle;
  }

  // Picks out a stored limited sign-in: no access token, but an expiry.
  if (const auto held = UserData(); held && IsBlank(held->Token) && held->AuthExpiry) {
    // A limited sign-in lasts while the kit still holds its authentication token, and no longer
    // than that token.
    const auto live = LiveAuthenticationToken();
    // Kept only if the kit holds the very same token and the record's own expiry lies ahead; the
    // return skips the steps for full sign-ins. If it is dropped, the code below may build a new
    // record from the kit's live token.
    if (live && live->TokenString == held->Auth && NowSeconds() < *held->AuthExpiry) co_return;
    setUserData(nullptr);
  }
  // The kit has the last word: once it reports signed out, the stored record goes too.
  if (!kit.IsLoggedIn()) setUserData(nullptr);
  const auto accessToken = kit.CurrentAccessToken();
  const auto authToken = LiveAuthenticationToken();
  // The kit is signed in but no record is left, so one is rebuilt from its tokens. No profile is
  // fetched here, which is why the e-mail comes from the secret store.
  if (!userData() && kit.IsLoggedIn() && (accessToken || authToken)) {
    auto fresh = std::make_shared<FacebookUserData>();
    fresh->Email = StoredEmail();
    if (authToken) {
      // Bound to the kit's token like any limited sign-in, so it ends with it.
      fresh->Auth = authToken->TokenString;
      fresh->AuthNonce = authToken->Nonce;
      fresh->AuthExpiry = ClampToInt(authToken->ExpirationTime);
    }
    setUserData(fresh);
  }
  // Replaces the loaded access token with the kit's current one. It also turns a record just
  // rebuilt from an authentication token into a full sign-in when both tokens exist.
  if (const auto held = UserData(); held && accessToken && kit.IsLoggedIn()) held->Token = accessToken->TokenString;
}

engine::Routine FacebookLogin::ReValidateLogInInternal() {
  // Initialise sets this flag on both of its paths, so the wait ends at once if the kit was ready
  // before.
  engine::Until ready([this] { return initialisationCompleted; });
  co_await ready;
  GetGameFriends();
}

engine::Routine FacebookLogin::LogInInternal() {
  // Shared with the callback, so an answer that comes after this routine has ended still has
  // somewhere to go.
  auto answer = std::make_shared<std::optional<platform::FacebookLoginResult>>();
  platform::FacebookKit::Current().LogInWithReadPermissions(
      {"public_profile", "email"}, [answer](const platform::FacebookLoginResult& result) { *answer = result; });
  engine::Until answered([answer] { return answer->has_value(); });
  co_await answered;
  // An error is logged but does not end the routine; the next step goes by the kit's login state
  // instead.
  if (!(*answer)->Error.empty()) LogManager::LogError("FB Login: " + (*answer)->Error);
  engine::Routine completed = OnLoginRequestComplete(**answer);
  co_await completed;
}

// Takes the result by value: the routine suspends, and its own copy stays valid across that.
engine::Routine FacebookLogin::OnLoginRequestComplete(platform::FacebookLoginResult result) {
  // After a cancelled or failed sign-in that leaves the kit signed out, the user data stays as it
  // was.
  if (!platform::FacebookKit::Current().IsLoggedIn()) co_return;
  // Set before it is filled, so the profile handlers, which look up the held record, complete this
  // one and do not start another.
  setUserData(std::make_shared<FacebookUserData>());
  const auto data = UserData();
  const std::int64_t now = NowSeconds();
  if (result.AccessToken) {
    data->UserID = result.AccessToken->UserId;
    data->Token = result.AccessToken->TokenString;
  }
  if (result.AuthenticationToken) {
    data->Auth = result.AuthenticationToken->TokenString;
    data->AuthNonce = result.AuthenticationToken->Nonce;
  }
  // A limited sign-in ends with its authentication token; anything else is kept a year.
  data->AuthExpiry = ClampToInt(result.AuthenticationToken ? std::min(result.AuthenticationToken->ExpirationTime,
                                                                      now + kOneYearSeconds)
                                                           : now + kOneYearSeconds);
  // The friends request checks whether this key exists, not its value, so writing it turns that
  // request off.
  if (result.AccessToken && !result.AccessToken->HasPermission("user_friends"))
    StoredSettings::SetInt(PermissionDeniedUserFriendsKey, 1);
  engine::Routine fetched = FetchUserDetails();
  co_await fetched;
}

engine::Routine FacebookLogin::FetchUserDetails() {
  // Cleared before the request goes out. The kit may answer at once, and clearing the flag
  // afterwards would wipe that answer and leave the wait below without an end.
  fetchCompleted_ = false;
  platform::FacebookKit& kit = platform::FacebookKit::Current();
  const std::weak_ptr<int> alive = alive_;
  // With an access token the profile comes from a graph request; a limited sign-in has none and
  // uses the profile the kit holds.
  if (kit.CurrentAccessToken()) {
    kit.GraphGet(kProfileRequest, [this, alive](const platform::FacebookGraphResult& result) {
      if (alive.lock()) HandleGraphProfile(result);
    });
  } else {
    kit.CurrentProfile([this, alive](const platform::FacebookProfileResult& result) {
      if (alive.lock()) HandleProfile(result);
    });
  }
  engine::Until completed([this] { return fetchCompleted_; });
  co_await completed;
  StoredSettings::Save();
  // Comes last because, for a limited sign-in, the friend count is taken from the profile result
  // that HandleProfile has just kept.
  GetGameFriends();
}

// Every answer ends the fetch: a cancelled, failed or unreadable one keeps the user data as far
// as it was filled, so the sign-in never waits for good.
void FacebookLogin::HandleGraphProfile(const platform::FacebookGraphResult& result) {
  fetchCompleted_ = true;
  if (result.Cancelled || !result.Error.empty()) return;
  nlohmann::json json;
  try {
    json = engine::JsonText::Parse(result.RawResult);
  } catch (const nlohmann::json::parse_error& error) {
    LogManager::LogError(std::string("Error deserializing JSON in facebook user details response.\nError: ") +
                         error.what());
    return;
  }
  if (!json.is_object()) return;
  // The values are gathered into locals first, so the record changes only after the reply has been
  // read.
  const std::string email = TextOr(json, "email");
  std::optional<FacebookUserData::FacebookPictureData> picture;
  // The picture sits two levels down, as in {"picture": {"data": {"is_silhouette": false, "url":
  // "..."}}}. If a level is missing or has another type there is no picture, but the names are
  // still taken.
  if (const auto found = json.find("picture"); found != json.end() && found->is_object()) {
    if (const auto data = found->find("data"); data != found->end() && data->is_object()) {
      FacebookUserData::FacebookPictureData made;
      if (const auto silhouette = data->find("is_silhouette"); silhouette != data->end() && silhouette->is_boolean())
        made.is_silhouette = silhouette->get<bool>();
      made.url = TextOr(*data, "url");
      picture = made;
    }
  }
  // A reply without an e-mail leaves the stored address alone, although the record's own field
  // becomes empty.
  if (!IsBlank(email)) StoreEmail(email);
  auto data = HeldOrNew();
  data->GivenName = TextOr(json, "first_name");
  data->FamilyName = TextOr(json, "last_name");
  data->Email = email;
  data->PictureData = picture;
  data->HasPhoto = picture && !picture->is_silhouette;
  setUserData(data);
}

void FacebookLogin::HandleProfile(const platform::FacebookProfileResult& result) {
  fetchCompleted_ = true;
  // On an error or a missing profile the record keeps what the sign-in gave it; the fetch still
  // counts as ended.
  if (!result.Error.empty() || !result.Profile) {
    LogManager::LogError(std::string(platform::FacebookKit::CurrentProfileRequestName) + ": " +
                         (result.Error.empty() ? "no profile" : result.Error));
    return;
  }
  const platform::FacebookProfile& profile = *result.Profile;
  if (!IsBlank(profile.Email)) StoreEmail(profile.Email);
  auto data = HeldOrNew();
  data->Email = profile.Email;
  data->GivenName = profile.FirstName;
  data->FamilyName = profile.LastName;
  // A limited sign-in has no access token to take the id from, so the profile supplies it.
  data->UserID = profile.UserId;
  // This profile carries no silhouette mark, so whether there is a photo is judged by the address
  // alone.
  data->PictureData = FacebookUserData::FacebookPictureData{false, profile.ImageUrl};
  data->HasPhoto = !IsBlank(profile.ImageUrl);
  setUserData(data);
  lastProfileResult = result;
}

// ---- friends

void FacebookLogin::GetGameFriends() {
  platform::FacebookKit& kit = platform::FacebookKit::Current();
  if (const auto accessToken = kit.CurrentAccessToken()) {
    // A refusal noted at sign-in, or a token without the permission, ends this here; the cached
    // friends and the stored count stay.
    if (StoredSettings::HasKey(PermissionDeniedUserFriendsKey)) return;
    if (!accessToken->HasPermission("user_friends")) return;
    // The kit signs the request with the token; the path carries none.
    const std::weak_ptr<int> alive = alive_;
    kit.GraphGet(std::string("/me/friends?fields=") + kFriendFields + "&limit=100",
                 [this, alive](const platform::FacebookGraphResult& result) {
                   if (alive.lock()) GetGameFriendsCallback(result);
                 });
    return;
  }
  // From here on there is no access token, and the friends known are those in the last fetched
  // profile.
  if (!lastProfileResult) return;
  // An empty list of ids leaves the stored count unchanged and reports nothing.
  if (lastProfileResult->Profile && !lastProfileResult->Profile->FriendIds.empty()) {
    const int count = static_cast<int>(lastProfileResult->Profile->FriendIds.size());
    StoredSettings::SetInt(GameFriendCountKey, count);
    StoredSettings::Save();
    Velkrin::LogFriendCountUpdate(count);
  }
  // The profile gives ids without names or pictures, so there are no entries to show and the
  // cached list is emptied.
  CacheFriends({});
}

void FacebookLogin::GetGameFriendsCallback(const platform::FacebookGraphResult& result) {
  // A failed or misshapen answer returns before anything is written, so the earlier list and count
  // survive.
  if (!result.Error.empty()) {
    LogManager::LogError(result.Error);
    return;
  }
  LogManager::Log("GetGameFriendsCallback Success");
  const nlohmann::json parsed = result.ResultDictionary();
  if (!parsed.is_object()) return;
  const auto data = parsed.find("data");
  if (data == parsed.end() || !data->is_array()) return;
  const int count = static_cast<int>(data->size());
  // Unlike the limited path, an empty list is stored here as a count of 0.
  StoredSettings::SetInt(GameFriendCountKey, count);
  // Cached before the pictures are requested, as the next call walks the cached list.
  CacheFriends(std::vector<nlohmann::json>(data->begin(), data->end()));
  ProcessFriendPhotoLinks(Friends);
  Velkrin::LogFriendCountUpdate(count);
}

// Both paths end with Friends holding just the new entries; earlier ones are not merged.
void FacebookLogin::CacheFriends(std::vector<nlohmann::json> friends) {
  if (Friends.empty()) {
    Friends = std::move(friends);
    return;
  }
  Friends.clear();
  Friends.insert(Friends.end(), std::make_move_iterator(friends.begin()), std::make_move_iterator(friends.end()));
}

void FacebookLogin::ProcessFriendPhotoLinks(const std::vector<nlohmann::json>& friends) {
  // A copy: a picture answered at once may not change the list being walked.
  const std::vector<nlohmann::json> entries = friends;
  for (const nlohmann::json& entry : entries) GetFriendImage(GetDataValueForKey(entry, "id"));
}

// Strings come back without quotes and other values as their JSON text, so an id of 42 and one of
// "42" both give 42. Missing or null gives empty text, which GetFriendImage ignores.
std::string FacebookLogin::GetDataValueForKey(const nlohmann::json& entry, const std::string& key) {
  if (!entry.is_object()) return {};
  const auto found = entry.find(key);
  if (found == entry.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

int FacebookLogin::GetGameFriendCount() const { return StoredSettings::GetInt(GameFriendCountKey, 0); }

namespace {

// The kit's answer as the number of friends it went to.
platform::FacebookKit::AppRequestCallback CountSent(const char* what, FacebookLogin::RequestSentCallback sent) {
  // The label is kept as a bare pointer, so callers must pass text that outlives the request, as a
  // literal does.
  return [what, sent = std::move(sent)](const platform::FacebookAppRequestResult& result) {
    if (!result.To) LogManager::Log(std::string(what) + " Canceled");
    // A cancelled request reports 0, so the caller hears back in both cases.
    if (sent) sent(result.To ? result.To->size() : 0);
  };
}

}  // namespace

void FacebookLogin::SendAppInvites(RequestSentCallback sent) {
  platform::FacebookKit::Current().AppRequest(InviteMessage, {}, CountSent("SendAppInvites", std::move(sent)));
}

void FacebookLogin::SendGifts(const std::vector<std::string>& friendIds, RequestSentCallback sent) {
  // No recipients is the form SendAppInvites uses, so an empty gift list must not reach the kit.
  // The callback is not called in this case.
  if (friendIds.empty()) return;
  platform::FacebookKit::Current().AppRequest(GiftMessage, friendIds, CountSent("SendGifts", std::move(sent)));
}

platform::FacebookLoginTracking FacebookLogin::TrackingType() const {
  const auto data = UserData();
  // No user data is reported as Limited, the same as a record without an access token.
  return data ? data->TrackingType() : platform::FacebookLoginTracking::Limited;
}

// ---- pictures

void FacebookLogin::GetFriendImage(const std::string& friendId, PictureCallback callback) {
  if (friendId.empty()) return;
  // A known entry may be null, meaning the friend has no picture; it is answered from memory as
  // well.
  if (const auto known = FriendImages.find(friendId); known != FriendImages.end()) {
    if (callback) callback(known->second);
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  // Shared by the two callbacks below to tell a failed request from a friend without a picture.
  // After a failure nothing is remembered and the caller's callback is not run, so a later call
  // can try again. For the id "0" the result is null without failure, so null is remembered and
  // the next call answers at once.
  const auto failed = std::make_shared<bool>(false);
  FileCache::GetTexture(
      "fb_" + friendId + ".png",
      [this, alive, friendId, failed](FileCache::TextureCallback receiver) {
        // The receiver gets an answer even when the service is gone, so the cache is not left
        // waiting for one.
        if (!alive.lock()) return receiver(nullptr);
        LoadFriendImgFromID(friendId, [receiver = std::move(receiver), failed](std::shared_ptr<engine::Texture> texture,
                                                                              bool requestFailed) {
          *failed = requestFailed;
          receiver(std::move(texture));
        });
      },
      [this, alive, friendId, callback, failed](std::shared_ptr<engine::Texture> texture) {
        if (!alive.lock() || *failed) return;
        FriendImages[friendId] = texture;
        if (callback) callback(std::move(texture));
      });
}

void FacebookLogin::LoadFriendImgFromID(const std::string& userId,
                                        std::function<void(std::shared_ptr<engine::Texture>, bool failed)> callback) {
  platform::FacebookKit& kit = platform::FacebookKit::Current();
  // Without an access token or a real id no request is made; the answer is null but not marked as
  // failed.
  if (!kit.CurrentAccessToken() || userId == "0") {
    if (callback) callback(nullptr, false);
    return;
  }
  // The id comes from the network: one path segment, whatever it holds.
  kit.GraphGet("/" + EncodePathSegment(userId) + "/picture?width=128&height=128",
               [userId, callback](const platform::FacebookGraphResult& result) {
                 if (!result.Error.empty()) {
                   LogManager::LogError(result.Error + ": for friend " + userId);
                 } else if (!result.Texture) {
                   LogManager::Log("LoadFriendImg: No Texture returned");
                 }
                 // Counts as delivered only with no error and a texture present; a reply lacking a
                 // texture is passed on as a failure.
                 const bool delivered = result.Error.empty() && result.Texture;
                 if (callback) callback(delivered ? result.Texture : nullptr, !delivered);
               });
}

void FacebookLogin::GetPicture(const std::string& pictureData, PictureCallback callback) {
  // The picture data of this service is a user id, as GetProfilePictureData returns it, so the
  // friend picture path and its memory serve here too.
  GetFriendImage(pictureData, std::move(callback));
}

void FacebookLogin::RequestProfilePicture(PictureCallback callback) {
  const auto data = UserData();
  // With no photo of the player's own, the callback gets null straight away and nothing is loaded.
  if (!data || !data->PictureData || data->PictureData->is_silhouette) {
    if (callback) callback(nullptr);
    return;
  }
  FileCache::GetTexture(ProfilePictureKey, data->PictureData->url, std::move(callback));
}

// Needs an access token, so a limited sign-in returns none even while signed in.
std::optional<std::string> FacebookLogin::GetProfilePictureData() const {
  const platform::FacebookKit& kit = platform::FacebookKit::Current();
  const auto accessToken = kit.CurrentAccessToken();
  if (!accessToken || !kit.IsLoggedIn()) return std::nullopt;
  return accessToken->UserId;
}

// ---- the single sign-on and sign-out

void FacebookLogin::AddRequestFields(SingleSignOnRequest& request) const {
  SocialLoginService::AddRequestFields(request);
  const auto data = UserData();
  if (!data) return;
  request.facebookId = data->UserID;
  // Decides which token pair is sent: a limited sign-in gives Auth with its nonce, a full one
  // gives Token with an empty nonce. Sending the nonce beside an access token would mix the two
  // kinds.
  const bool limited = IsBlank(data->Token);
  request.facebookToken = limited ? data->Auth : data->Token;
  request.facebookNonce = limited ? data->AuthNonce : std::string();
  request.email = data->Email;
}

void FacebookLogin::LogOut() {
  SocialLoginService::LogOut();
  // The kit has to be signed out too; otherwise the next Initialise would find its tokens and
  // build a new record from them.
  platform::FacebookKit::Current().LogOut();
}

// Stops scaled time while the kit's window covers the app. On return the scale becomes 1, whatever
// it was before.
void FacebookLogin::OnShowIntent(bool appFocused) { engine::Time::SetTimeScale(appFocused ? 1.0f : 0.0f); }
