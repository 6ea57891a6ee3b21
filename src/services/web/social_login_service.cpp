/*
 * Holds what the sign-in services share: the JSON form of the user data, the queries answered from
 * it, the gate in front of a provider's own sign-in, and the table that maps a provider to its
 * factory. The queries go through the virtual userData(), so they see whatever the subclass holds
 * at that moment. A provider must be registered before CreateServiceFor is asked for it.
 */
#include "services/web/social_login_service.h"

#include <stdexcept>

#include "services/web/api_requests.h"

namespace {

// The function-local static is built on first use, so a registration made during another file's
// static initialisation still finds a constructed map.
std::map<SocialLoginService::Provider, SocialLoginService::Factory>& Factories() {
  static std::map<SocialLoginService::Provider, SocialLoginService::Factory> factories;
  return factories;
}

// A missing key or a null leaves the field as it was; a value of the wrong type throws from
// get_to.
template <typename Field>
void ReadIfThere(const nlohmann::json& json, const char* key, Field& field) {
  if (const auto found = json.find(key); found != json.end() && !found->is_null()) found->get_to(field);
}

}  // namespace

void SocialLoginServiceUserData::WriteJson(nlohmann::json& json) const {
  json["Auth"] = Auth;
  json["AuthNonce"] = AuthNonce;
  // An unset expiry is written as null, which ReadJson skips, so it comes back unset rather than
  // as 0.
  json["AuthExpiry"] = AuthExpiry ? nlohmann::json(*AuthExpiry) : nlohmann::json(nullptr);
  json["Token"] = Token;
  json["Email"] = Email;
  json["GivenName"] = GivenName;
  json["FamilyName"] = FamilyName;
  json["UserID"] = UserID;
  json["HasPhoto"] = HasPhoto;
}

void SocialLoginServiceUserData::ReadJson(const nlohmann::json& json) {
  ReadIfThere(json, "Auth", Auth);
  ReadIfThere(json, "AuthNonce", AuthNonce);
  if (const auto found = json.find("AuthExpiry"); found != json.end() && !found->is_null())
    AuthExpiry = found->get<int>();
  ReadIfThere(json, "Token", Token);
  ReadIfThere(json, "Email", Email);
  ReadIfThere(json, "GivenName", GivenName);
  ReadIfThere(json, "FamilyName", FamilyName);
  ReadIfThere(json, "UserID", UserID);
  ReadIfThere(json, "HasPhoto", HasPhoto);
}

std::string SocialLoginServiceUserData::SerializeToJson() const {
  nlohmann::json json = nlohmann::json::object();
  WriteJson(json);
  return json.dump();
}

std::string SocialLoginServiceUserData::ToString() const {
  return "AuthNonce: " + AuthNonce + "\nAuthExpiry: " + (AuthExpiry ? std::to_string(*AuthExpiry) : "") +
         "\nEmail: " + Email + "\nGivenName: " + GivenName + "\nFamilyName: " + FamilyName + "\nUserID: " + UserID +
         "\nHasPhoto: " + (HasPhoto ? "True" : "False");
}

void SocialLoginService::AddRequestFields(SingleSignOnRequest& request) const {
  if (const auto data = userData()) {
    request.firstName = data->GivenName;
    request.lastName = data->FamilyName;
  }
}

// The default answers at once with no picture, so a caller that waits for its callback is not left
// waiting.
void SocialLoginService::RequestProfilePicture(PictureCallback callback) {
  if (callback) callback(nullptr);
}

void SocialLoginService::GetPicture(const std::string& /*pictureData*/, PictureCallback callback) {
  if (callback) callback(nullptr);
}

bool SocialLoginService::HasPictureData() const {
  const auto data = userData();
  return data && data->HasPhoto;
}

std::optional<std::string> SocialLoginService::GetEmail() const {
  if (const auto data = userData()) return data->Email;
  return std::nullopt;
}

std::optional<std::string> SocialLoginService::GetDisplayName() const {
  const auto data = userData();
  if (!data) return std::nullopt;
  // Can be empty even with data held: "Ann" and "Berg" give "Ann B.", but "Ann" without a family
  // name gives nullopt.
  return FederatedUserSystem::FormatDisplayName(data->GivenName, data->FamilyName);
}

engine::Routine SocialLoginService::LogIn(LogInType type) {
  if (!IsSupported()) co_return;
  if (type == LogInType::NewLogin) {
    co_await LogInInternal();
  } else if (type == LogInType::ReValidate && IsLoggedIn()) {
    co_await ReValidateLogInInternal();
  }
}

std::unique_ptr<SocialLoginService> SocialLoginService::CreateServiceFor(Provider provider) {
  const auto found = Factories().find(provider);
  if (found == Factories().end())
    throw std::out_of_range("provider: " + std::to_string(static_cast<int>(provider)));
  return found->second();
}

void SocialLoginService::RegisterProvider(Provider provider, Factory factory) {
  // Registering a provider again replaces its earlier factory.
  Factories()[provider] = std::move(factory);
}

void SocialLoginService::ResetForTests() { Factories().clear(); }
