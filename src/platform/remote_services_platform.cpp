#include "platform/remote_services_platform.h"

#include <stdexcept>
#include <thread>

namespace platform {
namespace {

std::unique_ptr<RemoteServicesPlatform>& Installed() {
  static std::unique_ptr<RemoteServicesPlatform> platform;
  return platform;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: break;
  }
  // Shared by UnavailableOther and any value outside the enum. The switch has no default, so
  // compilers can warn when a new status is not handled.
  return "UnavailableOther";
}

RemoteServicesPlatform& RemoteServicesPlatform::Current() {
  if (!Installed()) Installed() = std::make_unique<RemoteServicesStandIn>();
  return *Installed();
}

void RemoteServicesPlatform::SetCurrent(std::unique_ptr<RemoteServicesPlatform> platform) {
  Installed() = std::move(platform);
}

void RemoteServicesPlatform::ResetForTests() { Installed() = std::make_unique<RemoteServicesStandIn>(); }

RemoteServicesStandIn::~RemoteServicesStandIn() {
  for (auto& source : unanswered_) source.SetException(std::make_exception_ptr(std::runtime_error("platform gone")));
}

engine::Task<DependencyStatus> RemoteServicesStandIn::CheckAndFixDependenciesAsync() {
  // The source is kept in unanswered_ so the destructor can still end this task with an exception.
  if (!answer_) return unanswered_.emplace_back().GetTask();
  // The answer comes from a worker thread, as on a phone, but before this returns, so runs repeat.
  engine::TaskCompletionSource<DependencyStatus> source;
  // The thread works on a copy of source, which has to share its state with the original for the
  // result to reach the task returned below.
  std::thread([source, answer = *answer_]() mutable { source.SetResult(answer); }).join();
  return source.GetTask();
}

}  // namespace platform
