/*
 * Holds the process-wide attribution service, which starts as a recording one and is never null.
 * Events sent to the recording service go both to its own list and to the analytics journal.
 */
#include "platform/install_attribution.h"

namespace platform {
namespace {

std::shared_ptr<InstallAttribution>& Installed() {
  static std::shared_ptr<InstallAttribution> service = std::make_shared<RecordingInstallAttribution>();
  return service;
}

}  // namespace

InstallAttribution& InstallAttribution::Current() { return *Installed(); }

void InstallAttribution::Install(std::shared_ptr<InstallAttribution> service) {
  // Installing null brings in a fresh recording service with no events.
  Installed() = service ? std::move(service) : std::make_shared<RecordingInstallAttribution>();
}

void InstallAttribution::ResetForTests() { Installed() = std::make_shared<RecordingInstallAttribution>(); }

void RecordingInstallAttribution::SendEvent(const std::string& name, const AnalyticsParameters& values) {
  events.push_back({name, values});
  AnalyticsJournal::Append("attribution", name, &values);
}

}  // namespace platform
