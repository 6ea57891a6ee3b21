/*
 * Marks the session as opened by a deep link, once a routine has seen both the app and remote
 * configuration ready. The link's address is not read; its arrival alone sets the origin.
 */
#include "services/telemetry/deep_link_manager.h"

#include "services/telemetry/remote_config_manager.h"
#include "shell/engine_config.h"
#include "shell/loading.h"

namespace {

bool& Registered() {
  static bool registered = false;
  return registered;
}

}  // namespace

engine::Routine DeepLinkManager::Register() {
  engine::Until ready([] { return Loading::IsAppInitialised() && RemoteConfigManager::IsInitialised(); });
  co_await ready;
  Registered() = true;
}

bool DeepLinkManager::IsRegistered() { return Registered(); }

void DeepLinkManager::OnDeepLinkActivated(const std::string& /*url*/) {
  // An early link is not queued, so registering later does not bring it back.
  if (!Registered()) return;
  EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::DeepLink);
}

void DeepLinkManager::ResetForTests() { Registered() = false; }
