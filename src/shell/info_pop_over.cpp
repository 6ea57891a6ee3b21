/*
 * Logs the tap and deactivates the object this component sits on.
 */
#include "shell/info_pop_over.h"

#include "engine/scene_object.h"
#include "shell/log_manager.h"

void InfoPopOver::OnPopOverClick() {
  LogManager::Log("Click popover");
  Object().SetActive(false);
}
