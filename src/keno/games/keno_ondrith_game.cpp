/*
 * Decides at the draw start whether the game has an extra ball and which number each card gets,
 * then marks those numbers when the draw controller's event reports them landed. Because the
 * choice is made up front, DecidedHits can count the extra hit before anything is shown. The
 * chosen numbers stay until the next StartDraw, even after ClearLastGame has taken the marks off
 * the cards.
 */
#include "keno/games/keno_ondrith_game.h"

#include <algorithm>

#include "engine/random.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/ondrith_card.h"

void KenoOndrithGame::OnEnable() {
  EightCardKenoGame::OnEnable();
  ondrithDraw_ = KenoOndrithDrawController::OnOndrithDraw.Subscribe(
      [this](int number, int cardIndex) { OnOndrithDraw(number, cardIndex); });
}

void KenoOndrithGame::OnDisable() {
  EightCardKenoGame::OnDisable();
  // The event is static and the handler holds this, so the subscription must not outlive the
  // enabled game.
  ondrithDraw_.Reset();
}

void KenoOndrithGame::StartDraw() {
  // Drawn in every game, so a forced game leaves the random sequence where an unforced one would.
  const int roll = engine::Random::Range(0, kOndrithRollRange);
  // Rolls run from 0 to 999, and 0 to 105 give the ball. A forced request is used up even when the
  // roll alone would have given it.
  if (roll < kOndrithChance || forceOndrith) {
    ondrithActivated = true;
    forceOndrith = false;
  }
  EightCardKenoGame::StartDraw();
  // Must follow the base draw, because a missed pick is judged against the CurrentDrawBag.
  DecideOndrithNumbers();
}

void KenoOndrithGame::DecideOndrithNumbers() {
  ondrithNumbers_.assign(Cards.size(), 0);
  if (!ondrithActivated) return;
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    const OndrithCard* card = OndrithCardAt(static_cast<int>(i));
    if (!card) continue;
    // A card without a bet has nothing marked drawn: every pick is missed.
    const auto drawn = [this, card](int number) {
      return card->Bet > 0 && std::find(CurrentDrawBag.begin(), CurrentDrawBag.end(), number) != CurrentDrawBag.end();
    };
    // With picks 5, 12 and 33 and only 12 in the bag, a bet card chooses between 5 and 33, an
    // unbet one among all three. A card with nothing missed keeps 0 and uses no random number.
    std::vector<int> missed;
    for (const auto& value : card->Values)
      if (value->IsPicked && !drawn(value->Number)) missed.push_back(value->Number);
    if (!missed.empty())
      ondrithNumbers_[i] = missed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(missed.size())))];
  }
}

int KenoOndrithGame::OndrithNumberOf(int cardIndex) const {
  return cardIndex >= 0 && cardIndex < static_cast<int>(ondrithNumbers_.size())
             ? ondrithNumbers_[static_cast<std::size_t>(cardIndex)]
             : 0;
}

// A bet card with 2 drawn picks and an extra number counts 3; without a bet the number adds
// nothing.
int KenoOndrithGame::DecidedHits(const KenoCard& card) const {
  const int extra = card.Bet > 0 && OndrithNumberOf(card.Index) != 0 ? 1 : 0;
  return EightCardKenoGame::DecidedHits(card) + extra;
}

void KenoOndrithGame::ClearLastGame() {
  EightCardKenoGame::ClearLastGame();
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (OndrithCard* card = OndrithCardAt(static_cast<int>(i))) card->ClearOndrith();
}

void KenoOndrithGame::OnOndrithDraw(int number, int cardIndex) {
  OndrithCard* card = OndrithCardAt(cardIndex);
  if (!card || card->Bet <= 0) return;
  auto* value = dynamic_cast<OndrithCard::OndrithCardValue*>(card->GetBoardValue(number));
  if (!value) return;
  // Marked first, so the display is handed the hit state as it stands after the extra ball.
  value->SetDrawnOndrith(true);
  if (cardDisplay) cardDisplay->OnDraw(number, value->IsHit);
}

OndrithCard* KenoOndrithGame::OndrithCardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Cards.size())) return nullptr;
  return dynamic_cast<OndrithCard*>(Cards[static_cast<std::size_t>(index)].get());
}

bool KenoOndrithGame::AnyCardHasOndrith() const {
  return std::any_of(Cards.begin(), Cards.end(), [](const auto& card) {
    const auto* ondrith = dynamic_cast<const OndrithCard*>(card.get());
    return ondrith && ondrith->HasOndrith();
  });
}
