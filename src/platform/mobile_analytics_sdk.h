#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics_journal.h"

namespace platform {

// The mobile analytics service: events by name with or without an ordered parameter list (text,
// 64-bit integer or double values), user properties and the collection switch. Main thread.
class MobileAnalyticsSdk {
public:
  virtual ~MobileAnalyticsSdk() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

  // The service in use: the recording stand-in unless one was put in its place.
  static MobileAnalyticsSdk& Current();
  static void Set(std::unique_ptr<MobileAnalyticsSdk> sdk);
  static void ResetForTests();
};

// No such service here: keeps every call and writes it to the analytics journal
// ("mobile_analytics").
class RecordingMobileAnalyticsSdk : public MobileAnalyticsSdk {
public:
  struct Event {
    std::string name;
    bool withParameters = false;
    AnalyticsParameters parameters;
  };

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;

  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> userProperties;
  bool collectionEnabled = false;
};

}  // namespace platform
