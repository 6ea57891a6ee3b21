/*
 * Takes out the whole owning object, not just this component.
 */
#include "poker/round/pick_enabler.h"

#include "engine/scene_object.h"

void PickEnabler::OnEnable() { Object().Destroy(); }
