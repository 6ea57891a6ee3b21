#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/games/eight_card_keno_game.h"

// Four cards on the star base, each with four eggs of its own: the eggs drop before the balls,
// every drawn number on an egg of a board counts for that board, and the count sets that board's
// multiplier (1, 2, 6, 12), by which its card's win is multiplied. The egg state is class-wide,
// shared by the board display, the pay rows and the pterodactyl, and goes back to none with the
// game.
class FourCardGorrowGame : public EightCardKenoGame {
public:
  static constexpr int AmountOfEggsPerBoard = 4;
  static constexpr int MaxBoards = 4;

  // Raised at every draw start, once every board's eggs are drawn.
  static inline engine::Event<> OnGameStart;
  // The drawn number, once its eggs are counted.
  static inline engine::Event<int> PostOnDraw;
  // By board: 0-based positions of its eggs (number p + 1); -1: no egg.
  static inline std::vector<std::array<int, AmountOfEggsPerBoard>> EggPositions;
  static inline std::vector<int> AmountOfEggsHit;
  static inline std::array<int, MaxBoards> GorrowMultipliers{1, 1, 1, 1};

  static FourCardGorrowGame* Instance() { return dynamic_cast<FourCardGorrowGame*>(KenoGame::Instance()); }

  // The per-board arrays take the board count, which the screen sets after creating the game.
  void Start() override;
  void StartDraw() override;
  void OnDraw(int drawnNumber) override;
  // At the multiplier of the eggs this game's numbers will hatch on the card's board.
  int DecidedWinnings(const KenoCard& card) const override;
  void ClearLastGame() override;
  void OnDestroy() override;

  void InitialiseEggPositionsArray();
  void Reset();
  static void SetEggPositionValues();
  // Distinct positions, none on a number any card of the game picks.
  static std::array<int, AmountOfEggsPerBoard> DrawEggPositions(int amountOfEggs);
  static int DrawEggPosition(const std::vector<int>& drawnSoFar);
  static bool IsNumberOnAnEgg(int boardIndex, int boardNumber);
  static void OnEggHit(int boardIndex, int amountOfEggs);
  // The board's multiplier, 1 for a board the game does not have.
  static int MultiplierOf(int boardIndex);
  static void ResetMultipliers();
  static void ResetAmountOfEggs();
  static void ResetEggPositionValues();
};

// A card paid at its own board's egg multiplier.
class FourCardGorrowCard : public KenoCard {
public:
  using KenoCard::KenoCard;
  int Winnings() const override;
};

// The engine's card building and saved-picks check, with four-card Gorrow cards.
class FourCardGorrowCardController : public KenoCardsController {
protected:
  std::shared_ptr<KenoCard> NewCard(int index, const KenoSaveHandler::KenoCardSaveData* saved) const override;
};
