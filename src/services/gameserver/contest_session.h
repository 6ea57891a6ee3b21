#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/formats.h"
#include "services/gameserver/contest_data.h"

// One play session of a contest: the hands left and played, the score, whether it was cashed
// out. Kept in the stored settings so a paused session can be resumed. Main thread only.
class ContestSession {
public:
  // The stored part; its JSON members come in this order.
  struct SessionData {
    std::int32_t HandsRemaining = 0;
    std::int32_t HandsPlayed = 0;
    std::int32_t TotalWin = 0;
    bool HasCashedOut = false;
    std::string ContestID;
    // The contest's end in 100-ns ticks since 0001-01-01.
    std::int64_t End = 0;
  };

  explicit ContestSession(ContestData contest);
  ContestSession(ContestData contest, SessionData data);
  // A fresh session of a contest allowing this many hands.
  explicit ContestSession(std::int32_t contestHands = 0);

  // A dealt contest hand; ignored once cashed out or out of hands.
  void DecrementHandsPlayed();
  // In credits; ignored once cashed out. The 32-bit score saturates instead of wrapping.
  void AddGameWin(std::int32_t win);
  void CashOut();

  std::int32_t HandsRemaining() const { return data_.HandsRemaining; }
  std::int32_t HandsPlayed() const { return data_.HandsPlayed; }
  std::int32_t TotalWin() const { return data_.TotalWin; }
  bool HasCashedOut() const { return data_.HasCashedOut; }
  const std::string& ContestID() const { return data_.ContestID; }
  const engine::DateTime& End() const { return end_; }
  const ContestData& Contest() const { return contest_; }
  void SetContest(ContestData contest) { contest_ = std::move(contest); }
  const SessionData& Data() const { return data_; }

  // No session deletes the key.
  static void Save(const std::string& key, const ContestSession* session);
  // None when nothing is stored, the record belongs to another contest (it stays stored) or
  // cannot be read (logged).
  static std::unique_ptr<ContestSession> Load(const std::string& key, const ContestData& contest);

  engine::Event<ContestSession&> OnChange;
  engine::Event<std::int32_t> OnHandsPlayedChange;
  engine::Event<std::int32_t> OnHandsRemainingChange;
  engine::Event<std::int32_t> OnTotalWinChange;
  engine::Event<> OnCashOut;

private:
  SessionData data_;
  engine::DateTime end_;
  ContestData contest_;
};
