#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

// CPU time of each frame (milliseconds), summarised as percentiles.
class FrameProfile {
public:
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  int Count() const { return static_cast<int>(samples_.size()); }
  // The latest sample; 0 without samples.
  double Last() const { return samples_.empty() ? 0 : samples_.back(); }
  // Nearest-rank percentile (p in 0..100); 0 without samples.
  double Percentile(double p) const;
  // "frames N, cpu ms per frame: p50 A, p95 B, p99 C, max D".
  std::string Summary() const;

  // CPU time this thread, or the whole process (drawing and sound threads too), has used, in
  // milliseconds.
  static double ThreadCpuMilliseconds();
  static double ProcessCpuMilliseconds();

private:
  std::vector<double> samples_;
};

}  // namespace engine::sdl
