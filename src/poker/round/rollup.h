#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "economy/xp_manager.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/round/state.h"

namespace Hands {
class Hand;
}

namespace States {

// Pays the round's win, counts it up on the panel and records the round everywhere it counts.
class Rollup : public ::State {
public:
  // What a round paid: its credits (with a progressive's share, for the count-up) and coins.
  struct Payout {
    int credits = 0;
    std::int64_t totalWinCoins = 0;
    std::int64_t progressiveCoins = 0;
  };

  // Raised inside the transaction that stores a round's win (a win of 0 too), for what must be
  // stored with it.
  static inline engine::Event<> OnRoundStored;

  // From the push of a progressive-win dialog until that dialog has closed.
  bool progressiveWinDialogOpen = false;

  void OnStart() override;
  // Credits the round's win, the records that go with it, a progressive and the round's
  // experience with a level it reaches and that level's coins, in one stored write, once per
  // round: the evaluation calls it as soon as the hands are known, so a process killed before
  // the count-up keeps all of it. The roll-up pays here itself when nothing did.
  void PayRound();
  // The end of every roll-up: called by the panel when the count-up ends, or directly.
  virtual void RollupComplete();
  // Moves the machine on (to the bonus slot).
  virtual void CompleteState();

  engine::Routine HandleRollup();
  // The end of a double-up game, which has already credited what the player collected.
  engine::Routine HandleBonusRollup();
  // Finishes a running count-up at once; waits for an open progressive dialog first.
  void SkipRollup();
  engine::Routine ContinueAfterProgressiveDialogClosed(std::function<void()> callback);

  // Announces the round's experience (a level reached shows its dialog), storing it first when
  // the round's payment did not (the double-up game's roll-up).
  void UpdateXp();
  void LogPokerGame(int win);
  void UpdateUser(int win, int numTopAwards);
  float GetRollupLength(int win) const;
  void HandleTopAwardLeaderboard(const std::vector<Hands::Hand*>& hands,
                                 std::int64_t totalWinCoins);

  static constexpr const char* RoyalFlushesKey = "video_poker_royal_flushes";

private:
  void ShowProgressiveWin(std::int64_t totalWinCoins);
  // Stores the experience the round's bet earns, with a level it reaches; none in a contest.
  XPManager::Gain StoreXp() const;

  std::optional<Payout> payout_;
  // What the round's payment stored, until UpdateXp shows it.
  std::optional<XPManager::Gain> storedXp_;
  engine::Subscription dialogClosed_;
};

}  // namespace States
