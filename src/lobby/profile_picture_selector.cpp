/*
 * Lets the player choose among the account picture, the login services' pictures and the app
 * avatars. The dialog fills its cells when enabled and refills them when the controller or the
 * avatar catalogue reports a change. A click on a cell goes to the controller, whose change event
 * comes back to update the selection marks and the close button. A separate button opens the
 * dialog when there are at least two account or service pictures.
 */
#include "lobby/profile_picture_selector.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "lobby/avatar_controller.h"
#include "services/web/federated_user_system.h"
#include "services/web/social_login_service.h"
#include "shell/dialog_system.h"
#include "shell/utilities.h"

using PictureType = ProfilePictureController::PictureType;
using PictureData = ProfilePictureController::PictureData;

// ---- ProfilePictureCell

void ProfilePictureCell::Start() {
  if (button)
    click_ = button->onClick.Subscribe([this] {
      // The record is read at the click, so a cell that has been given other data selects what it
      // holds now.
      if (data_) ProfilePictureController::SetActivePicture(*data_);
    });
}

// Listens only while enabled; SetData updates the mark itself when a cell is filled.
void ProfilePictureCell::OnEnable() {
  pictureChange_ = ProfilePictureController::OnCurrentUserPictureChange().Subscribe([this] { UpdateSelection(); });
}

void ProfilePictureCell::OnDisable() { pictureChange_.Reset(); }

// A cell without data is hidden rather than destroyed, so it can be filled again later.
void ProfilePictureCell::SetData(std::optional<PictureData> data) {
  data_ = std::move(data);
  Object().SetActive(data_.has_value());
  if (!data_) return;
  // The texture may not have arrived yet, and the image then stays as it is.
  // OnAvailablePicturesChanged makes the selector call SetData again.
  if (const auto texture = ProfilePictureController::GetProfilePicture(*data_); texture && image)
    image->sprite = Utilities::CreateSpriteFromTexture(texture);
  UpdateSelection();
}

void ProfilePictureCell::UpdateSelection() {
  if (selectionImage) selectionImage->SetActive(IsSelected());
}

bool ProfilePictureCell::IsSelected() const {
  const auto& active = ProfilePictureController::ActiveProfilePicData();
  // Type alone is not enough, since avatars share one type and differ only in Data.
  return active && data_ && active->PictureType == data_->PictureType && active->Data == data_->Data;
}

// ---- ProfilePictureSelector

void ProfilePictureSelector::OnEnable() {
  Dialog::OnEnable();
  // Everything is filled before subscribing, so changes made while the dialog was disabled are
  // picked up here.
  UpdateSocialPictures();
  UpdateAvatars();
  UpdateCloseButton();
  pictureChange_ = ProfilePictureController::OnCurrentUserPictureChange().Subscribe([this] { UpdateCloseButton(); });
  avatarsChange_ = AvatarController::OnAvatarsChange().Subscribe([this] { UpdateAvatars(); });
  availableChange_ = ProfilePictureController::OnAvailablePicturesChanged().Subscribe([this] { UpdateSocialPictures(); });
}

void ProfilePictureSelector::OnDisable() {
  pictureChange_.Reset();
  avatarsChange_.Reset();
  availableChange_.Reset();
  Dialog::OnDisable();
}

ProfilePictureCell& ProfilePictureSelector::MakeCell() {
  return *cellTemplate->Instantiate(*cellParent).GetComponent<ProfilePictureCell>();
}

void ProfilePictureSelector::UpdateSocialPictures() {
  if (!cellTemplate || !cellParent) return;
  const auto cellFor = [this](PictureType type) -> ProfilePictureCell& {
    // A reference into the map, so the new cell is remembered and reused at the next update
    // instead of adding a second one.
    ProfilePictureCell*& cell = loginServicePictures[type];
    if (!cell) cell = &MakeCell();
    return *cell;
  };
  cellFor(PictureType::Cardavel).SetData(ProfilePictureController::GetKWPictureData());
  for (const SocialLoginService* service : FederatedUserSystem::GetAllLoginServices())
    cellFor(ProfilePictureController::SocialProviderToPictureType(service))
        .SetData(ProfilePictureController::GetPictureDataFor(service));
  UpdateCloseButton();
}

void ProfilePictureSelector::UpdateAvatars() {
  if (!cellTemplate || !cellParent) return;
  const auto avatars = AvatarController::GetAllAvatarData();
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    // Cells are created only when the list outgrows those already made.
    if (i == avatarsPictures.size()) avatarsPictures.push_back(&MakeCell());
    avatarsPictures[i]->SetData(PictureData{static_cast<std::int32_t>(PictureType::Avatar), avatars[i]->Key});
  }
  // Surplus cells are emptied, which hides them. If the list shrinks from five avatars to three,
  // cells 3 and 4 are cleared.
  for (std::size_t i = avatars.size(); i < avatarsPictures.size(); ++i) avatarsPictures[i]->SetData(std::nullopt);
  UpdateCloseButton();
}

// Looks at the cells' data, not the controller, so it reflects what is on offer in the dialog;
// empty cells do not count.
bool ProfilePictureSelector::HasChoice() const {
  const auto offers = [](const ProfilePictureCell* cell) { return cell && cell->Data().has_value(); };
  for (const auto& [type, cell] : loginServicePictures)
    if (offers(cell)) return true;
  for (const ProfilePictureCell* cell : avatarsPictures)
    if (offers(cell)) return true;
  return false;
}

// Called after each refill as well as on a change of choice, because both the active record and
// the offered cells decide the result.
void ProfilePictureSelector::UpdateCloseButton() {
  // With nothing to choose the player could never leave.
  const bool closable = ProfilePictureController::ActiveProfilePicData().has_value() || !HasChoice();
  if (closeButton) closeButton->Object().SetActive(closable);
}

// ---- ProfilePictureSelectorButton

void ProfilePictureSelectorButton::Start() {
  // Avatars are not counted. An account picture and one service picture make two, enough for the
  // button to work.
  int pictures = ProfilePictureController::GetKWPictureData() ? 1 : 0;
  for (const SocialLoginService* service : FederatedUserSystem::GetAllLoginServices())
    pictures += ProfilePictureController::GetPictureDataFor(service) ? 1 : 0;
  auto* button = Object().GetComponent<engine::Button>();
  if (pictures < 2) {
    // A button that also shows the player's picture stays visible and only stops reacting; a plain
    // one is hidden.
    if (isProfilePicture) {
      if (button) button->interactable = false;
    } else {
      Object().SetActive(false);
    }
    return;
  }
  if (button)
    click_ = button->onClick.Subscribe([] {
      // The sign-in is checked again at the click, as it may have ended since Start.
      if (FederatedUserSystem::IsSignedIn()) DialogSystem::Push<ProfilePictureSelector>();
    });
}
