#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class InputField;
class ScrollRect;
class SceneObject;
class Toggle;
}  // namespace engine
class SendGiftCell;

// Sends gifts to the Facebook friends who play: one ticked row per recipient. Without the
// Facebook login service it stays as its scene built it.
class SendGiftsDialog : public Dialog {
public:
  static constexpr const char* CellTemplatePath = "Social/SendGiftCell";

  engine::Toggle* sendToAllToggle = nullptr;
  engine::Toggle* suggestedFriendsToggle = nullptr;
  engine::Toggle* playingFriendsToggle = nullptr;
  engine::SceneObject* playingFriends = nullptr;
  engine::SceneObject* suggestedFriends = nullptr;
  engine::ScrollRect* playingFriendsScrollView = nullptr;
  engine::ScrollRect* suggestedFriendsScrollView = nullptr;
  engine::Button* sendGiftsButton = nullptr;
  engine::Button* sendInvitesButton = nullptr;
  engine::SceneObject* noFriendsGroup = nullptr;
  engine::InputField* searchField = nullptr;

  void OnCreated() override;
  void Start() override;

  void OnEnableDisableGiftCell();
  void OnToggleFriends();
  void OnClearSearch();
  // Sends the gift request to the ticked friends through the social kit; the player is told
  // when the kit reports it sent.
  void OnSend();
  // The ticked rows' Facebook ids in row order, joined by ",".
  std::string SendAllGifts() const;
  std::vector<std::string> TickedFriendIds() const;
  // Invites the friends the player picks in the social kit's chooser, and tells how many it went to.
  void SendAllInvites();
  void OnInviteMore() {}
  void ShowPlayingFriends();
  void ShowSuggestedFriends();

  const std::vector<SendGiftCell*>& Rows() const { return rows_; }
  // What the last send was addressed to.
  const std::string& LastRecipients() const { return lastRecipients_; }

private:
  std::vector<SendGiftCell*> rows_;
  std::string lastRecipients_;
  engine::Subscription sendClick_, inviteClick_, friendsToggle_;
};
