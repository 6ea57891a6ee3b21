#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The crash reporter: user metadata that rides along with every report, the number of log lines
// kept for a report, and handled exceptions sent as reports of their own.
class CrashReporter {
public:
  virtual ~CrashReporter() = default;
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
  virtual void SetLogBufferLines(int lines) = 0;
  virtual void LogException(const std::string& message) = 0;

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

  std::map<std::string, std::string> metadata;
  int logBufferLines = 0;
  std::vector<std::string> exceptions;
};

}  // namespace platform
