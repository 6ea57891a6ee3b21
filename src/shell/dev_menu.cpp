/*
 * Outside development builds the menu object destroys itself on start; inside them its reset
 * button wipes the stored settings.
 */
#include "shell/dev_menu.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"

void DevMenu::Start() {
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  if (resetSettingsButton)
    resetClick_ = resetSettingsButton->onClick.Subscribe([] { engine::StoredSettings::DeleteAll(); });
#else
  Object().Destroy();
#endif
}
