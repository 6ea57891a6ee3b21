#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The application-not-responding watchdog: a time-out in seconds, and the report of a hang that
// the previous run recorded (empty when there was none).
class HangWatchdog {
public:
  virtual ~HangWatchdog() = default;
  virtual void SetTimeout(float seconds) = 0;
  virtual std::string StoredStackTrace() = 0;

  // The watchdog in use: a recording stand-in unless the app put a running one in its place.
  static HangWatchdog& Current();
  static void Set(std::unique_ptr<HangWatchdog> watchdog);
  static void ResetForTests();
};

// Keeps what it is given, for tests.
class RecordingHangWatchdog : public HangWatchdog {
public:
  void SetTimeout(float seconds) override { timeout = seconds; }
  std::string StoredStackTrace() override { return stackTrace; }

  float timeout = 0;
  std::string stackTrace;
};

// Watches the main loop's frame count from a thread of its own: when it has not moved for the
// time-out, it writes one report (how long the loop stood still, and in which scene) to a file
// that the next run reads back. The previous run's report is read, and removed, at construction.
class FrameHangWatchdog : public HangWatchdog {
public:
  using FrameCount = std::function<std::int64_t()>;

  static constexpr float DefaultTimeout = 5.0f;

  // frames is read on the watchdog's thread and must be safe there.
  FrameHangWatchdog(std::filesystem::path reportFile, FrameCount frames);
  ~FrameHangWatchdog() override;

  void SetTimeout(float seconds) override;
  std::string StoredStackTrace() override { return previousReport_; }
  // The scene the main loop is in, for the report. Any thread.
  void NoteScene(const std::string& name);

  // Polls every pollSeconds of the steady clock until stopped.
  void Start(float pollSeconds = 0.1f);
  void Stop();
  // One look at the frame count at a time in seconds: what the thread does at each poll, open
  // to tests with a clock of their own. True when this look wrote a report.
  bool Check(double nowSeconds);

private:
  void WriteReport(double stalledSeconds);

  std::filesystem::path reportFile_;
  FrameCount frames_;
  std::string previousReport_;
  std::atomic<float> timeout_{DefaultTimeout};
  std::mutex sceneLock_;
  std::string scene_;
  std::int64_t lastFrames_ = -1;
  double lastChange_ = 0;
  bool reported_ = false;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace platform
