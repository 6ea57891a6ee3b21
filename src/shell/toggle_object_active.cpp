/*
 * Inverts the object's own active flag, regardless of its parents.
 */
#include "shell/toggle_object_active.h"

#include "engine/scene_object.h"

void ToggleObjectActive::Toggle() { Object().SetActive(!Object().ActiveSelf()); }
