/*
 * Reports how CPU time per frame is spread over the recorded samples, and reads the thread and
 * process CPU clocks. Those clocks count time spent computing, not waiting, so a cost is the
 * difference between two readings.
 */
#include "engine/sdl/frame_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine::sdl {

double FrameProfile::Percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank, counted from 1: for 10 samples p95 gives ceil(9.5) = 10, the largest, and p50
  // gives 5. Rank 0, from p = 0, is raised to 1 below.
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
  const auto index = static_cast<size_t>(std::max(1.0, rank)) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameProfile::Summary() const {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "frames %d, cpu ms per frame: p50 %.3f, p95 %.3f, p99 %.3f, max %.3f", Count(),
                Percentile(50), Percentile(95), Percentile(99), Percentile(100));
  return buffer;
}

namespace {
double CpuMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

double FrameProfile::ThreadCpuMilliseconds() { return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID); }
double FrameProfile::ProcessCpuMilliseconds() { return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace engine::sdl
