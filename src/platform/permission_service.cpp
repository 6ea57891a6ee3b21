#include "platform/permission_service.h"

#include "engine/main_thread_dispatcher.h"

namespace platform {
namespace {

std::shared_ptr<PermissionService>& Installed() {
  static std::shared_ptr<PermissionService> service;
  return service;
}

}  // namespace

PermissionService& PermissionService::Current() {
  if (!Installed()) Installed() = std::make_shared<StandInPermissionService>();
  return *Installed();
}

void PermissionService::Install(std::shared_ptr<PermissionService> service) { Installed() = std::move(service); }

void PermissionService::ResetForTests() { Installed().reset(); }

void StandInPermissionService::Request(const std::string& permission, std::function<void(bool granted)> onAnswer) {
  ++requests;
  bool grant = true;
  if (!answers.empty()) {
    grant = answers.front();
    answers.pop_front();
  }
  // The grant changes at once; only the callback waits.
  if (grant)
    granted.insert(permission);
  else
    granted.erase(permission);
  // A weak reference, so a queued answer does not call back once the service is destroyed.
  std::weak_ptr<int> alive = life_;
  engine::MainThreadDispatcher::Instance().Enqueue([alive, grant, onAnswer = std::move(onAnswer)] {
    if (alive.lock() && onAnswer) onAnswer(grant);
  });
}

}  // namespace platform
