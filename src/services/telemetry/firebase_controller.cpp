/*
 * Keeps one process-wide status for the remote-services platform and a queue of callbacks waiting
 * for it. Init starts the dependency check, and OnChecked settles the status and then runs or
 * drops the queue. The status is atomic so that it can be read without the lock, while the mutex
 * guards the queue.
 */
#include "services/telemetry/firebase_controller.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/remote_services_platform.h"
#include "shell/log_manager.h"

namespace {

struct PlatformState {
  std::atomic<FirebaseController::Status> status{FirebaseController::Status::Idle};
  std::mutex mutex;
  std::vector<std::function<void()>> waiting;
  // Bumped by ResetForTests, so an answer meant for an earlier test changes nothing.
  std::atomic<int> generation{0};
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

// Swaps the queue out under the lock so the callbacks run after its release; one that calls
// CallWhenFireBaseAvailable in turn would otherwise lock a mutex its own thread holds.
std::vector<std::function<void()>> TakeWaiting() {
  std::lock_guard lock(State().mutex);
  return std::exchange(State().waiting, {});
}

// Main thread.
void OnChecked(const engine::Task<platform::DependencyStatus>& check) {
  PlatformState& state = State();
  // MarkNotAvailable may have ended the wait already; its status then stands.
  if (state.status != FirebaseController::Status::Initialising) return;
  const bool answered = !check.IsFaulted();
  // A faulted check has no result to read, so it counts as UnavailableOther and takes the failure
  // path.
  const platform::DependencyStatus result = answered ? check.Result() : platform::DependencyStatus::UnavailableOther;
  if (result != platform::DependencyStatus::Available) {
    LogManager::LogError("Could not resolve all remote-services dependencies: " +
                         std::string(platform::DependencyStatusName(result)));
    state.status = FirebaseController::Status::NotAvailable;
    TakeWaiting();
    return;
  }
  // Set before the queue is taken: a caller that gets the lock later sees Available and runs its
  // callback itself. In the other order a callback could be queued after the last emptying and
  // stay there.
  state.status = FirebaseController::Status::Available;
  for (auto& action : TakeWaiting()) action();
}

}  // namespace

FirebaseController::Status FirebaseController::GetStatus() { return State().status; }

void FirebaseController::CallWhenFireBaseAvailable(std::function<void()> action) {
  if (!action) return;
  {
    std::lock_guard lock(State().mutex);
    if (State().status != Status::Available) {
      State().waiting.push_back(std::move(action));
      return;
    }
  }
  // Reached with the lock released, so the callback may use this class freely.
  action();
}

void FirebaseController::Init() {
  PlatformState& state = State();
  state.status = Status::Initialising;
  const int generation = state.generation;
  platform::RemoteServicesPlatform::Current().CheckAndFixDependenciesAsync().ContinueWith(
      [generation](const engine::Task<platform::DependencyStatus>& check) {
        if (generation == State().generation) OnChecked(check);
      });
}

void FirebaseController::MarkNotAvailable(const std::string& reason) {
  // A check that has already succeeded wins over a caller that gives up late.
  if (State().status == Status::Available) return;
  LogManager::LogError("Remote services platform not available: " + reason);
  State().status = Status::NotAvailable;
}

void FirebaseController::ResetForTests() {
  PlatformState& state = State();
  state.status = Status::Idle;
  ++state.generation;
  TakeWaiting();
  platform::RemoteServicesPlatform::ResetForTests();
}
