#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "keno/games/ambrel_bonus_game.h"
#include "keno/games/eight_card_keno_game.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

// The four-card title with the scarab: the last number of a paid game is the scarab, and every
// winning card that picked it plays NumberBonusRounds free draws at one multiplier of 3, 4 or 5;
// the other cards sit the bonus out at bet 0. The bonus, its multiplier included, is decided
// and paid with the paid game when its draw begins; the rounds show it.
class FourCardAmbrelKenoGame : public AmbrelBonusGame<EightCardKenoGame> {
public:
  static constexpr int kCards = 4;

  struct BoardValueState {
    int Number = 0;
    bool IsPicked = false;
    bool IsDrawn = false;
    bool IsScarab = false;
  };

  // One flag per card: true where the card sits the bonus out.
  static inline engine::Event<std::vector<bool>> OnSetCardsActiveInBonusRound;
  static inline engine::Event<> OnBonusComplete;

  static FourCardAmbrelKenoGame* Instance();
  // The bonus multiplier for r drawn uniformly from 0 to 59: 3, 4 or 5 at 1/6, 2/3 and 1/6.
  static int MultiplierFor(int r);

  // Scene data: shown over a card that sits the bonus out.
  std::array<engine::SceneObject*, kCards> cardDimmers{};
  // Scene data: each card's pick badge, and last the badge of a number two bonus cards marked.
  std::array<std::shared_ptr<const engine::Sprite>, kCards + 1> boardBadges{};

  bool IsBonusRound() const override { return bonusRoundsRemaining > 0; }
  int BonusRoundsRemaining() const { return bonusRoundsRemaining; }
  bool IsMultipleBonusCards() const { return isMultipleBonusCards; }
  int NumberOfInactiveCards() const { return numberOfInactiveCards; }
  // The paid game's scarab: its last drawn number, kept through the bonus.
  int ScarabNumber() const { return cachedLatestNumber; }
  const std::vector<std::vector<BoardValueState>>& StandardBoardState() const { return standardBoardState; }
  // The card triggers the bonus: it has a bet, picked the drawn scarab and wins.
  bool Triggers(const KenoCard& card) const;

  // A paid game's draw also decides the bonus it triggers.
  void StartDraw() override;
  void OnDraw(int number) override;
  // The multiplier of the bonus this game's draw decided.
  int BonusMultiplier() const { return bonusMultiplier_; }
  void OnDrawAnimationsComplete() override;
  void ClearLastGame() override;

  void OnStandardRoundComplete();
  void BeginBonusRounds();
  void OnBonusRoundComplete();
  void OnAllBonusRoundsComplete();
  // The bonus introduction chose the multiplier and closed its panels.
  void OnBonusBegin();
  // Logs the game and ends the bonus's bookkeeping; returns the combined win to count up.
  int OnFinalRollupComplete();
  void TurnOffAllCardDimmers();
  void CacheStandardBoardState();
  void RehydrateCards();

private:
  static void RefreshBets();
  void DecideBonusOfPaidGame();

  int bonusRoundsRemaining = 0;
  bool isMultipleBonusCards = false;
  int numberOfInactiveCards = 0;
  int latestDrawNumber_ = 0;
  int cachedLatestNumber = 0;
  int bonusMultiplier_ = 1;
  // The bets paid for the triggering game, for its log line.
  int paidBet_ = 0;
  std::vector<std::vector<BoardValueState>> standardBoardState;
};
