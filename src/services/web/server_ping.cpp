/*
 * Asks a service endpoint whether it answers, waiting frame by frame in a coroutine and trying
 * again when a try brings no usable reply. Each run ends in one of the two callbacks, if given. A
 * recent success is answered from the shared state; otherwise HandleReply judges the reply and
 * updates that state for the getters and the next ping.
 */
#include "services/web/server_ping.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/clock.h"
#include "engine/time.h"
#include "platform/device_info.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_response.h"
#include "services/web/network_request.h"
#include "shell/log_manager.h"

namespace {

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// Compared in whole seconds, the limit included: after a success at 1000, a ping at 1060 is
// answered from memory and one at 1061 goes out.
constexpr std::int64_t kMemorySeconds = 60;

}  // namespace

ServerPing::State& ServerPing::Current() {
  static State state;
  return state;
}

void ServerPing::CalculateLatencyThreshold() {
  Current().latencyThreshold = platform::DeviceInfo::CurrentRegion() == "USA" ? 1500 : 2500;
}

engine::Routine ServerPing::PingServer(Action onSuccess, Action onFailure, int attempts) {
  return PingServer(std::move(onSuccess), std::move(onFailure), APIEndpoints::ConnectionTest(), attempts);
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
engine::Routine ServerPing::PingServer(Action onSuccess, Action onFailure, std::string endpointPath, int attempts) {
  // Only a successful reply is remembered, and never while the device has no network.
  if (Current().lastSuccessTimestamp != 0 && platform::DeviceInfo::IsNetworkReachable() &&
      UnixSeconds() - Current().lastSuccessTimestamp <= kMemorySeconds) {
    Current().lastPingState = true;
    if (onSuccess) onSuccess();
    co_return;
  }
  for (; attempts > 0; --attempts) {
    // Shared with the callback, so a reply that arrives after this try was given up still has
    // somewhere to go and cannot pass for the next try's.
    auto reply = std::make_shared<std::optional<std::string>>();
    const auto started = std::chrono::steady_clock::now();
    NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(endpointPath), [reply](const std::string& text) { *reply = text; });
    float elapsed = 0.0f;
    bool cutOff = false;
    while (!reply->has_value() && elapsed <= Current().pingTimeout && !cutOff) {
      co_await engine::NextFrame();
      // Losing the network ends the wait early and also discards a reply that came in during the
      // same frame.
      cutOff = !platform::DeviceInfo::IsNetworkReachable();
      elapsed += engine::Time::UnscaledDeltaTime();
    }
    // Wall time, unlike the frame time that drives the time-out; a failed try records its latency
    // too.
    Current().lastLatency =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    // Any reply other than the failure marker ends the run, even one that reports no success; only
    // a missing, failed or cut-off reply uses up another try.
    if (reply->has_value() && **reply != NetworkRequest::FailedReply && !cutOff) {
      HandleReply(**reply, onSuccess, onFailure);
      co_return;
    }
  }
  Current().lastPingState = false;
  if (onFailure) onFailure();
}

void ServerPing::HandleReply(const std::string& reply, const Action& onSuccess, const Action& onFailure) {
  // Offline, the test repeats every second: a service answering junk is logged once per run of it.
  const auto response = APIResponse::Build<SuccessValidationResponse>(reply, !Current().unreadableReplyLogged);
  Current().unreadableReplyLogged = response.requestFailed;
  Current().lastPingState = response.success;
  if (response.success) {
    if (onSuccess) onSuccess();
    Current().lastSuccessTimestamp = UnixSeconds();
  } else if (onFailure) {
    onFailure();
  }
  Current().underMaintenance = response.maint;
  if (LogManager::KeepsInformation())
    LogManager::Log("Ping successful, current latency is " + std::to_string(Current().lastLatency) +
                    "ms (with a threshold of " + std::to_string(Current().latencyThreshold) + ").");
}
