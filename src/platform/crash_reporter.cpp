#include "platform/crash_reporter.h"

namespace platform {
namespace {

std::shared_ptr<CrashReporter>& Installed() {
  static std::shared_ptr<CrashReporter> reporter = std::make_shared<RecordingCrashReporter>();
  return reporter;
}

}  // namespace

CrashReporter& CrashReporter::Current() { return *Installed(); }

void CrashReporter::Install(std::shared_ptr<CrashReporter> reporter) {
  Installed() = reporter ? std::move(reporter) : std::make_shared<RecordingCrashReporter>();
}

void CrashReporter::ResetForTests() { Installed() = std::make_shared<RecordingCrashReporter>(); }

}  // namespace platform
