#include "services/web/google_login.h"

#include <cctype>
#include <exception>
#include <memory>

#include "engine/routine.h"
#include "services/web/api_requests.h"
#include "services/web/file_cache.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

namespace {

// A scheme ("https:", "content:") and something after it, with no blanks or control characters.
bool IsAbsoluteUri(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace

std::shared_ptr<GoogleUserData> GoogleUserData::FromGoogleUser(const GoogleSignInUserData& user) {
  auto data = std::make_shared<GoogleUserData>();
  data->Token = user.IdToken;
  data->Email = user.Email;
  data->GivenName = user.GivenName;
  data->FamilyName = user.FamilyName;
  data->HasPhoto = user.HasPhoto && IsAbsoluteUri(user.ImageUrl);
  if (data->HasPhoto) data->profilePicUri = user.ImageUrl;
  return data;
}

void GoogleUserData::WriteJson(nlohmann::json& json) const {
  SocialLoginServiceUserData::WriteJson(json);
  json["profilePicUri"] = profilePicUri ? nlohmann::json(*profilePicUri) : nlohmann::json(nullptr);
}

void GoogleUserData::ReadJson(const nlohmann::json& json) {
  SocialLoginServiceUserData::ReadJson(json);
  if (const auto found = json.find("profilePicUri"); found != json.end() && !found->is_null())
    profilePicUri = found->get<std::string>();
}

GoogleLogin::GoogleLogin() {
  if (AppConstants::GoogleLoginSupported() && AppConstants::GoogleWebClientID().empty())
    LogManager::LogError("[GoogleLogin] Google sign-in is switched on without a web client id; it is not offered");
}

bool GoogleLogin::IsSupported() const {
  return AppConstants::GoogleLoginSupported() && !AppConstants::GoogleWebClientID().empty();
}

std::string GoogleLogin::Token() const {
  const auto data = userData();
  return data ? data->Token : std::string();
}

engine::Routine GoogleLogin::Initialise() {
  engine::Routine loaded = TypedSocialLoginService<GoogleUserData>::Initialise();
  co_await loaded;
  if (AppConstants::GoogleWebClientID().empty()) co_return;
  initialising_ = true;
  auto answer = std::make_shared<std::optional<bool>>();
  GoogleSignInBridge::Init(AppConstants::GoogleClientID(), AppConstants::GoogleWebClientID(),
                           [answer](bool initialised) { *answer = initialised; });
  engine::Until answered([answer] { return answer->has_value(); });
  co_await answered;
  IsInitialised = **answer;
  initialising_ = false;
}

engine::Routine GoogleLogin::ReValidateLogInInternal() {
  engine::Until ready([this] { return IsInitialised || !initialising_; });
  co_await ready;
  // Without the plug-in the held sign-in stays; the web service judges its token.
  if (!IsInitialised) co_return;
  auto restored = std::make_shared<std::optional<std::optional<GoogleSignInUserData>>>();
  GoogleSignInBridge::RestoreSignIn([restored](const GoogleSignInUserData& user) { *restored = user; },
                                    [restored] { *restored = std::optional<GoogleSignInUserData>(); });
  engine::Until answered([restored] { return restored->has_value(); });
  co_await answered;
  if (**restored) setUserData(GoogleUserData::FromGoogleUser(***restored));
}

engine::Routine GoogleLogin::LogInInternal() {
  // The answer lands in a shared slot: the service may be gone by the time the plug-in answers.
  auto signedIn = std::make_shared<std::optional<std::optional<GoogleSignInUserData>>>();
  GoogleSignInBridge::SignIn([signedIn](const GoogleSignInUserData& user) { *signedIn = user; },
                             [signedIn] { *signedIn = std::optional<GoogleSignInUserData>(); });
  engine::Until answered([signedIn] { return signedIn->has_value(); });
  co_await answered;
  if (**signedIn) setUserData(GoogleUserData::FromGoogleUser(***signedIn));
}

void GoogleLogin::LogOut() {
  setUserData(nullptr);
  try {
    GoogleSignInBridge::SignOut([] {});
  } catch (const std::exception& error) {
    LogManager::LogError(std::string("[GoogleLogin] error signing out: ") + error.what());
  }
}

void GoogleLogin::AddRequestFields(SingleSignOnRequest& request) const {
  SocialLoginService::AddRequestFields(request);
  const auto data = userData();
  if (!data) return;
  request.googleToken = data->Token;
  request.email = data->Email;
  request.firstName = data->GivenName;
  request.lastName = data->FamilyName;
}

void GoogleLogin::RequestProfilePicture(PictureCallback callback) {
  if (const auto address = GetProfilePictureData()) {
    GetPicture(*address, std::move(callback));
    return;
  }
  if (callback) callback(nullptr);
}

std::optional<std::string> GoogleLogin::GetProfilePictureData() const {
  const auto data = UserData();
  if (!data) return std::nullopt;
  return data->profilePicUri;
}

void GoogleLogin::GetPicture(const std::string& pictureData, PictureCallback callback) {
  // The address may come from another player: hashed before it names a file.
  FileCache::GetTexture(PictureCacheKeyPrefix + FileCache::HashedKeyPart(pictureData), pictureData, std::move(callback));
}

void GoogleLogin::Register() {
  SocialLoginService::RegisterProvider(Provider::Google, [] { return std::make_unique<GoogleLogin>(); });
}
