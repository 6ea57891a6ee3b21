/*
 * Fills the friends view from the Facebook service and switches its panels by sign-in state. Start
 * and each sign-in change lead to the virtual SetupFriendsDialog, which in the base class binds
 * the invite button, rebuilds the rows and picks the classic or limited group. The portrait page
 * overrides it to switch only its footer and overlays, and also listens for connection changes.
 */
#include "lobby/friends_dialog_content.h"

#include <string>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "lobby/friend_cells.h"
#include "services/web/connection.h"
#include "services/web/facebook_login.h"
#include "services/web/federated_user_system.h"
#include "shell/log_manager.h"

namespace {

using Provider = FederatedUserSystem::SocialLoginProvider;

void ShowGroup(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  // Alpha alone would leave an invisible group that still catches clicks, so all three change
  // together while the object stays active.
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string Text(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

void FriendsDialogContent::Start() { SetupFriendsDialog(); }

void FriendsDialogContent::OnEnable() {
  // The call is virtual, so on the portrait page a sign-in change runs the override.
  loginChange_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { SetupFriendsDialog(); });
}

void FriendsDialogContent::OnDisable() { loginChange_.Reset(); }

void FriendsDialogContent::BindInviteButton() {
  // Setup runs again on every sign-in change, and a second subscription would send the invites
  // twice per click. The flag stays false while no Button is found, so a later setup tries again.
  if (inviteBound_ || !inviteButton) return;
  if (auto* button = inviteButton->GetComponent<engine::Button>()) {
    inviteClick_ = button->onClick.Subscribe([this] { OnInviteClick(); });
    inviteBound_ = true;
  }
}

void FriendsDialogContent::SetupFriendsDialog() {
  if (!FederatedUserSystem::IsSignedInto(Provider::Facebook)) {
    Show(inviteButton, false);
    return;
  }
  Show(inviteButton, true);
  BindInviteButton();
  PopulateTable();
  if (const FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>()) {
    const bool limited = facebook->TrackingType() == platform::FacebookLoginTracking::Limited;
    ShowGroup(classicAPIGroup, !limited);
    ShowGroup(limitedAPIGroup, limited);
  }
}

void FriendsDialogContent::PopulateTable() {
  if (!friendCellTemplate || !contentArea) {
    LogManager::LogWarning(MissingReferencesWarning);
    return;
  }
  // rows_ holds plain pointers, so it is emptied together with the objects it points to.
  for (FriendCell* row : rows_) row->Object().Destroy();
  rows_.clear();
  FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>();
  const auto* friends = facebook ? &facebook->GetPlayingFriends() : nullptr;
  if (!friends || friends->empty()) {
    Show(noFriendsText, true);
    return;
  }
  Show(noFriendsText, false);
  for (const nlohmann::json& person : *friends) {
    const std::string id = Text(person, "id");
    LogManager::Log("Create a gift cell for this friend " + id);
    engine::SceneObject& made = friendCellTemplate->Instantiate(*contentArea);
    engine::UiRect(made).SetLocalScale(engine::Vector3::One());
    auto* cell = made.GetComponent<FriendCell>();
    if (!cell) continue;
    rows_.push_back(cell);
    cell->SetFriendName(Text(person, "first_name"));
    cell->facebookId = id;
    // facebook can't be null here, because without the service friends is null and the method has
    // returned. The picture may arrive after a refill has destroyed the row, so the callback looks
    // the row up by handle instead of keeping the pointer.
    facebook->GetFriendImage(id, [handle = cell->Handle()](std::shared_ptr<engine::Texture> texture) {
      if (auto* row = dynamic_cast<FriendCell*>(handle.Get())) row->SetFriendImage(texture);
    });
  }
}

void FriendsDialogContent::OnInviteClick() {
  if (FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>()) facebook->SendAppInvites();
}

// ---- portrait

void FriendsDialogContent_Portrait::Start() {
  // Bound here because this class's SetupFriendsDialog, unlike the base one, doesn't do it.
  BindInviteButton();
  SetupFriendsDialog();
}

void FriendsDialogContent_Portrait::OnEnable() {
  FriendsDialogContent::OnEnable();
  networkChange_ = Connection::OnNetworkStateChange().Subscribe([this](bool available) { OnNetworkStateChange(available); });
}

void FriendsDialogContent_Portrait::OnDisable() {
  networkChange_.Reset();
  FriendsDialogContent::OnDisable();
}

void FriendsDialogContent_Portrait::SetupFriendsDialog() {
  const bool facebook = FederatedUserSystem::IsSignedInto(Provider::Facebook);
  Show(defaultFooterObject, facebook);
  Show(fbLoginOverlayObject, !facebook);
  // Independent of the sign-in, so a signed-out player without a connection gets both overlays.
  Show(networkOverlayObject, !Connection::IsConnected());
}

void FriendsDialogContent_Portrait::OnNetworkStateChange(bool available) { Show(networkOverlayObject, !available); }
