#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine.h"

// Pings the web service's connection test and remembers the outcome, its latency and whether the
// service is under maintenance. One state shared by every ping. Main thread only.
class ServerPing {
public:
  using Action = std::function<void()>;
  static constexpr float DefaultPingTimeout = 10.0f;

  // Tries up to `attempts` times, each for at most the ping time-out of frame time. A successful
  // reply less than 60 s old answers at once without traffic while the device has a network.
  static engine::Routine PingServer(Action onSuccess, Action onFailure, std::string endpointPath, int attempts);
  static engine::Routine PingServer(Action onSuccess, Action onFailure, int attempts);

  // 1500 ms in the region "USA", else 2500 ms.
  static void CalculateLatencyThreshold();
  static bool IsHighLatency() { return Current().lastLatency >= Current().latencyThreshold; }
  static std::int64_t LatencyThreshold() { return Current().latencyThreshold; }
  static bool UnderMaintenance() { return Current().underMaintenance; }

  static bool LastPingState() { return Current().lastPingState; }
  static void SetLastPingState(bool state) { Current().lastPingState = state; }
  static std::int64_t LastLatency() { return Current().lastLatency; }
  static void SetPingTimeout(float seconds) { Current().pingTimeout = seconds; }

  static void ResetForTests() { Current() = State{}; }

private:
  struct State {
    bool lastPingState = false;
    float pingTimeout = DefaultPingTimeout;
    std::int64_t latencyThreshold = 1500;
    std::int64_t lastLatency = 0;
    bool underMaintenance = false;
    std::int64_t lastSuccessTimestamp = 0;
    // An unreadable reply was logged since the last readable one.
    bool unreadableReplyLogged = false;
  };
  static void HandleReply(const std::string& reply, const Action& onSuccess, const Action& onFailure);

  static State& Current();
};
