#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "lobby/profile_picture_controller.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Image;
class Prefab;
class SceneObject;
}  // namespace engine

// One choice of the picture selector: a click makes its record the active picture.
class ProfilePictureCell : public engine::Component {
public:
  engine::Button* button = nullptr;
  engine::Image* image = nullptr;
  engine::SceneObject* selectionImage = nullptr;

  // Binds the button: the layout sets it after the cell is made.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the cell exactly when there is a record.
  void SetData(std::optional<ProfilePictureController::PictureData> data);
  void UpdateSelection();
  bool IsSelected() const;
  const std::optional<ProfilePictureController::PictureData>& Data() const { return data_; }

private:
  std::optional<ProfilePictureController::PictureData> data_;
  engine::Subscription click_, pictureChange_;
};

// The picture selector: a cell per account source, then one per avatar. While it offers a
// picture it can be closed only once a picture is active.
class ProfilePictureSelector : public Dialog {
public:
  std::shared_ptr<engine::Prefab> cellTemplate;
  engine::SceneObject* cellParent = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateSocialPictures();
  void UpdateAvatars();
  void UpdateCloseButton();
  // Whether any cell offers a picture.
  bool HasChoice() const;

  std::map<ProfilePictureController::PictureType, ProfilePictureCell*> loginServicePictures;
  std::vector<ProfilePictureCell*> avatarsPictures;

private:
  ProfilePictureCell& MakeCell();
  engine::Subscription pictureChange_, avatarsChange_, availableChange_;
};

// Opens the selector; inert (or hidden) when the player has fewer than two account pictures,
// decided once, when it is created.
class ProfilePictureSelectorButton : public engine::Component {
public:
  bool isProfilePicture = false;

  void Start() override;

private:
  engine::Subscription click_;
};
