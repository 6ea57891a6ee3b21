#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/app_investigator_platform_bridge.h"

// One sibling app of the maker, as configured.
struct AppData {
  std::string RemoteConfigName;  // the app's name in the remote cross-promotion lists
  std::string AndroidBundleId;
  std::string AppConstantsName{};
  std::string IOSUrlScheme{};
  std::string IOSAppStoreId{};
  std::string UnselectedImageAddressable{};
  std::string SelectedImageAddressable{};
  std::string UnselectedImageAddressableV3{};
  std::string SelectedImageAddressableV3{};
  std::string AppStoreName{};
  std::string APIAppName{};
};

// Knows the sibling apps and asks the platform which are installed. Main thread only.
class AppInvestigatorBridge : public engine::Component {
public:
  // The bridge of the scene, or null where none is placed.
  static AppInvestigatorBridge* Instance() { return instance_; }

  std::vector<AppData> appData;
  // Made for this platform at start unless set before.
  std::unique_ptr<platform::AppInvestigatorPlatformBridge> appInvestigator;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // False without a bridge or an implementation, and when the platform cannot answer (logged).
  static bool IsPackageInstalled(const std::string& packageId);
  // Nothing without a bridge or an implementation.
  static void OpenAppOrStorePage(const std::string& packageId);
  static void OpenStorePage(const std::string& packageId);

  static void ResetForTests() { instance_ = nullptr; }

private:
  static platform::AppInvestigatorPlatformBridge* Implementation();
  static inline AppInvestigatorBridge* instance_ = nullptr;
};
