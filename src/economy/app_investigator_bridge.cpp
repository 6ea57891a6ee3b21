/*
 * Forwards questions about installed apps and store pages to a platform implementation held by the
 * registered scene component. Awake registers the component and Start supplies the implementation,
 * so the static calls have nothing to forward to until both are in place.
 */
#include "economy/app_investigator_bridge.h"

#include "shell/log_manager.h"

using Answer = platform::AppInvestigatorPlatformBridge::Answer;

void AppInvestigatorBridge::Awake() { instance_ = this; }

void AppInvestigatorBridge::Start() {
  // An implementation assigned before Start is kept, which lets a caller substitute its own.
  if (!appInvestigator) appInvestigator = platform::AppInvestigatorPlatformBridge::CreateForThisPlatform();
}

void AppInvestigatorBridge::OnDestroy() {
  // Destroying an older bridge must not unregister a newer one that has since taken its place.
  if (instance_ == this) instance_ = nullptr;
}

platform::AppInvestigatorPlatformBridge* AppInvestigatorBridge::Implementation() {
  return instance_ ? instance_->appInvestigator.get() : nullptr;
}

bool AppInvestigatorBridge::IsPackageInstalled(const std::string& packageId) {
  platform::AppInvestigatorPlatformBridge* implementation = Implementation();
  if (!implementation) return false;
  const Answer answer = implementation->IsPackageInstalled(packageId);
  if (answer == Answer::EntryPointMissing) LogManager::LogError("AppInvestigator: the platform's entry point is missing");
  return answer == Answer::Installed;
}

void AppInvestigatorBridge::OpenAppOrStorePage(const std::string& packageId) {
  if (auto* implementation = Implementation()) implementation->OpenAppOrStorePage(packageId);
}

void AppInvestigatorBridge::OpenStorePage(const std::string& packageId) {
  if (auto* implementation = Implementation()) implementation->OpenStorePage(packageId);
}
