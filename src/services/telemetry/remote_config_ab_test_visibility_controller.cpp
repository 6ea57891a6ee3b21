/*
 * Applies a remote boolean to the owning object's active state on waking, without listening for
 * later changes.
 */
#include "services/telemetry/remote_config_ab_test_visibility_controller.h"

#include "engine/scene_object.h"
#include "services/telemetry/remote_config_manager.h"

void RemoteConfigABTestVisibilityController::Awake() {
  Object().SetActive(RemoteConfigManager::GetBool(remoteConfigKey, defaultState));
}
