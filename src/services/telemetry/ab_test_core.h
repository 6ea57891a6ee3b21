#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "platform/live_ops_service.h"

// Which side of a named A/B test the player is on.
enum class TestResultType : std::int32_t { Default = 0, Test = 1, Unset = 2 };

// The test the backend assigned the player to.
struct ABTestResult {
  explicit ABTestResult(std::optional<platform::LiveOpsAssignedTest> assigned);

  std::optional<platform::LiveOpsAssignedTest> test;
  // Empty when the test or its name is absent.
  std::string testName;
  // "default" when the test has no group or the group no name.
  std::string groupName;
};

// Fetches the player's A/B test assignment after a login to the earlier game backend and keeps it
// for the run. One instance, in the persistent scene. Main thread only.
class ABTestCore : public engine::Component {
public:
  static ABTestCore* Instance() { return instance_; }
  // True while an instance exists: responders in a scene without one remove themselves.
  static bool Enabled() { return instance_ != nullptr; }
  // True once an answer or a refusal has arrived; nothing waits forever on it.
  static bool IsReady() { return isReady_; }
  static const std::optional<ABTestResult>& TestResult() { return testResult_; }

  // Both comparisons are exact and case-sensitive.
  static TestResultType GetTestResultFor(const std::string& testName, const std::string& testGroupName);
  // Asks the backend's live-operations service for the active campaign; nothing without one.
  // An error keeps the previous result.
  static void SetCampaigns();

  void OnEnable() override;
  void OnDisable() override;

  static void ResetForTests();

private:
  static void OnBackendLogin();

  engine::Subscription facebookLogin_, annoLogin_;

  static inline ABTestCore* instance_ = nullptr;
  static inline bool isReady_ = false;
  static inline std::optional<ABTestResult> testResult_;
};
