#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics_journal.h"

namespace platform {

// The social network's sign-in library: initialisation and the logged-in state, and the library's
// own screens, during which it asks the game to hide. Main thread only.
class SocialNetworkSdk {
public:
  using InitCallback = std::function<void()>;
  // isGameShown is false while the library's own screen covers the game.
  using HideCallback = std::function<void(bool isGameShown)>;

  virtual ~SocialNetworkSdk() = default;
  virtual bool IsInitialized() const = 0;
  // onInitComplete runs once initialisation has finished; onHide whenever the library's screen
  // comes or goes.
  virtual void Init(InitCallback onInitComplete, HideCallback onHide) = 0;
  virtual bool IsLoggedIn() const = 0;
  // One app event for the network's advertising reports; a library without them ignores it.
  virtual void LogAppEvent(const std::string& /*name*/, float /*valueToSum*/,
                           const std::map<std::string, std::string>& /*parameters*/) {}
  // The same with typed values in their order, or with no dictionary at all.
  virtual void LogTypedAppEvent(const std::string& /*name*/, float /*valueToSum*/,
                                const AnalyticsParameters* /*parameters*/) {}
  // Whether the library logs purchases on its own.
  virtual bool AutoLogAppEventsEnabled() const { return false; }

  // The library in use: the stand-in unless a test or a platform build put another in its place.
  static SocialNetworkSdk& Current();
  static void Set(std::unique_ptr<SocialNetworkSdk> sdk);
  static void ResetForTests();
};

// Initialises at once, logged out; ShowOwnScreen plays the library's screen coming and going.
class SocialNetworkSdkStandIn : public SocialNetworkSdk {
public:
  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, HideCallback onHide) override;
  bool IsLoggedIn() const override { return loggedIn; }
  void ShowOwnScreen(bool shown) const;
  struct AppEvent {
    std::string name;
    float valueToSum = 0.0f;
    std::map<std::string, std::string> parameters;
  };
  struct TypedAppEvent {
    std::string name;
    float valueToSum = 0.0f;
    std::optional<AnalyticsParameters> parameters;
  };
  // Kept, for tests to read, and written to the analytics journal ("social").
  void LogAppEvent(const std::string& name, float valueToSum,
                   const std::map<std::string, std::string>& parameters) override;
  void LogTypedAppEvent(const std::string& name, float valueToSum, const AnalyticsParameters* parameters) override;
  bool AutoLogAppEventsEnabled() const override { return autoLogAppEvents; }
  std::vector<AppEvent> appEvents;
  std::vector<TypedAppEvent> typedAppEvents;
  bool autoLogAppEvents = false;

  bool loggedIn = false;
  int initCalls = 0;

private:
  bool initialized_ = false;
  HideCallback onHide_;
};

}  // namespace platform
