/*
 * Defines the asynchronous boundary between contest play and its server. Requests hand their
 * answer to a callback, which may run before the call returns, and two events report later changes
 * of state. An empty optional means no result came back; for a sent score or claim the controller
 * treats that as a failure.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/event.h"
#include "services/gameserver/contest_data.h"

// The contest back end the contest controller talks to. Every callback runs on the main thread.
class IContestAPI {
public:
  virtual ~IContestAPI() = default;

  virtual bool IsInitialised() const = 0;
  virtual void Initialise(std::function<void()> callback) = 0;
  virtual void GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) = 0;
  virtual void SubmitScore(const ContestAddScoreRequest& request,
                           std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) = 0;
  virtual void CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) = 0;
  virtual void ClaimContestReward(const ContestAwardedPrizeData& prize,
                                  std::function<void(std::optional<ContestAwardedPrizeData>)> callback) = 0;
  virtual void GetScore(const std::string& contestId, std::function<void(std::int32_t)> callback) = 0;
  virtual bool CanPlay() const = 0;
  virtual bool IsAvailable() const = 0;

  // Both events live inside this object, so the controller drops its subscriptions before it
  // replaces the back end.
  engine::Event<bool> OnAvailabilityChanged;
  engine::Event<bool> OnCanPlayChanged;
};
