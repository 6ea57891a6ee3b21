#include "services/web/federated_user_system.h"

#include "engine/stored_settings.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"

namespace {

struct SignInState {
  bool offline = true;
  std::shared_ptr<UserDetailsUploader> uploader;
  std::set<FederatedUserSystem::SocialLoginProvider> socialSignIns;
};

SignInState& State() {
  static SignInState state;
  return state;
}

}  // namespace

UserData& FederatedUserSystem::GetUser() { return Persistence::UserDetails(); }

bool FederatedUserSystem::IsSignedIn() {
  return engine::StoredSettings::HasKey(Persistence::UserStateKey) && GetUser().kwid != 0 &&
         Persistence::IsLoggedIn();
}

bool FederatedUserSystem::IsSignedInto(SocialLoginProvider provider) {
  return State().socialSignIns.contains(provider);
}

void FederatedUserSystem::SetSignedInto(SocialLoginProvider provider, bool signedIn) {
  if (signedIn)
    State().socialSignIns.insert(provider);
  else
    State().socialSignIns.erase(provider);
}

std::string FederatedUserSystem::GetSignedInProvidersString() {
  const std::pair<SocialLoginProvider, const char*> providers[] = {
      {SocialLoginProvider::Apple, "Apple"}, {SocialLoginProvider::Google, "Google"},
      {SocialLoginProvider::Facebook, "Facebook"}};
  std::string lines;
  for (const auto& [provider, name] : providers)
    lines += std::string(name) + ":" + (IsSignedInto(provider) ? "True" : "False") + "\n";
  return lines;
}

std::string FederatedUserSystem::GetDisplayName() {
  const std::string stored = engine::StoredSettings::GetString("user_display_name");
  return stored.empty() ? "Guest" : stored;
}

bool FederatedUserSystem::IsOffline() { return State().offline; }

void FederatedUserSystem::SetOffline(bool offline) { State().offline = offline; }

std::string FederatedUserSystem::GetOfflineCreditTrackerId() {
  return std::string(AppConstants::PlayerPrefs::OfflineCoinTracker) +
         std::to_string(GetUser().kwid);
}

void FederatedUserSystem::UpdateUserDetails(std::function<void()> onDone) {
  if (const auto uploader = State().uploader) {
    uploader->UploadUserDetails(GetUser(), std::move(onDone));
    return;
  }
  if (onDone) onDone();
}

void FederatedUserSystem::CallWhenInitialised(std::function<void()> action) {
  if (action) action();
}

engine::Event<>& FederatedUserSystem::OnLoginStateChange() {
  static engine::Event<> event;
  return event;
}

void FederatedUserSystem::SetUserDetailsUploader(std::shared_ptr<UserDetailsUploader> uploader) {
  State().uploader = std::move(uploader);
}

void FederatedUserSystem::ResetForTests() {
  State() = SignInState{};
  SetPurchaseReporter({});
}

namespace {

FederatedUserSystem::PurchaseReporter& Reporter() {
  static FederatedUserSystem::PurchaseReporter reporter;
  return reporter;
}

}  // namespace

void FederatedUserSystem::PurchaseCoins(double price, std::int64_t coins, const std::string& transactionID) {
  GetUser().SetPayer(true);
  if (Reporter()) Reporter()(price, coins, transactionID);
}

void FederatedUserSystem::SetPurchaseReporter(PurchaseReporter reporter) { Reporter() = std::move(reporter); }
