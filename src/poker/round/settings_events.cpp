/*
 * Creates the carrier and, on destruction, clears the shared pointer unless another carrier has
 * taken it over.
 */
#include "poker/round/settings_events.h"

#include "engine/scene_manager.h"
#include "engine/scene_object.h"

SettingsEvents& SettingsEvents::Create() { return engine::CreateObject("SettingsEvents").AddComponent<SettingsEvents>(); }

void SettingsEvents::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}
