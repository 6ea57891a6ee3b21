#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "services/web/api_response.h"

// The web service's answer to a support code.
struct UserSupportAwardResponse : APIResponse {
  bool success = false;
  std::string coins;
  std::string streak;
  std::string vip;
  std::string msg;
};

// Sends support codes to the web service. Ten attempts, then a ten-minute time-out. Each
// attempt is counted when it is sent and the count is stored beside the time-out, so neither a
// restart nor a request that never answers gives fresh guesses. Main thread only.
class UserSupportAwardManager : public engine::Component {
public:
  using Callback = std::function<void(const UserSupportAwardResponse&)>;

  static constexpr const char* TIMEOUT_MESSAGE = "Too many attempts, please try again later";
  static constexpr const char* AttemptsKey = "support_attempts";
  static constexpr const char* EndpointPath = "/kw_api/support/code/";
  static constexpr int MaxAttempts = 10;
  static constexpr int TimeoutSeconds = 600;

  static UserSupportAwardManager* Instance() { return instance_; }
  void Awake() override;
  void OnDestroy() override;

  // One attempt; callback runs exactly once.
  void CheckSupportCode(const std::string& supportCode, Callback callback);
  bool IsUserTimedOut();
  void TimeoutUser();
  int Attempts() const;
  // The reply record, or none when the text is not one.
  static std::optional<UserSupportAwardResponse> ParseResponse(const std::string& reply);

  static void ResetForTests() { instance_ = nullptr; }

private:
  static inline UserSupportAwardManager* instance_ = nullptr;
};
