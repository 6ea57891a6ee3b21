#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
}
class StateManager;

// The double-up game's entry and exit: stakes the last main-round win, pays out what the player
// collects and hands the main round back. Lives outside the panel so that it exists while the
// panel is hidden. Main thread only.
class DoubleUpManager : public engine::Component {
public:
  // Scene data, not owned.
  engine::SceneObject* gameContainer = nullptr;
  StateManager* MainGameStateManager = nullptr;

  // In credits at stakeDenom.
  std::int32_t previousGameWinnings = 0;
  bool seasonalCardBackEnabled = false;

  static DoubleUpManager* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Publishes the manager.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // True: the main round leaves Idle for its bonus slot and the panel shows; when the round
  // cannot leave Idle the panel stays hidden and the round is left as it was. False: the main
  // round runs its bonus roll-up and the panel hides.
  virtual void SetGameActive(bool active);
  // The win on offer, fixed in coins at the denomination of this call.
  virtual void SetPreviousGameWinnings(std::int32_t winnings);
  // Takes the stake once, at the first yes; false (nothing taken) when the balance cannot
  // cover it.
  virtual bool SetInitialBonusGameState();
  virtual void OnYesClicked();
  // Collect.
  virtual void OnNoClicked();
  virtual void DeclineOnFirstGame();
  virtual void OnSeasonalCardBackChanged(bool enabled);

  // Coins per credit of the win on offer.
  int StakeDenom() const { return stakeDenom_; }
  std::int64_t CoinValueOf(std::int32_t credits) const;

  // The coins a running double-up game would pay on collecting, kept in the stored settings
  // from the first yes until the game ends, so a killed run does not lose the stake.
  static constexpr const char* StakeInPlayKey = "double_up_stake_in_play";
  // After a pick: what the game now holds in coins (0 after a loss).
  void RecordStakeInPlay(std::int64_t coins);
  // At start-up: pays back what a run that ended mid-game left in play.
  static void RefundStakeInPlay();

private:
  void ShowPanel(bool show);
  bool DeductStake(std::int64_t coins);

  static inline DoubleUpManager* instance_ = nullptr;
  int stakeDenom_ = 1;
  engine::Subscription seasonalCardBack_;
};
