/*
 * Plays a social network's sign-in and graph requests from a local test account. Sign-in swaps the
 * current tokens according to the scripted outcome and saves them in the secure store, from which
 * the constructor loads them in a later run. Graph requests need the access token, while the
 * profile request accepts either token. Answers are worked out at the time of the call and only
 * their delivery waits for the main-thread dispatcher, so a later change to the account or tokens
 * does not alter an answer already queued. FacebookKit::Current finds the kit only once it is
 * installed as the social network library.
 */
#include "platform/facebook_kit.h"

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/main_thread_dispatcher.h"
#include "platform/scripted_sign_in.h"
#include "engine/json_text.h"

namespace platform {
namespace {

constexpr const char* kSessionKey = "facebook_session";
constexpr std::int64_t kAccessTokenSeconds = 60LL * 24 * 3600;
constexpr int kPictureSide = 128;

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// The kit answers in a later frame, as the phone kit does.
template <typename Callback, typename Result>
void AnswerLater(Callback callback, Result result) {
  // An empty std::function would throw when called, so nothing is queued for it.
  if (!callback) return;
  engine::MainThreadDispatcher::Instance().Enqueue(
      [callback = std::move(callback), result = std::move(result)] { callback(result); });
}

// A plain picture whose colour comes from the id, so each friend looks different.
std::shared_ptr<engine::Texture> PictureFor(const std::string& id) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "facebook_picture_" + id;
  texture->width = kPictureSide;
  texture->height = kPictureSide;
  const std::size_t hash = std::hash<std::string>{}(id);
  // The three lowest hash bytes give red, green and blue: a hash ending in 0x332211 gives 0x11,
  // 0x22, 0x33. Alpha 255 makes the picture opaque.
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(hash), static_cast<std::uint8_t>(hash >> 8),
                                static_cast<std::uint8_t>(hash >> 16), 255};
  texture->pixels.reserve(static_cast<std::size_t>(kPictureSide) * kPictureSide * 4);
  for (int i = 0; i < kPictureSide * kPictureSide; ++i) texture->pixels.insert(texture->pixels.end(), rgba, rgba + 4);
  return texture;
}

// The keys must stay the ones LoadSession reads: it fills in a default for a missing key, so a
// renamed one would lose its value without an error.
nlohmann::json AccessTokenJson(const FacebookAccessToken& token) {
  return {{"token", token.TokenString},
          {"userId", token.UserId},
          {"permissions", token.Permissions},
          {"expires", token.ExpirationTime}};
}

nlohmann::json AuthTokenJson(const FacebookAuthenticationToken& token) {
  return {{"token", token.TokenString}, {"nonce", token.Nonce}, {"expires", token.ExpirationTime}};
}

}  // namespace

bool FacebookAccessToken::HasPermission(const std::string& permission) const {
  return std::find(Permissions.begin(), Permissions.end(), permission) != Permissions.end();
}

nlohmann::json FacebookGraphResult::ResultDictionary() const {
  return engine::JsonText::TryParse(RawResult);
}

FacebookKit& FacebookKit::Current() {
  // A cross-cast between two unrelated bases: it succeeds only when the installed object derives
  // from both, as DesktopFacebookKit does.
  auto* kit = dynamic_cast<FacebookKit*>(&SocialNetworkSdk::Current());
  if (!kit) throw std::logic_error("the installed social network library has no sign-in kit");
  return *kit;
}

DesktopFacebookKit::DesktopFacebookKit(std::shared_ptr<SecureStore> session) : session_(std::move(session)) {
  LoadSession();
}

std::optional<DesktopFacebookKit::Outcome> DesktopFacebookKit::ParseOutcome(const std::string& word) {
  static const std::map<std::string, Outcome> outcomes{{"success", Outcome::Success},
                                                      {"limited", Outcome::Limited},
                                                      {"cancel", Outcome::Cancel},
                                                      {"error", Outcome::Error},
                                                      {"expired", Outcome::Expired}};
  const auto found = outcomes.find(word);
  if (found == outcomes.end()) return std::nullopt;
  return found->second;
}

bool DesktopFacebookKit::GivePhoto(std::string& error) {
  // The test web service stands in for the network's picture host.
  const char* web = std::getenv("TRESMONTE_WEB_URL");
  if (!web || !*web) {
    error = "signin facebook photo needs the test web service (TRESMONTE_WEB_URL)";
    return false;
  }
  account.PictureIsSilhouette = false;
  // With the default account the part after the base address is /graph/1000001/picture.png. The id
  // is read now, so a later change of account.UserId does not reach the URL.
  account.PictureUrl = std::string(web) + "/graph/" + account.UserId + "/picture.png";
  return true;
}

void DesktopFacebookKit::Install(std::shared_ptr<SecureStore> sessionStore) {
  SocialNetworkSdk::Set(std::make_unique<DesktopFacebookKit>(std::move(sessionStore)));
  ScriptedSignIn::Register("facebook", [](const std::string& word, std::string& error) {
    // Looked up at each command rather than captured, so the command acts on the kit installed at
    // that time and keeps no pointer to a replaced one.
    auto* kit = dynamic_cast<DesktopFacebookKit*>(&SocialNetworkSdk::Current());
    if (word == "photo" && kit) return kit->GivePhoto(error);
    const auto outcome = ParseOutcome(word);
    if (!outcome || !kit) {
      error = kit ? "signin facebook wants success, limited, cancel, error or expired, or photo"
                  : "the desktop sign-in kit is not installed";
      return false;
    }
    kit->nextOutcome = *outcome;
    return true;
  });
}

void DesktopFacebookKit::Init(InitCallback onInitComplete, HideCallback onHide) {
  SocialNetworkSdkStandIn::Init(std::move(onInitComplete), std::move(onHide));
}

// Either token counts, and expiry is not checked: after a limited sign-in this is true though
// CurrentAccessToken is nullopt.
bool DesktopFacebookKit::IsLoggedIn() const { return accessToken_.has_value() || authToken_.has_value(); }

// The sign-in is settled and saved at once; the queued part only ends the ShowOwnScreen state and
// reports. IsLoggedIn can therefore be true before the callback runs. The kit must still exist
// when the queued work runs, since that work uses this object.
void DesktopFacebookKit::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
  logInPermissions.push_back(permissions);
  ShowOwnScreen(true);
  const FacebookLoginResult result = SignIn();
  engine::MainThreadDispatcher::Instance().Enqueue([this, callback = std::move(callback), result] {
    ShowOwnScreen(false);
    if (callback) callback(result);
  });
}

// Ends the sign-in as nextOutcome says. Success, expired and limited leave exactly one token set;
// cancel and error keep the tokens of an earlier sign-in, so a failed attempt does not sign the
// player out.
FacebookLoginResult DesktopFacebookKit::SignIn() {
  FacebookLoginResult result;
  const std::int64_t now = NowSeconds();
  // Counts attempts, cancelled ones included, so a cancel followed by a limited sign-in gives
  // desktop-nonce-2 on a new kit.
  const std::string serial = std::to_string(++signIns_);
  switch (nextOutcome) {
    case Outcome::Cancel:
      result.Cancelled = true;
      break;
    case Outcome::Error:
      result.Error = "The desktop sign-in could not reach the network";
      break;
    case Outcome::Limited:
      accessToken_.reset();
      authToken_ = FacebookAuthenticationToken{AuthenticationTokenText, "desktop-nonce-" + serial,
                                               now + authenticationTokenSeconds};
      result.AuthenticationToken = authToken_;
      break;
    case Outcome::Success:
    case Outcome::Expired: {
      // The test account grants what the app is set up to receive, whatever was asked.
      const std::vector<std::string>& granted = account.GrantedPermissions;
      const bool expired = nextOutcome == Outcome::Expired;
      // An expired token is one the network no longer accepts; the kit itself cannot tell.
      accessToken_ = FacebookAccessToken{expired ? ExpiredAccessTokenText : AccessTokenText, account.UserId, granted,
                                         expired ? now - 60 : now + kAccessTokenSeconds};
      authToken_.reset();
      result.AccessToken = accessToken_;
      break;
    }
  }
  // A scripted outcome holds for one sign-in only; the next succeeds unless scripted again.
  nextOutcome = Outcome::Success;
  SaveSession();
  return result;
}

void DesktopFacebookKit::CurrentProfile(ProfileCallback callback) {
  FacebookProfileResult result;
  if (profileAnswer) {
    result = *profileAnswer;
  } else if (!IsLoggedIn()) {
    result.Error = "No signed-in player";
  } else {
    // The URL stays empty for a silhouette, whereas ProfileJson gives the URL along with the flag.
    FacebookProfile profile{account.UserId, account.Email, account.FirstName, account.LastName,
                            account.PictureIsSilhouette ? "" : account.PictureUrl, {}};
    for (const Friend& person : account.Friends) profile.FriendIds.push_back(person.Id);
    result.Profile = profile;
  }
  AnswerLater(std::move(callback), result);
}

void DesktopFacebookKit::GraphGet(const std::string& path, GraphCallback callback) {
  graphPaths.push_back(path);
  // An answer from the hook skips AnswerGraph with its token and permission checks; nullopt falls
  // back to it.
  std::optional<FacebookGraphResult> answer = graphAnswer ? graphAnswer(path) : std::nullopt;
  AnswerLater(std::move(callback), answer ? *answer : AnswerGraph(path));
}

FacebookGraphResult DesktopFacebookKit::AnswerGraph(const std::string& path) const {
  FacebookGraphResult result;
  // Searches the whole path, query included, and comes before the sign-in check, so such a path is
  // refused even when signed out.
  if (path.find("access_token") != std::string::npos) {
    result.Error = "A request path must not carry a token";
    return result;
  }
  if (!accessToken_) {
    result.Error = "An active access token must be used to query information about the current user.";
    return result;
  }
  // Drops one leading slash and the query: /me/friends?limit=5 becomes me/friends. Without a
  // question mark find gives npos and substr keeps the whole text.
  const std::string relative = path.rfind('/', 0) == 0 ? path.substr(1) : path;
  const std::string resource = relative.substr(0, relative.find('?'));
  if (resource == "me") {
    result.RawResult = ProfileJson().dump();
  } else if (resource == "me/friends") {
    if (!accessToken_->HasPermission("user_friends")) {
      result.Error = "The player did not grant user_friends";
      return result;
    }
    result.RawResult = FriendsJson().dump();
  } else if (resource.size() > 8 && resource.ends_with("/picture")) {
    // The suffix is 8 characters, so 1000002/picture gives 1000002; the size check above rules out
    // an empty id.
    const std::string id = resource.substr(0, resource.size() - 8);
    const bool known = id == account.UserId || std::any_of(account.Friends.begin(), account.Friends.end(),
                                                           [&id](const Friend& person) { return person.Id == id; });
    if (!known) {
      result.Error = "Unknown user";
      return result;
    }
    result.Texture = PictureFor(id);
  } else {
    result.Error = "Unsupported get request";
  }
  return result;
}

nlohmann::json DesktopFacebookKit::ProfileJson() const {
  return {{"id", account.UserId},
          {"name", account.FirstName + " " + account.LastName},
          {"email", account.Email},
          {"first_name", account.FirstName},
          {"last_name", account.LastName},
          {"picture", {{"data", {{"is_silhouette", account.PictureIsSilhouette}, {"url", account.PictureUrl}}}}}};
}

nlohmann::json DesktopFacebookKit::FriendsJson() const {
  nlohmann::json data = nlohmann::json::array();
  for (const Friend& person : account.Friends)
    data.push_back({{"id", person.Id},
                    {"first_name", person.FirstName},
                    {"name", person.FirstName + " " + person.LastName},
                    {"last_name", person.LastName},
                    {"picture",
                     {{"data",
                       {{"is_silhouette", false},
                        {"url", "https://graph.example/" + person.Id + "/picture.png"},
                        {"width", kPictureSide},
                        {"height", kPictureSide}}}}}});
  return {{"data", data}, {"summary", {{"total_count", account.Friends.size()}}}};
}

void DesktopFacebookKit::AppRequest(const std::string& message, const std::vector<std::string>& to,
                                    AppRequestCallback callback) {
  appRequestMessages.push_back(message);
  appRequestRecipients.push_back(to);
  FacebookAppRequestResult result;
  // Assigned first so the optional holds a list, which the loop below can extend when no one was
  // named. With the default account an empty list becomes 1000002 and 1000003.
  result.To = to;
  if (to.empty())
    for (const Friend& person : account.Friends) result.To->push_back(person.Id);
  AnswerLater(std::move(callback), std::move(result));
}

void DesktopFacebookKit::LogOut() {
  ++logOuts;
  accessToken_.reset();
  authToken_.reset();
  // Saves the signed-out state too, otherwise the next run would load the old tokens and sign the
  // player in again.
  SaveSession();
}

// Restores tokens as stored, without looking at expiry. A missing store, a missing entry or text
// that is not a JSON object leaves the player signed out.
void DesktopFacebookKit::LoadSession() {
  if (!session_) return;
  const auto stored = session_->Get(kSessionKey);
  if (!stored) return;
  const nlohmann::json json = engine::JsonText::TryParse(*stored);
  if (!json.is_object()) return;
  // The value calls give the default for a missing key but throw when the type is wrong, such as
  // text under expires; the handler then drops both tokens, including one already read.
  try {
    if (const auto access = json.find("access"); access != json.end() && access->is_object())
      accessToken_ = FacebookAccessToken{access->value("token", ""), access->value("userId", ""),
                                         access->value("permissions", std::vector<std::string>{}),
                                         access->value("expires", std::int64_t{0})};
    if (const auto auth = json.find("auth"); auth != json.end() && auth->is_object())
      authToken_ = FacebookAuthenticationToken{auth->value("token", ""), auth->value("nonce", ""),
                                               auth->value("expires", std::int64_t{0})};
  } catch (const nlohmann::json::exception&) {
    // A damaged session is no session: the player signs in again.
    accessToken_.reset();
    authToken_.reset();
  }
}

// Writes the full state, so a token that is gone loses its entry; with neither token the stored
// text is {}.
void DesktopFacebookKit::SaveSession() {
  if (!session_) return;
  nlohmann::json json = nlohmann::json::object();
  if (accessToken_) json["access"] = AccessTokenJson(*accessToken_);
  if (authToken_) json["auth"] = AuthTokenJson(*authToken_);
  session_->Set(kSessionKey, json.dump());
  session_->Flush();
}

}  // namespace platform
