/*
 * Builds one row per playing friend, lets the player tick rows, and hands the ticked ids to the
 * Facebook login service as a gift request. OnCreated binds the controls and Start fills rows_,
 * which later methods read: OnEnableDisableGiftCell to decide whether sending is possible,
 * TickedFriendIds to collect the recipients. rows_ holds plain pointers to cells instantiated
 * under the playingFriends container. Gifts and invites both report back through TellSent.
 */
#include "lobby/send_gifts_dialog.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/toggle.h"
#include "lobby/friend_cells.h"
#include "services/web/facebook_login.h"
#include "services/web/federated_user_system.h"
#include "shell/dialog_system.h"
#include "shell/kx_asset_manager.h"
#include "shell/log_manager.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Tells the player how many friends a request went to; nothing when it went to none.
void TellSent(const std::string& title, const std::string& what, std::size_t friends) {
  if (friends == 0) return;
  // With "gift" as what, a count of 1 reads "Your gift went to 1 friend." and a count of 3 "Your
  // gift went to 3 friends."
  const std::string whom = friends == 1 ? "1 friend." : std::to_string(friends) + " friends.";
  DialogSystem::OpenGenericDialog(title, "Your " + what + " went to " + whom);
}

// Reads a field without throwing: an absent key, or a value that is not a JSON string such as a
// numeric id, comes back as an empty string.
std::string Text(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

void SendGiftsDialog::OnCreated() {
  Dialog::OnCreated();
  if (sendGiftsButton) sendClick_ = sendGiftsButton->onClick.Subscribe([this] { OnSend(); });
  if (sendInvitesButton) inviteClick_ = sendInvitesButton->onClick.Subscribe([this] { SendAllInvites(); });
  if (playingFriendsToggle)
    friendsToggle_ = playingFriendsToggle->onValueChanged.Subscribe([this](bool) { OnToggleFriends(); });
}

void SendGiftsDialog::Start() {
  FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>();
  if (!facebook) {
    LogManager::LogError("Facebook login is null");
    return;
  }
  const auto& friends = facebook->GetPlayingFriends();
  if (!friends.empty()) {
    const auto cellTemplate = Morrowick::KxAssetManager::Load(CellTemplatePath);
    for (const nlohmann::json& person : friends) {
      const std::string id = Text(person, "id");
      LogManager::Log("Create a gift cell for this friend " + id);
      if (!cellTemplate || !playingFriends) continue;
      engine::SceneObject& made = cellTemplate->Instantiate(*playingFriends);
      engine::UiRect(made).SetLocalScale(engine::Vector3::One());
      auto* cell = made.GetComponent<SendGiftCell>();
      if (!cell) continue;
      // A row is added only after its cell component was found, so rows_ holds no null and the
      // loops over it need no check.
      rows_.push_back(cell);
      cell->SetFriendName(Text(person, "first_name"));
      cell->facebookId = id;
      if (const auto cached = facebook->FriendImages.find(id); cached != facebook->FriendImages.end()) {
        LogManager::Log("Found Friend Image in Cache for FacebookID " + id);
        cell->SetFriendImage(cached->second);
      } else {
        // The picture arrives later, so the callback keeps a handle instead of the cell pointer
        // and looks the row up again. When Get gives null the cast gives null too, and the picture
        // is dropped.
        facebook->GetPicture(id, [handle = cell->Handle()](std::shared_ptr<engine::Texture> texture) {
          if (auto* row = dynamic_cast<SendGiftCell*>(handle.Get())) row->SetFriendImage(texture);
        });
      }
    }
    // Scrolling starts with the third friend: 2 friends leave the list fixed, 3 let it move
    // vertically.
    if (playingFriendsScrollView) playingFriendsScrollView->vertical = friends.size() > 2;
    Show(noFriendsGroup, rows_.empty());
    Show(sendGiftsButton, true);
    Show(sendInvitesButton, true);
  }
  // Gift sending waits until OnEnableDisableGiftCell finds a ticked row; inviting depends on no
  // row.
  SetInteractable(sendGiftsButton, false);
  SetInteractable(sendInvitesButton, true);
}

void SendGiftsDialog::OnEnableDisableGiftCell() {
  bool anyTicked = false;
  // One ticked row is enough. With no rows the flag stays false and the button is disabled.
  for (const SendGiftCell* row : rows_) anyTicked = anyTicked || row->IsSelected();
  SetInteractable(sendGiftsButton, anyTicked);
}

// A toggle that is off or missing selects the suggested side. Each switch also clears send-to-all
// and disables gift sending until a cell reports a tick again.
void SendGiftsDialog::OnToggleFriends() {
  const bool playing = playingFriendsToggle && playingFriendsToggle->IsOn();
  Show(playingFriends, playing);
  Show(sendGiftsButton, playing);
  Show(suggestedFriends, !playing);
  Show(sendInvitesButton, !playing);
  if (!playing) Show(noFriendsGroup, false);
  if (sendToAllToggle) sendToAllToggle->SetIsOn(false);
  SetInteractable(sendGiftsButton, false);
  SetInteractable(sendInvitesButton, true);
}

void SendGiftsDialog::OnClearSearch() {
  if (searchField) searchField->SetText("");
}

void SendGiftsDialog::OnSend() {
  // Gifts go out only from the playing side; otherwise the press does nothing and lastRecipients_
  // keeps its earlier value.
  if (!playingFriendsToggle || !playingFriendsToggle->IsOn()) return;
  lastRecipients_ = SendAllGifts();
  FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>();
  if (!facebook) return;
  facebook->SendGifts(TickedFriendIds(), [](std::size_t friends) { TellSent("GIFTS SENT", "gift", friends); });
}

std::vector<std::string> SendGiftsDialog::TickedFriendIds() const {
  std::vector<std::string> ids;
  for (const SendGiftCell* row : rows_)
    if (row->IsSelected()) ids.push_back(row->facebookId);
  return ids;
}

std::string SendGiftsDialog::SendAllGifts() const {
  std::string recipients;
  for (const std::string& id : TickedFriendIds()) {
    // The comma is added only when text is already there: ids 12 and 34 give "12,34", and no
    // ticked row gives an empty string.
    if (!recipients.empty()) recipients += ",";
    recipients += id;
  }
  return recipients;
}

void SendGiftsDialog::SendAllInvites() {
  if (FacebookLogin* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>())
    facebook->SendAppInvites([](std::size_t friends) { TellSent("INVITES SENT", "invite", friends); });
}

void SendGiftsDialog::ShowPlayingFriends() {
  Show(playingFriends, false);
  Show(suggestedFriends, true);
  Show(sendGiftsButton, true);
  Show(sendInvitesButton, true);
}

void SendGiftsDialog::ShowSuggestedFriends() {
  Show(playingFriends, true);
  Show(sendInvitesButton, true);
  Show(suggestedFriends, false);
  Show(sendGiftsButton, false);
}
