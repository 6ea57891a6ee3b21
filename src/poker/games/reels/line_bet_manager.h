#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"
#include "poker/core/paytable.h"
#include "poker/round/bet_manager.h"
#include "shell/game.h"

// The reel games' bet manager: the player chooses the lines, the bet per line and the hands to
// play, and may add a bonus bet per hand. The choices are kept per game and game type in the
// stored settings; inside a contest the bet is the maximum and the stored choices are left alone.
class LineBetManager : public BetManager {
public:
  using LineBetManagerHandler = engine::Event<>;

  // Raised with the number of lines played.
  static inline engine::Event<std::int32_t> onLinesBetChanged;
  // Raised once at the end of every InitialiseBets.
  static inline LineBetManagerHandler onBetInitialised;

  // Lines that can be played.
  std::int32_t MaxLines = 1;
  // The game and game type whose choices are stored.
  Game currentGame = static_cast<Game>(0);
  Paytable::FamilyType currentFamily = static_cast<Paytable::FamilyType>(0);
  std::int32_t maxBetPerLine = 5;

  // The registered bet manager when it is a line bet manager, else null.
  static LineBetManager* _instance();

  bool IsBetMax() const override;
  // The base set-up, then the stored choices.
  void Initialise() override;
  // The maximum bet, then (outside a contest) the bet-max sound and, when betMaxAutoDeals, the
  // next state; the big-bet achievement in every case.
  void BetMax() override;
  std::int32_t GetBetForHand(int hand) const override;
  std::int32_t GetTotalBet() const override;
  std::int32_t GetActiveHands() const override;
  std::int32_t GetMaximumTotalBet() const override;
  // The bonus button: sets the bet per line to its maximum and toggles the hand's bonus bet;
  // not stored.
  bool IncrementBonusBet(int index, std::int32_t increment) override;
  // Hands played + 1, wrapping to 1 past the dealer's hands.
  void IncrementHandsBet() override;

  // The stored choices of the current game and game type, or (first visit) the maximum when
  // betMax, else one line at one with one hand.
  void InitialiseBets(bool betMax);
  // Lines + 1, wrapping to 1 past MaxLines.
  bool IncrementLines();
  // Bet per line + 1, wrapping to 1; at full lines and bet per line it first adds the bonus bet.
  bool IncrementBetPerLine();
  void SetMaxBet();
  // One line at one; nothing is stored.
  void SetTutorialBets();
  void GetSavedBets();
  void SaveBets();
  void GetGameAndFamily();

  // The stored-settings key of one choice of the current game and game type.
  std::string Key(const char* suffix) const;

  bool IsBettingMaxPerLine() const { return _currentBetPerLine == maxBetPerLine; }
  std::int32_t BetPerLine() const { return _currentBetPerLine + BonusBetOfFirstHand(); }
  std::int32_t BaseBetPerLine() const { return _currentBetPerLine; }
  std::int32_t LinesBet() const { return _currentLines; }
  std::int32_t HandsBet() const { return _currentHandsBet; }

private:
  std::int32_t BonusBetOfFirstHand() const { return GetBonusBetForHand(0); }
  void SetAllBonusBets(std::int32_t bet);
  void AnnounceLines() const;

  std::int32_t _currentLines = 1;
  std::int32_t _currentBetPerLine = 1;
  std::int32_t _currentHandsBet = 1;
};
