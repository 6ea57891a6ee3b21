/*
 * Puts friends' names and pictures into rows and reports ticks on gift rows. Both cell types share
 * the two helpers, which skip labels and images that aren't set. A SendGiftCell keeps no selection
 * of its own: the checkbox holds it, and each change is passed up to the enclosing
 * SendGiftsDialog.
 */
#include "lobby/friend_cells.h"

#include "engine/image.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/send_gifts_dialog.h"
#include "engine/scene_object.h"
#include "shell/utilities.h"

namespace {

void ShowTexture(engine::Image* image, const std::shared_ptr<const engine::Texture>& texture) {
  if (image && texture) image->sprite = Utilities::CreateSpriteFromTexture(texture);
}

void SetLabel(engine::Text* label, const std::string& text) {
  if (!label) return;
  // Names come from the social network: shown as written, never read as markup.
  label->supportRichText = false;
  label->text = text;
}

}  // namespace

void FriendCell::SetFriendName(const std::string& name) { SetLabel(friendName, name); }
void FriendCell::SetFriendImage(const std::shared_ptr<const engine::Texture>& texture) { ShowTexture(friendImage, texture); }

void SendGiftCell::Start() {
  // The new value is ignored, since the dialog is only told that some tick changed.
  if (checkbox) checkboxChange_ = checkbox->onValueChanged.Subscribe([this](bool) { OnClickCheckbox(); });
}

void SendGiftCell::Select(bool selected) {
  // A tick set from code raises onValueChanged too, so the dialog hears of it once Start has
  // subscribed.
  if (checkbox) checkbox->SetIsOn(selected);
}

bool SendGiftCell::IsSelected() const { return checkbox && checkbox->IsOn(); }

void SendGiftCell::OnClickCheckbox() {
  // The row sits inside the dialog that made it.
  if (auto* dialog = Object().GetComponentInParent<SendGiftsDialog>()) dialog->OnEnableDisableGiftCell();
}

void SendGiftCell::SetFriendName(const std::string& name) { SetLabel(friendName, name); }
void SendGiftCell::SetFriendImage(const std::shared_ptr<const engine::Texture>& texture) {
  ShowTexture(friendImage, texture);
}
