#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A crash report kept from an earlier run.
struct StoredCrashReport {
  std::string id;
  std::chrono::system_clock::time_point time;
  std::string text;
};

// The crash reporter: user metadata that rides along with every report, the number of log lines
// kept for a report, handled exceptions sent as reports of their own, and the reports of
// earlier runs' crashes, kept until deleted.
class CrashReporter {
public:
  virtual ~CrashReporter() = default;
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
  virtual void SetLogBufferLines(int lines) = 0;
  virtual void LogException(const std::string& message) = 0;
  // Oldest first.
  virtual std::vector<StoredCrashReport> StoredReports() = 0;
  virtual void DeleteStoredReport(const std::string& id) = 0;

  // The reporter in use; a RecordingCrashReporter until one is installed.
  static CrashReporter& Current();
  static void Install(std::shared_ptr<CrashReporter> reporter);
  // Back to a fresh recording stand-in.
  static void ResetForTests();
};

// No crash service on this machine: keeps what it is given, so tests and the app's own
// diagnostics can read it.
class RecordingCrashReporter : public CrashReporter {
public:
  void SetMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }
  void SetLogBufferLines(int lines) override { logBufferLines = lines; }
  void LogException(const std::string& message) override { exceptions.push_back(message); }
  std::vector<StoredCrashReport> StoredReports() override { return storedReports; }
  void DeleteStoredReport(const std::string& id) override;

  std::map<std::string, std::string> metadata;
  int logBufferLines = 0;
  std::vector<std::string> exceptions;
  std::vector<StoredCrashReport> storedReports;
};

// The desktop's store: a fatal signal writes a report (time, signal, backtrace) into a folder
// with async-signal-safe calls only and is then raised again, so the process still dies of it;
// the next run lists the folder's reports and deletes them once forwarded.
class DesktopCrashReporter : public RecordingCrashReporter {
public:
  // A report is a time line and a stack of addresses; a longer file is skipped.
  static constexpr std::size_t kMaxReportBytes = 256 * 1024;

  explicit DesktopCrashReporter(std::filesystem::path folder);

  std::vector<StoredCrashReport> StoredReports() override;
  void DeleteStoredReport(const std::string& id) override;

  // Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT for the whole process, writing into
  // folder. The last call wins.
  static void InstallFatalSignalHandler(const std::filesystem::path& folder);

private:
  std::filesystem::path folder_;
};

}  // namespace platform
