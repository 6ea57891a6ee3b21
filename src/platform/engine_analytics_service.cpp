/*
 * Keeps one analytics service for the whole process and builds the recording one whenever Current
 * finds the slot empty, so a reference from Current must not be kept across Set or ResetForTests.
 */
#include "platform/engine_analytics_service.h"

namespace platform {
namespace {

std::unique_ptr<EngineAnalyticsService>& Slot() {
  static std::unique_ptr<EngineAnalyticsService> service;
  return service;
}

}  // namespace

EngineAnalyticsService& EngineAnalyticsService::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingEngineAnalyticsService>();
  return *Slot();
}

void EngineAnalyticsService::Set(std::unique_ptr<EngineAnalyticsService> service) { Slot() = std::move(service); }

void EngineAnalyticsService::ResetForTests() { Slot().reset(); }

void RecordingEngineAnalyticsService::CustomData(const std::string& eventName, const AnalyticsParameters* parameters) {
  // Copies the dictionary, so the record stays valid after the caller's is gone; null becomes
  // nullopt.
  events.push_back({eventName, parameters ? std::optional<AnalyticsParameters>(*parameters) : std::nullopt});
  AnalyticsJournal::Append("engine_analytics", eventName, parameters);
}

}  // namespace platform
