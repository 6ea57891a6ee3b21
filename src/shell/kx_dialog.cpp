/*
 * Settles a popup's placement name and plays its out animation, whose name is the dialog
 * identifier followed by "_Out".
 */
#include "shell/kx_dialog.h"

#include "engine/animator.h"
#include "engine/scene_object.h"

namespace Morrowick {

void KxDialog::SetPlacementName(const std::string& name) {
  if (!name.empty()) placementName = name;
  // Runs for an empty argument too, so a placement given earlier survives one.
  if (placementName.empty() || placementName == "Default") placementName = Object().Name();
}

void KxAnimateDialogOnTap::OnClick() {
  if (!Dialog) return;
  if (auto* animation = Dialog->GetComponent<engine::Animator>()) animation->Play(Dialog->dialogIdentifier + "_Out");
}

}  // namespace Morrowick
