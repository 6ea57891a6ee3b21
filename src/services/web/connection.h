#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

// The connectivity monitor: online means the device has a network and the web service's last
// ping succeeded. It reports each flip through OnNetworkStateChange, re-checks every second while
// offline and again when the app regains focus. One instance on an object "Connection" that
// survives scene loads. Main thread only.
class Connection : public engine::Component {
public:
  using NetworkConnectHandler = std::function<void(bool connected)>;
  static constexpr const char* ObjectName = "Connection";

  // Raised with the new state each time a check changes it. Subscribers add themselves when
  // enabled and remove themselves when disabled.
  static engine::Event<bool>& OnNetworkStateChange();

  static Connection* Instance() { return instance_; }
  // Creates the monitor, sets the latency threshold and runs a first check (start-up sign-in).
  static void Initialise();
  static void CreateInstance();
  // One check; nothing when one is running.
  static void CheckNetwork();
  // Starts a check; the routine returned ends once no check runs.
  static engine::Routine PollNetwork();
  static bool IsNetworkReachable();
  // False at once when the device has no network; else the last ping's outcome.
  static bool IsConnected();
  static bool InitialConnectionComplete() { return initialConnectionComplete_; }
  static bool IsTestingConnection() { return isTestingConnection_; }

  // A check's outcome: the monitor's success and failure handling (also the development panel's).
  static void ReportCheck(bool connected);
  // Replaces the ping with an answer of the test's (none: ping the service).
  static void SetProbe(std::function<bool()> probe);

  void StartNetworkCheck() { CheckNetwork(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  static void ResetForTests();

private:
  static void OnSuccess();
  static void OnFailure();

  static inline Connection* instance_ = nullptr;
  static inline bool isTestingConnection_ = false;
  static inline bool initialConnectionComplete_ = false;
  static inline bool lastConnectionState_ = false;
  engine::Subscription sceneLoaded_;
};
