/*
 * Keeps one connectivity state in statics shared by the whole app. A check fails at once without a
 * network, else takes the probe's answer or sends a ping, and ends in OnSuccess or OnFailure,
 * which raise the event when the state flips. A failure schedules another check, so checking goes
 * on by itself while offline. The component instance is there to host routines and timers, so
 * CheckNetwork creates it before using it.
 */
#include "services/web/connection.h"

#include <utility>

#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "platform/device_info.h"
#include "services/web/server_ping.h"
#include "shell/engine_config.h"

namespace {

// Names the delayed check; Invoke and CancelInvoke must use the same name, or losing focus would
// not cancel it.
constexpr const char* kCheckName = "StartNetworkCheck";

std::function<bool()>& Probe() {
  static std::function<bool()> probe;
  return probe;
}

engine::Routine WaitWhileTesting() {
  co_await engine::While([] { return Connection::IsTestingConnection(); });
}

}  // namespace

engine::Event<bool>& Connection::OnNetworkStateChange() {
  static engine::Event<bool> event;
  return event;
}

void Connection::Initialise() {
  CreateInstance();
  ServerPing::CalculateLatencyThreshold();
  CheckNetwork();
}

void Connection::CreateInstance() {
  if (instance_) return;
  engine::SceneObject& object = engine::CreateObject(ObjectName);
  object.DontDestroyOnLoad();
  object.AddComponent<Connection>();
}

void Connection::Awake() { instance_ = this; }

void Connection::OnDestroy() {
  // A second Connection may have replaced this one in Awake; destroying the older one must not
  // clear the newer pointer.
  if (instance_ == this) instance_ = nullptr;
}

void Connection::OnEnable() {
  // A new scene's listeners learn the state it loaded into.
  sceneLoaded_ = engine::SceneManager::Instance().sceneLoaded.Subscribe([](const std::string&, int) {
    if (OnNetworkStateChange().HasSubscribers()) OnNetworkStateChange().Raise(IsNetworkReachable() && IsConnected());
  });
}

void Connection::OnDisable() { sceneLoaded_ = {}; }

void Connection::OnApplicationFocus(bool focused) {
  if (!EngineConfig::IsInitialised()) return;
  if (focused) return CheckNetwork();
  CancelInvoke(kCheckName);
  StopAllRoutines();
  // The stopped ping can no longer report, so its flag is cleared here; left set, it would make
  // CheckNetwork return early. With the last state false, the first success after focus returns
  // raises true again.
  lastConnectionState_ = false;
  isTestingConnection_ = false;
}

bool Connection::IsNetworkReachable() { return platform::DeviceInfo::IsNetworkReachable(); }

bool Connection::IsConnected() {
  // Reading has a side effect: once seen without a network, the state stays false until a later
  // check succeeds.
  if (!IsNetworkReachable()) ServerPing::SetLastPingState(false);
  return ServerPing::LastPingState();
}

void Connection::CheckNetwork() {
  CreateInstance();
  if (isTestingConnection_) return;
  if (!IsNetworkReachable()) return OnFailure();
  if (Probe()) return ReportCheck(Probe()());
  // Set before the routine starts, so an outcome reported inside StartRoutine is not overwritten.
  isTestingConnection_ = true;
  instance_->StartRoutine(ServerPing::PingServer(OnSuccess, OnFailure, 1));
}

engine::Routine Connection::PollNetwork() {
  CreateInstance();
  CheckNetwork();
  return WaitWhileTesting();
}

void Connection::ReportCheck(bool connected) {
  ServerPing::SetLastPingState(connected);
  connected ? OnSuccess() : OnFailure();
}

void Connection::OnSuccess() {
  initialConnectionComplete_ = true;
  if (!lastConnectionState_) OnNetworkStateChange().Raise(true);
  isTestingConnection_ = false;
  lastConnectionState_ = true;
}

void Connection::OnFailure() {
  initialConnectionComplete_ = true;
  // The last state starts false, so a first check that fails raises nothing.
  if (lastConnectionState_) {
    OnNetworkStateChange().Raise(false);
    lastConnectionState_ = false;
  }
  isTestingConnection_ = false;
  if (instance_) instance_->Invoke(kCheckName, 1.0f, [] { CheckNetwork(); });
}

void Connection::SetProbe(std::function<bool()> probe) { Probe() = std::move(probe); }

void Connection::ResetForTests() {
  Probe() = {};
  isTestingConnection_ = false;
  initialConnectionComplete_ = false;
  lastConnectionState_ = false;
  ServerPing::ResetForTests();
  platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
  platform::DeviceInfo::SetRegionForTests(std::nullopt);
}
