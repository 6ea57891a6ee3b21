#pragma once

#include <functional>

#include "engine/event.h"

// The connectivity monitor: whether the game's server answered the last check. Nothing pings yet:
// a check asks a replaceable probe (answering connected unless replaced) and reports its answer.
// Main thread only.
class Connection {
public:
  using NetworkConnectHandler = std::function<void(bool connected)>;

  // Raised with the new state each time a check changes it. Subscribers add themselves when
  // enabled and remove themselves when disabled.
  static engine::Event<bool>& OnNetworkStateChange();

  // The result of the last check; true before any check.
  static bool IsConnected();
  // Starts a connection check; its answer arrives through OnNetworkStateChange.
  static void PollNetwork();
  // A check's answer (a ping that succeeded or failed): raises the event when the state changes.
  static void ReportCheck(bool connected);
  // Replaces the probe PollNetwork asks (tests, a desktop without network).
  static void SetProbe(std::function<bool()> probe);

  static void ResetForTests();
};
