#include "platform/live_ops_service.h"

namespace platform {
namespace {

std::unique_ptr<LiveOpsService>& Installed() {
  static std::unique_ptr<LiveOpsService> service;
  return service;
}

}  // namespace

LiveOpsService* LiveOpsService::Current() { return Installed().get(); }

void LiveOpsService::SetCurrent(std::unique_ptr<LiveOpsService> service) { Installed() = std::move(service); }

void LiveOpsService::ResetForTests() { Installed().reset(); }

void LiveOpsServiceStandIn::RequestActiveCampaigns(Answer answer, Failure failure) {
  ++requestCount;
  // A set error wins over a set test; the request is counted either way.
  if (error) {
    if (failure) failure(*error);
    return;
  }
  if (answer) answer(assignedTest);
}

}  // namespace platform
