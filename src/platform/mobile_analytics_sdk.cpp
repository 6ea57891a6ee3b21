/*
 * Holds the process-wide analytics service and the recorder that fills in when none was set. Calls
 * made through Current reach the recorder, which keeps them in its public lists and appends them
 * to one shared journal.
 */
#include "platform/mobile_analytics_sdk.h"

namespace platform {
namespace {

constexpr const char* kJournal = "mobile_analytics";

std::unique_ptr<MobileAnalyticsSdk>& Slot() {
  static std::unique_ptr<MobileAnalyticsSdk> sdk;
  return sdk;
}

}  // namespace

MobileAnalyticsSdk& MobileAnalyticsSdk::Current() {
  // Created on first use, so after a reset or a null Set the next call starts with an empty
  // recorder.
  if (!Slot()) Slot() = std::make_unique<RecordingMobileAnalyticsSdk>();
  return *Slot();
}

void MobileAnalyticsSdk::Set(std::unique_ptr<MobileAnalyticsSdk> sdk) { Slot() = std::move(sdk); }

void MobileAnalyticsSdk::ResetForTests() { Slot().reset(); }

void RecordingMobileAnalyticsSdk::LogEvent(const std::string& name) {
  events.push_back({name, false, {}});
  AnalyticsJournal::Append(kJournal, name, nullptr);
}

void RecordingMobileAnalyticsSdk::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // The flag keeps a call with an empty parameter list distinct from one without parameters.
  events.push_back({name, true, parameters});
  AnalyticsJournal::Append(kJournal, name, &parameters);
}

void RecordingMobileAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties.emplace_back(name, value);
  AnalyticsJournal::Append(kJournal, "set_user_property", nullptr, {{"name", name}, {"value", value}});
}

void RecordingMobileAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled = enabled;
  AnalyticsJournal::Append(kJournal, "set_analytics_collection_enabled", nullptr, {{"enabled", enabled}});
}

}  // namespace platform
