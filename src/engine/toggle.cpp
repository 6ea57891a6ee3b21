/*
 * Runs the on/off state of toggles and the query over a toggle group. Clicks and both setters go
 * through Set, which changes the state, updates the checkmark and then, if asked, raises
 * onValueChanged. A group keeps no list of members; they are found by searching the hierarchy from
 * its root.
 */
#include "engine/toggle.h"

#include "engine/scene_object.h"

namespace engine {

// Lists the copied members by hand; onValueChanged is left out, so a copy starts without the
// original's listeners.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_), group_(other.group_) {}

bool ToggleGroup::AnyTogglesOn() const {
  // Toggles of a group sit anywhere; the scene is searched from the group's root.
  const SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  for (const Toggle* toggle : root->GetComponentsInChildren<Toggle>())
    if (toggle->Group() == this && toggle->IsOn()) return true;
  return false;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetCheckmark(Graphic* graphic) {
  graphic_.Set(*this, graphic);
  // Brings a newly assigned graphic in line with the current state at once, not at the next change
  // or enable.
  ShowCheckmark();
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = Group();
  if (!on && isOn_ && group && !group->allowSwitchOff && notify) return;
  if (on && group) {
    const SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent();
    for (Toggle* other : root->GetComponentsInChildren<Toggle>(true))
      if (other != this && other->Group() == group && other->isOn_) other->Set(false, true);
  }
  // Setting the current value again raises no event. On a real change, state and checkmark are
  // updated before Raise, so listeners see the new value.
  if (isOn_ == on) return;
  isOn_ = on;
  ShowCheckmark();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowCheckmark() const {
  if (Graphic* mark = Checkmark()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = Group();
  // Clicking the toggle that is on does nothing here, since the group does not allow switching
  // off.
  if (isOn_ && group && !group->allowSwitchOff) return;
  Set(!isOn_, true);
}

}  // namespace engine
