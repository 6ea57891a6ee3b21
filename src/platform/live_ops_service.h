#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The group of an A/B test the backend put the player in.
struct LiveOpsTestGroup {
  std::optional<std::string> name;
};

// The A/B test the backend assigned the player to, with its group.
struct LiveOpsAssignedTest {
  std::optional<std::string> name;
  std::optional<LiveOpsTestGroup> group;
};

// The legacy game backend's live-operations service: which active campaign test holds the player.
class LiveOpsService {
public:
  using Answer = std::function<void(std::optional<LiveOpsAssignedTest>)>;
  using Failure = std::function<void(const std::string& description)>;

  virtual ~LiveOpsService() = default;
  // Exactly one of the two callbacks runs, on the main thread.
  virtual void RequestActiveCampaigns(Answer answer, Failure failure) = 0;

  // None when the backend offers no such service (the default).
  static LiveOpsService* Current();
  static void SetCurrent(std::unique_ptr<LiveOpsService> service);
  static void ResetForTests();
};

// Answers the set test, or the set error, at once.
class LiveOpsServiceStandIn : public LiveOpsService {
public:
  void RequestActiveCampaigns(Answer answer, Failure failure) override;

  std::optional<LiveOpsAssignedTest> assignedTest;
  // When set, requests fail with it.
  std::optional<std::string> error;
  int requestCount = 0;
};

}  // namespace platform
