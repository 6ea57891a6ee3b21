#include "services/gameserver/nakama_service.h"

#include <mutex>

#include "engine/main_thread_dispatcher.h"
#include "services/web/persistence.h"

namespace {

struct State {
  std::mutex lock;
  bool initialised = false;
  bool initialising = false;
  std::vector<std::function<void()>> onInitialised;
};

State& Service() {
  static State state;
  return state;
}

}  // namespace

void NakamaService::Init() {
  {
    std::lock_guard guard(Service().lock);
    if (Service().initialised || Service().initialising) return;
    Service().initialising = true;
  }
  engine::MainThreadDispatcher::Instance().Enqueue(&NakamaService::CompleteInitialisation);
}

// The waiting callbacks run outside the lock, so one may ask for more callbacks.
void NakamaService::CompleteInitialisation() {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard guard(Service().lock);
    if (Service().initialised) return;
    Service().initialised = true;
    Service().initialising = false;
    waiting.swap(Service().onInitialised);
  }
  for (auto& callback : waiting) callback();
}

void NakamaService::CallWhenInitialised(std::function<void()> callback) {
  if (!callback) return;
  std::unique_lock guard(Service().lock);
  if (!Service().initialised) {
    Service().onInitialised.push_back(std::move(callback));
    return;
  }
  guard.unlock();
  callback();
}

bool NakamaService::IsInitialised() {
  std::lock_guard guard(Service().lock);
  return Service().initialised;
}

void NakamaService::LogOut(bool reLoginAsAnon, std::function<void()> callback) {
  auto& secrets = Persistence::Secrets();
  secrets.Delete(AuthTokenKey);
  secrets.Delete(RefreshTokenKey);
  secrets.Delete(UserKey);
  secrets.Flush();
  if (!callback) return;
  if (reLoginAsAnon) {
    engine::MainThreadDispatcher::Instance().Enqueue(std::move(callback));
  } else {
    callback();
  }
}

void NakamaService::ResetForTests() {
  std::lock_guard guard(Service().lock);
  Service().initialised = false;
  Service().initialising = false;
  Service().onInitialised.clear();
}
