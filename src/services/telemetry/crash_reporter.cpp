/*
 * Writes each stored crash report to the log with its local time, sends the bare text to analytics
 * and deletes it from the store.
 */
#include "services/telemetry/crash_reporter.h"

#include <string>

#include "engine/formats.h"
#include "platform/crash_reporter.h"
#include "services/telemetry/velkrin.h"
#include "shell/log_manager.h"

void CrashReporter::Start() {
  platform::CrashReporter& reporter = platform::CrashReporter::Current();
  const std::string rule(72, '-');
  for (const platform::StoredCrashReport& report : reporter.StoredReports()) {
    const engine::DateTime local = engine::DateTime::FromSystemTime(report.time).ToLocalTime();
    LogManager::Log(std::string(30, '-') + "CRASH REPORT" + std::string(30, '-'));
    LogManager::Log("Crash: " + engine::Format::DateTimeText(local, "G"));
    LogManager::Log(report.text);
    LogManager::Log(rule);
    Velkrin::LogCrash(report.text);
    // Deletion comes last: if the run ends before it, the report is sent again at the next start
    // and not lost.
    reporter.DeleteStoredReport(report.id);
  }
}
