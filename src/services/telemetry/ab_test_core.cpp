/*
 * Keeps the player's A/B test assignment in static state that lookups read without needing an
 * instance. An enabled component listens for both login events; each leads either to a campaign
 * request or, when signed out, straight to the ready state. The request's callbacks store the
 * answer or log the error, and both then set the ready flag.
 */
#include "services/telemetry/ab_test_core.h"

#include <utility>

#include "engine/log.h"
#include "services/gameserver/game_service_manager.h"

ABTestResult::ABTestResult(std::optional<platform::LiveOpsAssignedTest> assigned) : test(std::move(assigned)) {
  // Reads the member, not the parameter, which has been moved from by now.
  testName = test && test->name ? *test->name : std::string();
  groupName = test && test->group && test->group->name ? *test->group->name : std::string("default");
}

TestResultType ABTestCore::GetTestResultFor(const std::string& testName, const std::string& testGroupName) {
  // With T/B stored, asking for T/A gives Default, but U/B gives Unset: the group counts only once
  // the test name matches.
  if (!testResult_ || testResult_->testName != testName) return TestResultType::Unset;
  return testResult_->groupName == testGroupName ? TestResultType::Test : TestResultType::Default;
}

void ABTestCore::SetCampaigns() {
  platform::LiveOpsService* service = platform::LiveOpsService::Current();
  if (!service) return;
  // Static state only: the answer may come after this component is gone.
  service->RequestActiveCampaigns(
      [](std::optional<platform::LiveOpsAssignedTest> assigned) {
        testResult_.emplace(std::move(assigned));
        engine::Log::Info("AB Testing Initialised, campaign retrieved. Active test: " + testResult_->testName);
        isReady_ = true;
      },
      [](const std::string& description) {
        engine::Log::Info("Error fetching campaign: " + description);
        isReady_ = true;
      });
}

void ABTestCore::OnBackendLogin() {
  if (GameServiceManager::LoggedIn())
    SetCampaigns();
  else
    isReady_ = true;
}

void ABTestCore::OnEnable() {
  instance_ = this;
  facebookLogin_ = GameServiceManager::OnFacebookLogin().Subscribe(OnBackendLogin);
  annoLogin_ = GameServiceManager::OnAnnoLogin().Subscribe(OnBackendLogin);
}

void ABTestCore::OnDisable() {
  // A core that is no longer the registered one must not unregister its successor.
  if (instance_ == this) instance_ = nullptr;
  facebookLogin_ = {};
  annoLogin_ = {};
}

void ABTestCore::ResetForTests() {
  instance_ = nullptr;
  isReady_ = false;
  testResult_.reset();
}
