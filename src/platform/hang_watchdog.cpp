/*
 * Detects a main loop that stands still and leaves a report for the next run. A polling thread
 * calls Check, which compares the frame count with the last one seen and writes the file once the
 * count has been still for the time-out. Time-out, running flag and scene name cross threads, so
 * they are atomic or locked; the rest of the stall state belongs to whoever calls Check.
 */
#include "platform/hang_watchdog.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/log.h"

namespace platform {
namespace {

std::unique_ptr<HangWatchdog>& Slot() {
  static std::unique_ptr<HangWatchdog> watchdog;
  return watchdog;
}

// A report names the scene and the wait; one much longer was not written by the watchdog.
constexpr std::size_t kMaxReportBytes = 64 * 1024;

// Removing the file after reading means a hang is reported to one run only. A failed removal does
// not throw.
std::string ReadAndRemove(const std::filesystem::path& file) {
  const engine::FileRead read = engine::ReadFileUpTo(file, kMaxReportBytes);
  if (read.outcome == engine::FileRead::Outcome::Missing) return {};
  if (!read.Ok()) engine::Log::Error("The hang report " + file.string() + " was dropped: " + read.Why(kMaxReportBytes));
  std::error_code error;
  std::filesystem::remove(file, error);
  return read.bytes;
}

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

HangWatchdog& HangWatchdog::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingHangWatchdog>();
  return *Slot();
}

void HangWatchdog::Set(std::unique_ptr<HangWatchdog> watchdog) { Slot() = std::move(watchdog); }

void HangWatchdog::ResetForTests() { Slot().reset(); }

// previousReport_ is read through reportFile_, so reportFile_ has to stay declared first in the
// class.
FrameHangWatchdog::FrameHangWatchdog(std::filesystem::path reportFile, FrameCount frames)
    : reportFile_(std::move(reportFile)), frames_(std::move(frames)), previousReport_(ReadAndRemove(reportFile_)) {}

FrameHangWatchdog::~FrameHangWatchdog() { Stop(); }

void FrameHangWatchdog::SetTimeout(float seconds) { timeout_.store(seconds); }

void FrameHangWatchdog::NoteScene(const std::string& name) {
  const std::lock_guard<std::mutex> lock(sceneLock_);
  scene_ = name;
}

void FrameHangWatchdog::Start(float pollSeconds) {
  // A second Start while running does nothing; assigning over a joinable thread would end the
  // process.
  if (running_.exchange(true)) return;
  thread_ = std::thread([this, pollSeconds] {
    while (running_.load()) {
      Check(SteadySeconds());
      std::this_thread::sleep_for(std::chrono::duration<float>(pollSeconds));
    }
  });
}

void FrameHangWatchdog::Stop() {
  // The flag goes down before the join, or the loop would never end. The join can last a whole
  // poll interval.
  running_.store(false);
  if (thread_.joinable()) thread_.join();
}

bool FrameHangWatchdog::Check(double nowSeconds) {
  const std::int64_t frames = frames_();
  // The first look normally differs from the initial -1, so the stall is measured from that look
  // and not from time 0.
  if (frames != lastFrames_) {
    lastFrames_ = frames;
    lastChange_ = nowSeconds;
    reported_ = false;
    return false;
  }
  const double stalled = nowSeconds - lastChange_;
  // With a time-out of 5 and the last change at 100.0, a look at 104.9 returns false, one at 105.0
  // reports 5.0 s, and later ones stay quiet until the count moves.
  if (reported_ || stalled < timeout_.load()) return false;
  reported_ = true;
  WriteReport(stalled);
  return true;
}

void FrameHangWatchdog::WriteReport(double stalledSeconds) {
  std::string scene;
  {
    // Only the copy is made under the lock, so NoteScene never waits for the file to be written.
    const std::lock_guard<std::mutex> lock(sceneLock_);
    scene = scene_;
  }
  const std::string report = fmt::format("Main loop stalled for {:.1f} s at frame {} in scene \"{}\"\n",
                                         stalledSeconds, lastFrames_, scene);
  std::string error;
  if (!engine::WriteFileAtomically(reportFile_, report, error))
    engine::Log::Error("The hang report cannot be written: " + error);
}

}  // namespace platform
