#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

// One sibling app of the maker.
struct AppData {
  std::string RemoteConfigName;  // the app's name in remote configuration
  std::string AndroidBundleId;
};

// Knows the sibling apps and asks the platform which are installed. Main thread only.
class AppInvestigatorBridge : public engine::Component {
public:
  // The bridge of the scene, or null where none is placed.
  static AppInvestigatorBridge* Instance() { return instance_; }

  std::vector<AppData> appData;

  void Awake() override;
  void OnDestroy() override;

  // False where the platform cannot tell (no query installed).
  static bool IsPackageInstalled(const std::string& packageId);
  using PackageQuery = std::function<bool(const std::string& packageId)>;
  static void SetPackageQuery(PackageQuery query);

  static void ResetForTests();

private:
  static inline AppInvestigatorBridge* instance_ = nullptr;
};
