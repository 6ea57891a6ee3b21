/*
 * Answers whether a package is installed and opens it or its store page, on Android through an
 * activity fetched anew for each operation.
 */
#include "platform/app_investigator_platform_bridge.h"

namespace platform {

std::unique_ptr<AppInvestigatorPlatformBridge> AppInvestigatorPlatformBridge::CreateForThisPlatform() {
  return std::make_unique<DesktopAppInvestigator>();
}

bool AppInvestigatorBridgeAndroid::FetchActivity() {
  // An empty fetcher counts the same as one that returns null.
  currentActivity = fetchActivity_ ? fetchActivity_() : nullptr;
  return currentActivity != nullptr;
}

AppInvestigatorPlatformBridge::Answer AppInvestigatorBridgeAndroid::IsPackageInstalled(const std::string& packageId) {
  // Kept apart from NotInstalled, since without an activity nothing was looked up.
  if (!FetchActivity()) return Answer::EntryPointMissing;
  return currentActivity->GetLaunchIntentForPackage(packageId) ? Answer::Installed : Answer::NotInstalled;
}

void AppInvestigatorBridgeAndroid::OpenAppOrStorePage(const std::string& packageId) {
  // Without an activity the request is dropped silently.
  if (!FetchActivity()) return;
  if (const auto intent = currentActivity->GetLaunchIntentForPackage(packageId)) {
    currentActivity->StartActivity(*intent);
    return;
  }
  currentActivity->OpenUrl(StorePagePrefix + packageId);
}

void AppInvestigatorBridgeAndroid::OpenStorePage(const std::string& packageId) {
  if (FetchActivity()) currentActivity->OpenUrl(StorePagePrefix + packageId);
}

}  // namespace platform
