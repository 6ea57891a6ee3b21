/*
 * Keeps the panel's buttons, counters and quick-pick face in step with the bets, the picks and the
 * view on the board. The overview and a single card set different rules for the same buttons, so
 * handlers either ask OverviewBoardActive or belong to one view's event. Subscriptions to the
 * views last from enable to disable, while those to the buttons are made in Initialise.
 * MultiCardKenoCurrentCard follows the same two view events to name what is on show.
 */
#include "keno/games/multi_card_keno_game_interface.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/merged_keno_card_display_controller.h"
#include "keno/games/multi_card_keno_board_value.h"

namespace {

bool BetIsMax() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets && bets->IsBetMax();
}

bool AnyBetChanged() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets && bets->HasBetChanged;
}

void SetUsable(engine::Button* button, bool usable) {
  if (button) button->interactable = usable;
}

}  // namespace

// An ActiveCardIndex of -1 stands for the overview. Without a game the answer is false, so callers
// then take the single-card branch.
bool MultiCardKenoGameInterface::OverviewBoardActive() {
  const KenoGame* game = KenoGame::Instance();
  return game && game->ActiveCardIndex == -1;
}

void MultiCardKenoGameInterface::OnEnable() {
  KenoGameInterface::OnEnable();
  views_.push_back(KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { OnDisplayCard(card); }));
  views_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { OnDisplayOverview(); }));
}

void MultiCardKenoGameInterface::OnDisable() {
  KenoGameInterface::OnDisable();
  views_.clear();
}

void MultiCardKenoGameInterface::Initialise() {
  KenoGameInterface::Initialise();
  if (allCardsBtn) buttons_.push_back(allCardsBtn->onClick.Subscribe([this] { ShowAllCards(); }));
  if (quickPickCardBtn) buttons_.push_back(quickPickCardBtn->onClick.Subscribe([this] { QuickPickPressed(); }));
  // The one-card and all-card buttons run the same handler, which isn't told which of them was
  // pressed.
  for (engine::Button* button : quickPickAllBtns)
    if (button) buttons_.push_back(button->onClick.Subscribe([this] { QuickPickPressed(); }));
  for (engine::Button* button : {eraseCardBtn, eraseAllBtn})
    if (button) buttons_.push_back(button->onClick.Subscribe([this] { ErasePressed(); }));
}

void MultiCardKenoGameInterface::ShowAllCards() {
  if (KenoGame* game = KenoGame::Instance()) game->LoadOverview(false);
}

void MultiCardKenoGameInterface::OnBetChanged() {
  if (OverviewBoardActive()) {
    // Here the bet buttons are only turned off at the maximum; OnDisplayOverview decides whether
    // they come on again.
    if (BetIsMax()) EnableBetButtons(false);
    EnableQuickPickButton(AnyBetChanged());
  } else {
    EnableEraseButton(true);
    EnableQuickPickButton(true);
  }
  SetStartButtonState();
  SetBetCounter();
  SetCardsPlayedLabel();
}

void MultiCardKenoGameInterface::OnDisplayOverview() {
  EnableEraseButton(true);
  EnableQuickPickButton(AnyBetChanged());
  // Both conditions are needed to lock the bet buttons: a maximum bet that hasn't been changed yet
  // leaves them on.
  EnableBetButtons(!(BetIsMax() && AnyBetChanged()));
  SetBetCounter();
  SetCardsPlayedLabel();
  SwapQuickPickButtonSprite(true);
}

void MultiCardKenoGameInterface::OnDisplayCard(KenoCard* card) {
  if (!card) return;
  const KenoBetManager* bets = KenoBetManager::Instance();
  // Without a bet manager the card never counts as being at its maximum, so its bet buttons stay
  // on.
  const bool cardAtMax = bets && card->Bet >= bets->maxBet;
  EnableBetButtons(!(cardAtMax && card->HasBetChanged));
  EnableQuickPickButton(card->Bet > 0);
  EnableEraseButton(card->Picked() > 0);
  SetBetCounter();
  SetCardsPlayedLabel();
  SwapQuickPickButtonSprite(false);
}

void MultiCardKenoGameInterface::UpdatePickCount(int picks) {
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // On the overview the erase button doesn't depend on one card's picks, and during a quick pick
  // the counts are only passing values.
  if (OverviewBoardActive() || (board && board->IsQuickPicking)) return;
  EnableEraseButton(picks > 0);
  SetStartButtonState();
}

void MultiCardKenoGameInterface::SetStartButtonState() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  // A total of 0 has to be ruled out first, because the test below passes when no card has a bet.
  if (!bets || !game || bets->TotalBet() <= 0) {
    EnableStartButton(false);
    return;
  }
  // With a minimum of 2, a card with a bet and 3 spots beside one with no bet and no spots lets
  // the round start; a card with a bet and 1 spot holds it back.
  EnableStartButton(std::all_of(game->Cards.begin(), game->Cards.end(), [game](const auto& card) {
    return card->Bet <= 0 || card->Picked() >= game->minimumPicks;
  }));
}

void MultiCardKenoGameInterface::SetBetCounter() {
  // ResetWin runs with each refresh of the counter, so showing a card or the overview triggers it
  // just as a bet change does.
  ResetWin();
  const KenoBetManager* bets = KenoBetManager::Instance();
  if (betCounter) betCounter->text = betCounterPrefix + std::to_string(bets ? bets->TotalBet() : 0);
}

void MultiCardKenoGameInterface::SetCardsPlayedLabel() {
  const KenoGame* game = KenoGame::Instance();
  if (!cardsPlayedLabel || !game) return;
  const auto played = std::count_if(game->Cards.begin(), game->Cards.end(), [](const auto& card) { return card->Bet > 0; });
  cardsPlayedLabel->text = std::to_string(played);
}

void MultiCardKenoGameInterface::EnableQuickPickButton(bool enabled) {
  KenoGameInterface::EnableQuickPickButton(enabled);
  SetUsable(quickPickCardBtn, enabled);
  for (engine::Button* button : quickPickAllBtns) SetUsable(button, enabled);
  // Comes after the buttons are switched, since the face is chosen from the first button's
  // interactable flag.
  ShowQuickPickFace();
}

void MultiCardKenoGameInterface::EnableEraseButton(bool enabled) {
  KenoGameInterface::EnableEraseButton(enabled);
  SetUsable(eraseAllBtn, enabled);
  SetUsable(eraseCardBtn, enabled);
}

std::shared_ptr<const engine::Sprite> MultiCardKenoGameInterface::ReturnQuickPickSprite(bool allCards, bool grey) const {
  if (grey) return allCards ? quickPickAllGrey : quickPickGrey;
  return allCards ? quickPickAll : quickPick;
}

void MultiCardKenoGameInterface::SwapQuickPickButtonSprite(bool allCards) {
  // The kind of face is kept because EnableQuickPickButton redraws it later without knowing the
  // view.
  quickPickFaceAllCards_ = allCards;
  ShowQuickPickFace();
}

// Our buttons have no disabled sprite of their own: the face follows the button's state.
void MultiCardKenoGameInterface::ShowQuickPickFace() {
  // Only the first of the all-cards buttons carries the changing face; without it there is nothing
  // to draw.
  if (quickPickAllBtns.empty() || !quickPickAllBtns.front()) return;
  engine::Button& button = *quickPickAllBtns.front();
  if (auto* image = button.Object().GetComponent<engine::Image>())
    image->sprite = ReturnQuickPickSprite(quickPickFaceAllCards_, !button.interactable);
}

void MultiCardKenoGameInterface::OnPickStateBegins() {
  KenoGameInterface::OnPickStateBegins();
  // On the overview quick pick waits for a bet change of this round.
  if (OverviewBoardActive()) EnableQuickPickButton(false);
  SetUsable(allCardsBtn, true);
  // Worked out again after the base has begun the pick state, so that the minimum-spots rule of
  // this screen has the last word.
  SetStartButtonState();
}

void MultiCardKenoGameInterface::OnDrawStateBegins() {
  KenoGameInterface::OnDrawStateBegins();
  // Stays off until OnPickStateBegins turns it on again.
  SetUsable(allCardsBtn, false);
}

void MultiCardKenoGameInterface::ErasePressed() {
  KenoGameInterface::ErasePressed();
  // Erasing can leave a card with a bet short of its minimum spots, so Start is judged again.
  SetStartButtonState();
}

void MultiCardKenoCurrentCard::OnEnable() {
  subscriptions_.push_back(KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { ShowCard(card); }));
  subscriptions_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { ShowOverview(); }));
}

void MultiCardKenoCurrentCard::OnDisable() { subscriptions_.clear(); }

// A null card leaves the labels as they are. A card with no matching style still gets its letter,
// in the colour shown before.
void MultiCardKenoCurrentCard::ShowCard(const KenoCard* card) {
  if (!card) return;
  if (cardLabel) cardLabel->text = card->GetLetterIdentifier();
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  if (color && board && card->Index >= 0 && card->Index < static_cast<int>(board->styles.size()))
    if (const auto* style = dynamic_cast<const MultiCardKenoBoardStyles*>(board->styles[static_cast<std::size_t>(card->Index)]))
      color->color = style->borderColor;
  if (cardGrp) cardGrp->SetActive(true);
  if (allLabel) allLabel->SetActive(false);
}

void MultiCardKenoCurrentCard::ShowOverview() {
  if (cardGrp) cardGrp->SetActive(false);
  if (allLabel) allLabel->SetActive(true);
}
