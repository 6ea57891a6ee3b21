/*
 * Keeps the player's chosen picture and the textures loaded so far in one process-wide state, with
 * the choice mirrored in a stored setting. Start-up waits for the avatar catalogue and then the
 * sign-in, requests the pictures of the logged-in services and the web account, and converts older
 * settings last. Sign-in and sign-out events change the choice afterwards. Arriving textures go
 * into a map by picture type, and two events tell listeners to look again. Other players' pictures
 * take a separate path that hands the texture to a callback and leaves that map alone.
 */
#include "lobby/profile_picture_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/sprite.h"
#include "engine/stored_settings.h"
#include "lobby/avatar_controller.h"
#include "lobby/profile_picture_selector.h"
#include "services/web/api_endpoints.h"
#include "services/web/federated_user_system.h"
#include "services/web/file_cache.h"
#include "services/web/network_request.h"
#include "services/web/social_login_service.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

using PictureType = ProfilePictureController::PictureType;
using PictureData = ProfilePictureController::PictureData;
using Provider = FederatedUserSystem::SocialLoginProvider;

// Settings read only by MigrateExistingSystem, which deletes them once it has looked at them.
constexpr const char* kLegacyActiveType = "active_pic_type";
constexpr const char* kLegacyUseKW = "use_kw_pic";
constexpr const char* kLegacyUseFacebook = "use_facebook_pic";

// The choice and the textures are separate on purpose: a choice can be active before its texture
// has arrived, and a texture can be held for a source that is not chosen.
struct State {
  std::optional<PictureData> active;
  // Tells "not read yet" from "read, and there is no choice", which an empty active alone could
  // not.
  bool activeRead = false;
  // One slot per type, so a new texture replaces the earlier one of the same type.
  std::map<PictureType, std::shared_ptr<const engine::Texture>> pictures;
  engine::Event<> onCurrentUserPictureChange;
  engine::Event<> onAvailablePicturesChanged;
  ProfilePictureController::PictureSource source;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are constructed.
State& Shared() {
  static State state;
  return state;
}

const char* MemberName(PictureType type) { return PictureData::MemberName(type); }

// Gives none both for a missing key and for a record FromJson refuses, so callers cannot tell the
// two apart.
std::optional<PictureData> ReadStored() {
  if (!engine::StoredSettings::HasKey(ProfilePictureController::ActiveProfilePicPlayerPrefsKey)) return std::nullopt;
  return PictureData::FromJson(engine::StoredSettings::GetString(ProfilePictureController::ActiveProfilePicPlayerPrefsKey));
}

// Reads the setting on the first call only. The reference is to the shared state itself, and
// SetActiveProfilePicData assigns through it.
std::optional<PictureData>& Active() {
  State& state = Shared();
  if (!state.activeRead) {
    state.activeRead = true;
    state.active = ReadStored();
  }
  return state.active;
}

// The explicit empty check is needed because all_of is true for an empty range.
bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// A percent sign is not in the set, so an encoded form such as "%2e%2e" is refused along with ":",
// "@", "?" and the backslash.
bool IsSafePathCharacter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// One or more segments of safe characters, none empty, "." or "..", after at most one "/".
bool IsSafeRelativePath(const std::string& path) {
  std::string_view rest(path);
  // Only one leading slash is dropped. For "//host/x" the rest is "/host/x", whose first segment
  // is empty, so it is refused.
  if (rest.starts_with('/')) rest.remove_prefix(1);
  if (rest.empty()) return false;
  while (true) {
    // On the last segment find returns npos; min turns that into the length, which is what the
    // check for the end compares with.
    const std::size_t end = std::min(rest.find('/'), rest.size());
    const std::string_view segment = rest.substr(0, end);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (!std::all_of(segment.begin(), segment.end(), [](char c) { return IsSafePathCharacter(c); })) return false;
    if (end == rest.size()) return true;
    // With a trailing slash, as in "a/", this leaves an empty rest, and the next round refuses its
    // empty segment.
    rest.remove_prefix(end + 1);
  }
}

// Without a configured path the result is empty, so IsDefaultKW then matches nothing beyond an
// empty address.
std::string DefaultKWAddress() {
  const std::string& path = AppConstants::Config().kwDefaultAvatarPath;
  return path.empty() ? std::string{} : APIEndpoints::GetUrl(path);
}

// An anonymous account counts as not signed in here. The pointer refers to the user object held by
// FederatedUserSystem, so it is not the caller's to delete.
const UserData* SignedInUser() {
  if (!FederatedUserSystem::IsSignedIn()) return nullptr;
  const UserData& user = FederatedUserSystem::GetUser();
  return FederatedUserSystem::IsAnonAccount(&user) ? nullptr : &user;
}

}  // namespace

// ---- the player's own picture

void ProfilePictureController::Awake() {
  // Written back in the stored form; a record that does not read is dropped.
  SetActiveProfilePicData(Active());
  // The nesting sets the order: Initialise looks up the stored avatar in the catalogue, so that
  // must be ready first. The callbacks carry a handle instead of this, and do nothing when it no
  // longer leads to a controller.
  AvatarController::CallWhenInitialised([handle = Handle()] {
    FederatedUserSystem::CallWhenInitialised([handle] {
      if (auto* controller = dynamic_cast<ProfilePictureController*>(handle.Get())) controller->Initialise();
    });
  });
}

// The order matters. A signed-out player's record is dropped before anything uses it, and
// migration comes last so that an older choice it can apply replaces the current one.
void ProfilePictureController::Initialise() {
  socialLogin_ = FederatedUserSystem::OnSocialLogin().Subscribe([this](SocialLoginService* service) { OnSocialLogin(service); });
  kwLogin_ = FederatedUserSystem::OnKWLogin().Subscribe([this] { OnKWSignIn(); });
  logOut_ = FederatedUserSystem::OnLogOut().Subscribe([this] { OnLogOut(); });
  if (!FederatedUserSystem::IsSignedIn()) SetActiveProfilePicData(std::nullopt);
  // CurrentUserPicture looks only in the texture map, so a stored avatar has to be put there or it
  // would have no picture after a restart.
  if (const auto& active = Active(); active && active->Type() == PictureType::Avatar)
    SetCurrentAvatarPic(AvatarController::GetAvatarData(active->Data));
  LoadProfilePictures();
  MigrateExistingSystem();
}

void ProfilePictureController::LoadProfilePictures() {
  if (!FederatedUserSystem::IsUserSignedIn()) return;
  // False keeps the selector from opening by itself for pictures loaded at start-up.
  for (SocialLoginService* service : FederatedUserSystem::GetAllLoggedInServices()) RequestPicture(*service, false);
  RequestKWPicture();
}

void ProfilePictureController::MigrateExistingSystem() {
  using engine::StoredSettings;
  if (!StoredSettings::HasKey(kLegacyActiveType) && !StoredSettings::HasKey(kLegacyUseKW) &&
      !StoredSettings::HasKey(kLegacyUseFacebook))
    return;
  // Facebook is tested first and wins when both older choices are set. If it has no picture data,
  // nothing is applied and the account picture is not tried instead.
  if (StoredSettings::GetString(kLegacyActiveType) == "facebook" || StoredSettings::GetInt(kLegacyUseFacebook) == 1)
    SetSocialPicActive(FederatedUserSystem::GetLoginService(Provider::Facebook));
  else if (StoredSettings::GetInt(kLegacyUseKW) == 1)
    SetKWPicActive();
  // The keys go even when no choice could be applied, so the conversion is attempted once.
  StoredSettings::DeleteKey(kLegacyActiveType);
  StoredSettings::DeleteKey(kLegacyUseKW);
  StoredSettings::DeleteKey(kLegacyUseFacebook);
}

// The callback captures only the type and the flag, not the service or a controller, so it relies
// on neither still existing when the texture arrives.
void ProfilePictureController::RequestPicture(SocialLoginService& service, bool openSelectorIfNoneActive) {
  const PictureType type = SocialProviderToPictureType(&service);
  service.RequestProfilePicture([type, openSelectorIfNoneActive](std::shared_ptr<engine::Texture> texture) {
    OnProfilePictureReceived(type, texture);
    // The choice is checked on arrival, not at the request, so one made in the meantime keeps the
    // selector closed. The texture is already in the map by now, ready for the selector's cells.
    if (openSelectorIfNoneActive && texture && !Active()) DialogSystem::Push<ProfilePictureSelector>();
  });
}

void ProfilePictureController::RequestKWPicture() {
  const UserData& user = FederatedUserSystem::GetUser();
  if (FederatedUserSystem::IsAnonAccount(&user)) return;
  const std::string address = user.AvatarURL();
  if (IsDefaultKW(address)) return;
  // The key is built from the account's id, so a repeated request for the same account finds the
  // cached file.
  const std::string key = fmt::format("{0}_{1}_{2}", ProfilePicCachePrefix, MemberName(PictureType::Cardavel), user.kwid);
  FileCache::GetTexture(key, address, [](std::shared_ptr<engine::Texture> texture) {
    OnProfilePictureReceived(PictureType::Cardavel, texture);
  });
}

void ProfilePictureController::SetKWPicActive() {
  if (const auto data = GetKWPictureData()) SetActivePicture(*data);
}

void ProfilePictureController::SetSocialPicActive(const SocialLoginService* service) {
  // A service with a provider number outside 1 to 3 maps to None, and such a record must not
  // become the choice.
  if (const auto data = GetPictureDataFor(service); data && data->Type() != PictureType::None) SetActivePicture(*data);
}

// A null texture means nothing was loaded; the earlier picture stays and no event is raised.
// Otherwise both events are raised whatever the type, since it may be the active one.
void ProfilePictureController::OnProfilePictureReceived(PictureType type, std::shared_ptr<const engine::Texture> texture) {
  if (!texture) return;
  Shared().pictures[type] = std::move(texture);
  OnAvailablePicturesChanged().Raise();
  OnCurrentUserPictureChange().Raise();
}

// The service's picture replaces an existing choice when it has picture data. The account picture
// is only a fallback for when nothing is active after that.
void ProfilePictureController::OnSocialLogin(SocialLoginService* service) {
  if (!FederatedUserSystem::IsSignedIn() || !service) return;
  RequestPicture(*service, true);
  SetSocialPicActive(service);
  if (!Shared().pictures.contains(PictureType::Cardavel)) RequestKWPicture();
  if (!Active()) SetKWPicActive();
}

// Signing in to the web account replaces an existing choice too, but only if the account has a
// picture other than the default.
void ProfilePictureController::OnKWSignIn() {
  if (FederatedUserSystem::IsAnonAccount(&FederatedUserSystem::GetUser())) return;
  RequestKWPicture();
  SetKWPicActive();
}

// The choice and the textures are cleared before the events, so listeners that read them back find
// nothing left of the old account.
void ProfilePictureController::OnLogOut() {
  SetActiveProfilePicData(std::nullopt);
  Shared().pictures.clear();
  OnAvailablePicturesChanged().Raise();
  OnCurrentUserPictureChange().Raise();
}

// Null means either no choice or a choice whose texture has not arrived. OnProfilePictureReceived
// raises the change event when it does.
std::shared_ptr<const engine::Texture> ProfilePictureController::CurrentUserPicture() {
  const auto& active = Active();
  if (!active) return nullptr;
  const auto found = Shared().pictures.find(active->Type());
  return found == Shared().pictures.end() ? nullptr : found->second;
}

const std::optional<PictureData>& ProfilePictureController::ActiveProfilePicData() { return Active(); }

// Changes memory and the setting together but raises no event; SetActivePicture does that. Calling
// Active first also marks the setting as read, so a later lazy read cannot overwrite the new
// value.
void ProfilePictureController::SetActiveProfilePicData(std::optional<PictureData> data) {
  Active() = std::move(data);
  if (Active())
    engine::StoredSettings::SetString(ActiveProfilePicPlayerPrefsKey, Active()->ToJson());
  else
    engine::StoredSettings::DeleteKey(ActiveProfilePicPlayerPrefsKey);
}

// The avatar's texture and the record are both in place before the event, because listeners ask
// for the current picture while it is being raised.
void ProfilePictureController::SetActivePicture(const PictureData& data) {
  if (data.Type() == PictureType::Avatar) SetCurrentAvatarPic(AvatarController::GetAvatarData(data.Data));
  SetActiveProfilePicData(data);
  OnCurrentUserPictureChange().Raise();
}

void ProfilePictureController::SetActivePicture(PictureType type, const std::string& data) {
  SetActivePicture(PictureData{static_cast<std::int32_t>(type), data});
}

// The map has a single slot for avatars, holding the chosen one. A null avatar leaves it as it is.
void ProfilePictureController::SetCurrentAvatarPic(const AvatarData* avatar) {
  if (avatar) Shared().pictures[PictureType::Avatar] = avatar->Texture;
}

// Avatars come from the catalogue, so a list can show many at once although the map holds one.
// Other types are found by type alone, and the record's Data is not compared.
std::shared_ptr<const engine::Texture> ProfilePictureController::GetProfilePicture(const PictureData& data) {
  if (data.Type() == PictureType::Avatar) {
    const AvatarData* avatar = AvatarController::GetAvatarData(data.Data);
    return avatar ? avatar->Texture : nullptr;
  }
  const auto found = Shared().pictures.find(data.Type());
  return found == Shared().pictures.end() ? nullptr : found->second;
}

std::optional<PictureData> ProfilePictureController::GetPictureDataFor(const SocialLoginService* service) {
  if (!service || !service->HasPictureData()) return std::nullopt;
  const auto data = service->GetProfilePictureData();
  // A service that reports picture data but returns none still yields a record, with empty Data.
  return PictureData{static_cast<std::int32_t>(SocialProviderToPictureType(service)), data.value_or("")};
}

std::optional<PictureData> ProfilePictureController::GetKWPictureData() {
  const UserData* user = SignedInUser();
  if (!user || IsDefaultKW(user->AvatarURL())) return std::nullopt;
  // The record carries the account's avatarURL field, such as "/avatars/77.png", while AvatarURL()
  // gives the address to download from. ServerPictureAddress can turn such a path back into an
  // address.
  return PictureData{static_cast<std::int32_t>(PictureType::Cardavel), user->avatarURL};
}

PictureType ProfilePictureController::SocialProviderToPictureType(const SocialLoginService* service) {
  return service ? SocialProviderToPictureType(static_cast<int>(service->ProviderType())) : PictureType::None;
}

// The two numberings run in opposite directions, so 4 minus the value converts either way:
// provider 3 becomes type 1, Facebook. Values outside 1 to 3 give None.
PictureType ProfilePictureController::SocialProviderToPictureType(int provider) {
  return provider >= 1 && provider <= 3 ? static_cast<PictureType>(4 - provider) : PictureType::None;
}

// Type 1 gives provider 3. The account (0) and an avatar (4) have no login provider and give 0.
int ProfilePictureController::PictureTypeToSocialProvider(PictureType type) {
  const int value = static_cast<int>(type);
  return value >= 1 && value <= 3 ? 4 - value : 0;
}

// An account without a picture of its own has no address at all (see UserData::AvatarURL).
bool ProfilePictureController::IsDefaultKW(const std::string& address) {
  return address.empty() || address == DefaultKWAddress();
}

// ---- any player's picture

std::optional<std::string> ProfilePictureController::ServerPictureAddress(const std::string& data) {
  if (!IsSafeRelativePath(data)) return std::nullopt;
  // Both "media/7.png" and "/media/7.png" end up as "/media/7.png" before GetUrl.
  return APIEndpoints::GetUrl(data.starts_with('/') ? data : "/" + data);
}

// The received text goes in as a hash, so its slashes do not end up in the key. The same text
// gives the same key and is found in the cache the next time.
std::string ProfilePictureController::CacheKeyForServerPicture(const std::string& data) {
  return fmt::format("{0}_{1}_{2}", ProfilePicCachePrefix, MemberName(PictureType::Cardavel), FileCache::HashedKeyPart(data));
}

void ProfilePictureController::GetPictureTexture(const PictureData& data, PictureCallback callback) {
  if (!callback) return;
  // A replacement source receives the record unchecked, ahead of the tests below.
  if (Shared().source) {
    Shared().source(data, std::move(callback));
    return;
  }
  // Holds its own copy of the callback, so the branches below can still call the original with
  // null.
  const auto deliver = [callback](std::shared_ptr<engine::Texture> texture) { callback(std::move(texture)); };
  // The raw number is switched on because it may come from another player; one that matches no
  // case, such as 9, falls to the default and gives no picture.
  switch (data.PictureType) {
    case static_cast<std::int32_t>(PictureType::Facebook):
    case static_cast<std::int32_t>(PictureType::Google): {
      const bool facebook = data.Type() == PictureType::Facebook;
      // Another player's data: an id of digits, a secure address, nothing else reaches a service.
      if (facebook ? !IsDigits(data.Data) : !data.Data.starts_with("https://")) {
        callback(nullptr);
        return;
      }
      if (SocialLoginService* service =
              FederatedUserSystem::GetLoginService(static_cast<Provider>(PictureTypeToSocialProvider(data.Type()))))
        service->GetPicture(data.Data, deliver);
      return;
    }
    case static_cast<std::int32_t>(PictureType::Avatar): {
      const AvatarData* avatar = AvatarController::GetAvatarData(data.Data);
      callback(avatar ? avatar->Texture : nullptr);
      return;
    }
    case static_cast<std::int32_t>(PictureType::Cardavel): {
      const auto address = ServerPictureAddress(data.Data);
      if (!address) {
        callback(nullptr);
        return;
      }
      FileCache::GetTexture(CacheKeyForServerPicture(data.Data), *address, deliver);
      return;
    }
    default:
      callback(nullptr);
  }
}

// An "avatar_data" object takes precedence, and "facebook_id" is then not looked at. An id that is
// not a string is ignored.
void ProfilePictureController::GetTextureFromServerPictureData(const nlohmann::json& entry, PictureCallback callback) {
  std::optional<PictureData> avatar;
  std::string facebookId;
  if (entry.is_object()) {
    if (const auto found = entry.find("avatar_data"); found != entry.end() && found->is_object())
      avatar = PictureData::FromJson(found->dump());
    else if (const auto id = entry.find("facebook_id"); id != entry.end() && id->is_string())
      facebookId = id->get<std::string>();
  }
  GetTextureFromServerPictureData(avatar, facebookId, std::move(callback));
}

void ProfilePictureController::GetTextureFromServerPictureData(const std::optional<PictureData>& avatar,
                                                               const std::string& facebookId, PictureCallback callback) {
  std::optional<PictureData> data = avatar;
  // A bare id is turned into a Facebook record, so it passes the same digits check as any other.
  if (!data && !facebookId.empty()) data = PictureData{static_cast<std::int32_t>(PictureType::Facebook), facebookId};
  if (!data) {
    if (callback) callback(nullptr);
    return;
  }
  GetPictureTexture(*data, std::move(callback));
}

engine::Event<>& ProfilePictureController::OnCurrentUserPictureChange() { return Shared().onCurrentUserPictureChange; }
engine::Event<>& ProfilePictureController::OnAvailablePicturesChanged() { return Shared().onAvailablePicturesChanged; }

void ProfilePictureController::SetPictureSource(PictureSource source) { Shared().source = std::move(source); }

// Clearing activeRead makes the next use read the setting again. The stored settings themselves
// are not touched.
void ProfilePictureController::ResetForTests() {
  State& state = Shared();
  state.active.reset();
  state.activeRead = false;
  state.pictures.clear();
  state.onCurrentUserPictureChange.Clear();
  state.onAvailablePicturesChanged.Clear();
  state.source = nullptr;
}
