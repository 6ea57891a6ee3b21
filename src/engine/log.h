#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The application log. Writes to standard error by default; tests add a capturing sink.
// Safe from any thread.
class Log {
public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string message);
  static void Warning(std::string message);
  static void Error(std::string message);
  static void Exception(std::string message);
  static void Write(LogLevel level, std::string message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether the default standard-error sink writes (tests may silence it).
  static void SetConsoleEnabled(bool enabled);
  static void Reset();
};

// Collects every entry while alive; for tests.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<LogEntry> Entries() const;
  bool Contains(LogLevel level, const std::string& fragment) const;

private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  int sinkId_;
};

}  // namespace engine
