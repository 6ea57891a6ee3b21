#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace platform {

// What the platform's check of its own dependencies found.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailableUpdateRequired, UnavailableOther };

std::string_view DependencyStatusName(DependencyStatus status);

// The shared platform under remote configuration, mobile analytics and push messages: it checks
// (and where it can, repairs) what it needs on the device before any of them may be used.
class RemoteServicesPlatform {
public:
  virtual ~RemoteServicesPlatform() = default;
  // Completes on a worker thread, as the platform's own check does.
  virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;

  static RemoteServicesPlatform& Current();
  static void SetCurrent(std::unique_ptr<RemoteServicesPlatform> platform);
  static void ResetForTests();
};

// The desktop has nothing to repair: the check answers its set status on a worker thread that has
// ended when the call returns, or, without a status, never answers.
class RemoteServicesStandIn : public RemoteServicesPlatform {
public:
  explicit RemoteServicesStandIn(std::optional<DependencyStatus> answer = DependencyStatus::Available) : answer_(answer) {}
  // A check still unanswered fails, so nothing waits on a platform that is gone.
  ~RemoteServicesStandIn() override;
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;

private:
  std::optional<DependencyStatus> answer_;
  std::vector<engine::TaskCompletionSource<DependencyStatus>> unanswered_;
};

}  // namespace platform
