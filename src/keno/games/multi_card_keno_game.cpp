/*
 * Marks each ball on the cards in play, lights the buttons of the cards it hit, and moves the
 * round on once the draw animations are over.
 */
#include "keno/games/multi_card_keno_game.h"

#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/multi_card_keno_card_display_controller.h"
#include "poker/round/state_manager.h"

void MultiCardKenoGame::OnDraw(int number) {
  LoadOverview(false);
  MultiCardKenoCardDisplayController* board = MultiCardKenoCardDisplayController::Instance();
  // All buttons go dark before the cards are checked, so those lit afterwards belong to this ball
  // alone.
  if (board) board->ShowAllCards(false);
  bool anyHit = false;
  for (const auto& card : Cards) {
    if (card->Bet <= 0) continue;
    KenoCard::KenoCardValue* value = card->GetBoardValue(number);
    if (!value) continue;
    value->SetDrawn(true);
    // Read after SetDrawn, so that the answer takes in this ball.
    if (!value->IsHit) continue;
    if (board) board->FlashCard(card->Index);
    anyHit = true;
  }
  // The display hears of the ball once, with one hit flag for all cards together.
  if (cardDisplay) cardDisplay->OnDraw(number, anyHit);
}

void MultiCardKenoGame::OnDrawAnimationsComplete() {
  if (MultiCardKenoCardDisplayController* board = MultiCardKenoCardDisplayController::Instance())
    board->ShowAllCards(true);
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}
