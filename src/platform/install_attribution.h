#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics_journal.h"

namespace platform {

// The install-attribution service. The developer key is a secret of the build: implementations
// never log it.
class InstallAttribution {
public:
  virtual ~InstallAttribution() = default;
  virtual void Init(const std::string& developerKey, const std::string& appId) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual void Start() = 0;
  virtual bool IsInitialized() const = 0;
  // One in-app event with its text values (an absent value stays absent).
  virtual void SendEvent(const std::string& name, const AnalyticsParameters& values) = 0;

  // The service in use; a RecordingInstallAttribution until one is installed.
  static InstallAttribution& Current();
  static void Install(std::shared_ptr<InstallAttribution> service);
  static void ResetForTests();
};

// No attribution service on this machine: keeps the calls for tests.
class RecordingInstallAttribution : public InstallAttribution {
public:
  void Init(const std::string& developerKey, const std::string& appId) override {
    this->developerKey = developerKey;
    this->appId = appId;
    initialised = true;
  }
  void SetDebugLog(bool on) override { debugLog = on; }
  void Start() override { started = initialised; }
  bool IsInitialized() const override { return initialised; }
  // Kept, and written to the analytics journal ("attribution").
  void SendEvent(const std::string& name, const AnalyticsParameters& values) override;

  struct Event {
    std::string name;
    AnalyticsParameters values;
  };
  std::vector<Event> events;

  std::string developerKey;
  std::string appId;
  bool initialised = false;
  bool debugLog = false;
  bool started = false;
};

}  // namespace platform
