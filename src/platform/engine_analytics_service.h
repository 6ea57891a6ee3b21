#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics_journal.h"

namespace platform {

// The engine vendor's analytics service: whether its services are initialised, and one custom
// data event (a name and a dictionary, or none). Main thread.
class EngineAnalyticsService {
public:
  virtual ~EngineAnalyticsService() = default;
  virtual bool IsInitialized() const = 0;
  virtual void CustomData(const std::string& eventName, const AnalyticsParameters* parameters) = 0;

  // The service in use: the recording stand-in unless one was put in its place.
  static EngineAnalyticsService& Current();
  static void Set(std::unique_ptr<EngineAnalyticsService> service);
  static void ResetForTests();
};

// Ready from the start; keeps every event and writes it to the analytics journal
// ("engine_analytics").
class RecordingEngineAnalyticsService : public EngineAnalyticsService {
public:
  struct Event {
    std::string name;
    std::optional<AnalyticsParameters> parameters;
  };

  bool IsInitialized() const override { return initialized; }
  void CustomData(const std::string& eventName, const AnalyticsParameters* parameters) override;

  bool initialized = true;
  std::vector<Event> events;
};

}  // namespace platform
