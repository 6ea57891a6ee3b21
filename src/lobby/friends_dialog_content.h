#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class CanvasGroup;
class Prefab;
class SceneObject;
}  // namespace engine
class FriendCell;

// The friends view: the Facebook friends who play, with an invite button, filled again on every
// sign-in change while enabled (the earlier rows go first).
class FriendsDialogContent : public engine::Component {
public:
  static constexpr const char* MissingReferencesWarning = "Cannot populate friends table, missing references.";

  std::shared_ptr<engine::Prefab> friendCellTemplate;
  engine::SceneObject* contentArea = nullptr;
  engine::SceneObject* inviteButton = nullptr;
  engine::SceneObject* noFriendsText = nullptr;
  engine::CanvasGroup* classicAPIGroup = nullptr;
  engine::CanvasGroup* limitedAPIGroup = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void SetupFriendsDialog();
  void OnInviteClick();

  const std::vector<FriendCell*>& Rows() const { return rows_; }

protected:
  // Binds the invite button's click, once.
  void BindInviteButton();

private:
  void PopulateTable();

  std::vector<FriendCell*> rows_;
  engine::Subscription loginChange_, inviteClick_;
  bool inviteBound_ = false;
};

// The portrait friends page: which footer and overlays show, by the sign-in and the connection.
class FriendsDialogContent_Portrait : public FriendsDialogContent {
public:
  engine::SceneObject* defaultFooterObject = nullptr;
  engine::SceneObject* fbLoginOverlayObject = nullptr;
  engine::SceneObject* networkOverlayObject = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetupFriendsDialog() override;
  void OnNetworkStateChange(bool available);

private:
  engine::Subscription networkChange_;
};
