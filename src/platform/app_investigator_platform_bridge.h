#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Whether other apps are on the device, and opening them or their store pages. Main thread only.
class AppInvestigatorPlatformBridge {
public:
  enum class Answer { Installed, NotInstalled, EntryPointMissing };

  virtual ~AppInvestigatorPlatformBridge() = default;
  virtual Answer IsPackageInstalled(const std::string& packageId) = 0;
  virtual void OpenAppOrStorePage(const std::string& packageId) = 0;
  virtual void OpenStorePage(const std::string& packageId) = 0;

  // This platform's implementation: on the desktop nothing is installed and nothing opens.
  static std::unique_ptr<AppInvestigatorPlatformBridge> CreateForThisPlatform();
};

class DesktopAppInvestigator : public AppInvestigatorPlatformBridge {
public:
  Answer IsPackageInstalled(const std::string&) override { return Answer::NotInstalled; }
  void OpenAppOrStorePage(const std::string&) override {}
  void OpenStorePage(const std::string&) override {}
};

// A fixed set of installed packages; keeps what it was asked to open.
class RecordingAppInvestigator : public AppInvestigatorPlatformBridge {
public:
  explicit RecordingAppInvestigator(std::set<std::string> installed = {}) : installed(std::move(installed)) {}
  Answer IsPackageInstalled(const std::string& packageId) override {
    return installed.contains(packageId) ? Answer::Installed : Answer::NotInstalled;
  }
  void OpenAppOrStorePage(const std::string& packageId) override { opened.push_back(packageId); }
  void OpenStorePage(const std::string& packageId) override { storePages.push_back(packageId); }

  std::set<std::string> installed;
  std::vector<std::string> opened;
  std::vector<std::string> storePages;
};

// The Android app's current activity with its package manager.
class AndroidActivity {
public:
  struct LaunchIntent {
    std::string packageId;
  };
  virtual ~AndroidActivity() = default;
  virtual std::optional<LaunchIntent> GetLaunchIntentForPackage(const std::string& packageId) = 0;
  virtual void StartActivity(const LaunchIntent& intent) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// Android: installed means the package manager has a launch intent for the package; an app
// without one is offered through its store page.
class AppInvestigatorBridgeAndroid : public AppInvestigatorPlatformBridge {
public:
  static constexpr const char* StorePagePrefix = "market://details?id=";
  // Fetched again before each operation; null when the runtime's entry point is missing.
  using ActivityFetcher = std::function<AndroidActivity*()>;

  explicit AppInvestigatorBridgeAndroid(ActivityFetcher fetchActivity) : fetchActivity_(std::move(fetchActivity)) {}

  Answer IsPackageInstalled(const std::string& packageId) override;
  void OpenAppOrStorePage(const std::string& packageId) override;
  void OpenStorePage(const std::string& packageId) override;

  AndroidActivity* currentActivity = nullptr;

private:
  bool FetchActivity();
  ActivityFetcher fetchActivity_;
};

}  // namespace platform
