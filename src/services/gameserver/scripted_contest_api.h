/*
 * Plays the contest back end inside a test and keeps a record of what was asked of it. Contest
 * requests, score submissions and claims queue their callbacks until the test passes a queue to
 * Answer, while award checks and score queries call back before they return. The public fields are
 * both the script, set before a call, and the record, read after it.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/gameserver/contest_api.h"

// A contest back end whose answers the test gives, one call at a time, or at once when told so.
class ScriptedContestAPI : public IContestAPI {
public:
  bool IsInitialised() const override { return initialised; }
  void Initialise(std::function<void()> callback) override {
    initialised = true;
    callback();
  }
  void GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) override {
    ++contestRequests;
    // The outer optional decides whether to answer at once and the inner one is the answer. An
    // outer value holding an empty inner one reports "no contest" immediately; assigning
    // std::nullopt clears the outer one, and requests queue again.
    if (contestAnswer) callback(*contestAnswer);
    else pendingContest.push_back(std::move(callback));
  }
  void SubmitScore(const ContestAddScoreRequest& request,
                   std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) override {
    submitted.push_back(request);
    pendingSubmit.push_back(std::move(callback));
  }
  void CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override {
    // Set before the callback runs, so a callback that asks IsAvailable() already sees the renewed
    // session.
    if (awardCheckRenewsSession) available = true;
    callback(award);
  }
  void ClaimContestReward(const ContestAwardedPrizeData&,
                          std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override {
    ++claims;
    pendingClaim.push_back(std::move(callback));
  }
  void GetScore(const std::string&, std::function<void(std::int32_t)> callback) override { callback(77); }
  bool CanPlay() const override { return true; }
  bool IsAvailable() const override { return available; }

  template <typename Callback, typename Value>
  static void Answer(std::deque<Callback>& pending, Value answer) {
    // A fatal assertion returns from this function only, so after a failure on an empty queue the
    // calling test carries on.
    ASSERT_FALSE(pending.empty());
    // The oldest callback is taken off the queue before it runs, because it may make a new request
    // that appends to the same deque.
    auto callback = std::move(pending.front());
    pending.pop_front();
    callback(std::move(answer));
  }

  bool initialised = true;
  bool available = true;
  // An expired session that the first request renews.
  bool awardCheckRenewsSession = false;
  // Set: every contest request is answered with it at once.
  std::optional<std::optional<ContestData>> contestAnswer;
  std::optional<ContestAwardedPrizeData> award;
  int contestRequests = 0;
  int claims = 0;
  std::vector<ContestAddScoreRequest> submitted;
  std::deque<std::function<void(std::optional<ContestData>)>> pendingContest;
  std::deque<std::function<void(std::optional<ContestSubmitScoreResponse>)>> pendingSubmit;
  std::deque<std::function<void(std::optional<ContestAwardedPrizeData>)>> pendingClaim;
};
