#include "services/web/connection.h"

#include <utility>

namespace {

struct State {
  bool connected = true;
  std::function<bool()> probe;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

engine::Event<bool>& Connection::OnNetworkStateChange() {
  static engine::Event<bool> event;
  return event;
}

bool Connection::IsConnected() { return Current().connected; }

void Connection::PollNetwork() {
  const auto& probe = Current().probe;
  ReportCheck(probe ? probe() : true);
}

void Connection::ReportCheck(bool connected) {
  if (Current().connected == connected) return;
  Current().connected = connected;
  OnNetworkStateChange().Raise(connected);
}

void Connection::SetProbe(std::function<bool()> probe) { Current().probe = std::move(probe); }

void Connection::ResetForTests() { Current() = State{}; }
