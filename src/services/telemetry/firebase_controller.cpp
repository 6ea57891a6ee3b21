#include "services/telemetry/firebase_controller.h"

#include <utility>
#include <vector>

#include "shell/log_manager.h"

namespace {

struct PlatformState {
  FirebaseController::Status status = FirebaseController::Status::Idle;
  std::vector<std::function<void()>> waiting;
  FirebaseController::DependencyCheck check;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

void ResolveAtOnce(std::function<void(bool, const std::string&)> answer) { answer(true, "Available"); }

void OnChecked(bool resolved, const std::string& status) {
  PlatformState& state = State();
  // A late answer after giving up changes nothing.
  if (state.status != FirebaseController::Status::Initialising) return;
  if (!resolved) {
    LogManager::LogError("Could not resolve all Firebase dependencies: " + status);
    state.status = FirebaseController::Status::NotAvailable;
    return;
  }
  state.status = FirebaseController::Status::Available;
  std::vector<std::function<void()>> actions = std::exchange(state.waiting, {});
  for (auto& action : actions) action();
}

}  // namespace

FirebaseController::Status FirebaseController::GetStatus() { return State().status; }

void FirebaseController::CallWhenFireBaseAvailable(std::function<void()> action) {
  if (!action) return;
  if (State().status == Status::Available) {
    action();
    return;
  }
  State().waiting.push_back(std::move(action));
}

void FirebaseController::Init() {
  PlatformState& state = State();
  state.status = Status::Initialising;
  const DependencyCheck check = state.check ? state.check : DependencyCheck(ResolveAtOnce);
  check(OnChecked);
}

void FirebaseController::MarkNotAvailable(const std::string& reason) {
  if (State().status == Status::Available) return;
  LogManager::LogError("Remote services platform not available: " + reason);
  State().status = Status::NotAvailable;
}

void FirebaseController::SetDependencyCheck(DependencyCheck check) { State().check = std::move(check); }

void FirebaseController::ResetForTests() { State() = PlatformState{}; }
