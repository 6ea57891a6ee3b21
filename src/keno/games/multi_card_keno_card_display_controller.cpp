/*
 * Switches the shared board between one framed card and the merged view, and walks the cards one
 * by one for erase, quick pick and the flashing of wins. Style, selection button and overview row
 * are all found by the card's Index, and the style and row lookups give null where nothing fits.
 * The walks are routines that wait between cards, so the board shows each card for a moment before
 * the overview is loaded again. The win cycle is held by a flag and a routine handle, which
 * StartCyclingWinCards and StopCyclingWinCards change together.
 */
#include "keno/games/multi_card_keno_card_display_controller.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/multi_keno_paytable_board.h"
#include "keno/games/multi_card_keno_board_value.h"
#include "keno/games/multi_card_keno_card_button.h"
#include "keno/games/multi_card_keno_game_interface.h"
#include "keno/games/multi_card_keno_paytable_board.h"

namespace {

KenoBetNag* BetNag() {
  const MultiCardKenoGameInterface* panel = MultiCardKenoGameInterface::Instance();
  return panel ? panel->betNag : nullptr;
}

// Null without a board, for an index outside the rows and for a row of another type, so callers
// test the result before colouring it.
MultiCardKenoPaytableOverviewRow* OverviewRowOf(int index) {
  const MultiKenoPaytableBoard* board = MultiKenoPaytableBoard::Instance();
  if (!board || index < 0 || index >= static_cast<int>(board->overviewRows.size())) return nullptr;
  return dynamic_cast<MultiCardKenoPaytableOverviewRow*>(board->overviewRows[static_cast<std::size_t>(index)]);
}

const MultiCardKenoBoardStyles* CardStyle(const std::vector<KenoBoardStyles*>& styles, const KenoCard& card) {
  if (card.Index < 0 || card.Index >= static_cast<int>(styles.size())) return nullptr;
  return dynamic_cast<const MultiCardKenoBoardStyles*>(styles[static_cast<std::size_t>(card.Index)]);
}

}  // namespace

void MultiCardKenoCardDisplayController::Start() {
  MergedKenoCardDisplayController::Start();
  cardButtons.clear();
  for (engine::Button* button : boardSelectionBtns) {
    // A missing button still takes a place as null; otherwise the later buttons would shift and
    // FlashCard would light the wrong card.
    cardButtons.push_back(button ? button->Object().GetComponent<MultiCardKenoCardButton>() : nullptr);
    // After the selection, which the base subscribed first.
    if (button) subscriptions_.push_back(button->onClick.Subscribe([this] { StopCyclingWinCards(); }));
  }
}

void MultiCardKenoCardDisplayController::OnEnable() {
  MergedKenoCardDisplayController::OnEnable();
  subscriptions_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { LoadDrawState(); }));
  subscriptions_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { StopCyclingWinCards(); }));
}

void MultiCardKenoCardDisplayController::OnDisable() {
  MergedKenoCardDisplayController::OnDisable();
  subscriptions_.clear();
  cyclingWinnings_ = false;
}

void MultiCardKenoCardDisplayController::LoadSingleCardState(KenoCard* card) {
  MergedKenoCardDisplayController::LoadSingleCardState(card);
  if (border) {
    // Without a card or a style for it the border keeps its last colour, but it is shown all the
    // same.
    if (const MultiCardKenoBoardStyles* style = card ? CardStyle(styles, *card) : nullptr)
      border->color = style->borderColor;
    border->Object().SetActive(true);
  }
  ValidatePickState();
}

void MultiCardKenoCardDisplayController::OnCardSelected(int index) {
  MergedKenoCardDisplayController::OnCardSelected(index);
  if (KenoBetNag* nag = BetNag()) nag->SetStateToTheSelectACardState(false);
}

void MultiCardKenoCardDisplayController::EraseAllPicks(bool silent) {
  if (CurrentDisplayState == DisplayState::Single) {
    MergedKenoCardDisplayController::EraseAllPicks(silent);
    return;
  }
  // The walk is only started here: outside the single view the picks are not all gone when this
  // call returns.
  StartRoutine(EraseAll(), "EraseAll");
}

engine::Routine MultiCardKenoCardDisplayController::EraseAll() {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  for (const auto& card : game->Cards) {
    // Cards without a bet are passed over and keep their picks.
    if (card->Bet <= 0) continue;
    card->ClearPicks();
    LoadSingleCardState(card.get());
    co_await engine::Seconds(QuickPickTimeBetweenCards);
  }
  // The walk leaves the last erased card on the board, so the overview has to be loaded again.
  game->LoadOverview(true);
}

// On a single card the completion is handed on to MergedQuickPick; on the merged view it is called
// here, after the walk and after selection is enabled again.
engine::Routine MultiCardKenoCardDisplayController::QuickPick(Completion completion) {
  if (CurrentDisplayState == DisplayState::Single) {
    co_await MergedQuickPick(std::move(completion));
    co_return;
  }
  co_await QuickPickAllCards();
  EnableSelection(true);
  if (completion) completion();
}

engine::Routine MultiCardKenoCardDisplayController::QuickPickAllCards() {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  // While this flag is set the panel's UpdatePickCount ignores pick counts, so the cards shown on
  // the way don't switch its buttons.
  IsQuickPicking = true;
  game->OnQuickPick(true);
  // Too few spots become the default, too many are cut to the maximum. With a minimum of 2, a
  // default of 5 and a maximum of 10, 1 becomes 5 and 12 becomes 10.
  if (NumQuickPicks < game->minimumPicks) NumQuickPicks = game->defaultNumQuickPicks;
  NumQuickPicks = std::min(NumQuickPicks, game->maximumPicks);
  // Each card's own quick pick clears it first: no separate erase runs beside this walk, which
  // would reach a card after its new spots.
  for (const auto& card : game->Cards) {
    if (card->Bet <= 0) continue;
    card->QuickPick(NumQuickPicks);
    LoadSingleCardState(card.get());
    co_await engine::Seconds(QuickPickTimeBetweenCards);
  }
  game->LoadOverview(true);
  IsQuickPicking = false;
  game->OnQuickPick(false);
}

void MultiCardKenoCardDisplayController::DisplayMergedBoard() {
  // Picks are taken off first, so the merge doesn't start from marks left by the view before it.
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->SetPicked(false, nullptr);
  MergedKenoCardDisplayController::DisplayMergedBoard();
  // A number counts as drawn when any played card has it drawn, and its tile follows its mark.
  if (const KenoGame* game = KenoGame::Instance())
    for (KenoBoardValue* cell : boardValues) {
      if (!cell) continue;
      // Bet is not looked at here; MultiCardKenoGame::OnDraw marks a ball only on cards with a
      // bet.
      const bool drawn = std::any_of(game->Cards.begin(), game->Cards.end(), [cell](const auto& card) {
        const KenoCard::KenoCardValue* value = card->GetBoardValue(cell->Number);
        return value && value->IsDrawn;
      });
      cell->SetDrawn(drawn);
    }
  ValidatePickState();
}

void MultiCardKenoCardDisplayController::LoadDrawState() {
  // MultiCardKenoGame::OnDraw asks for the overview on each ball, and this return keeps the board
  // from being loaded again when it already shows the draw.
  if (CurrentDisplayState == DisplayState::Draw) return;
  MergedKenoCardDisplayController::LoadDrawState();
  if (border) border->Object().SetActive(false);
  ValidatePickState();
}

bool MultiCardKenoCardDisplayController::AnyCardWins() const {
  const KenoGame* game = KenoGame::Instance();
  return game && std::any_of(game->Cards.begin(), game->Cards.end(), [](const auto& card) { return card->Winnings() > 0; });
}

void MultiCardKenoCardDisplayController::StartCyclingWinCards() {
  if (KenoGameInterface::AutoPlayEnabled) return;
  // The old cycle is stopped first so that two never flash the same cells. The flag is set before
  // the new one starts because its loop tests the flag before anything else.
  StopRoutine(cycleWinsRoutine_);
  cyclingWinnings_ = true;
  cycleWinsRoutine_ = StartRoutine(CycleWinCards(), "CycleWinCards");
}

// Only rows of winning cards are touched, as the cycle highlights no others.
void MultiCardKenoCardDisplayController::ResetWinningRows() const {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return;
  for (const auto& card : game->Cards)
    if (card->Winnings() > 0)
      if (MultiCardKenoPaytableOverviewRow* row = OverviewRowOf(card->Index)) row->ChangeDefaultColorBasedOnBet();
}

void MultiCardKenoCardDisplayController::StopCyclingWinCards() {
  cyclingWinnings_ = false;
  StopRoutine(cycleWinsRoutine_);
  // A stopped routine doesn't reach the reset at its own end, so the rows are put back here.
  ResetWinningRows();
}

engine::Routine MultiCardKenoCardDisplayController::CycleWinCards() {
  while (cyclingWinnings_) {
    const KenoGame* game = KenoGame::Instance();
    // Besides ending a cycle with no wins, this test keeps the loop from spinning: a pass without
    // a winning card would never wait.
    if (!game || !AnyCardWins()) break;
    for (std::size_t i = 0; i < game->Cards.size(); ++i) {
      const KenoCard& card = *game->Cards[i];
      if (card.Winnings() > 0) co_await FlashWinningCard(card);
    }
    // Autoplay is looked at after a full pass, so the winning cards of that pass all get their
    // turn.
    if (KenoGameInterface::AutoPlayEnabled) break;
  }
  cyclingWinnings_ = false;
  ResetWinningRows();
}

engine::Routine MultiCardKenoCardDisplayController::FlashWinningCard(const KenoCard& card) {
  // Each flash waits twice, and one more wait follows the last. At 0.3 seconds a wait, four
  // flashes take 2.4 seconds and the card's whole turn 2.7.
  for (int flash = 0; flash < AmountOfFlashes; ++flash) {
    if (MultiCardKenoPaytableOverviewRow* row = OverviewRowOf(card.Index)) row->ChangeDefaultColorBasedOnBet();
    // The cells flash with the style they already have while the row is in its bet colour; the row
    // turns red as the cells' flash goes off.
    SetBoardValuesWinFlashCycleStates(card, true, true);
    co_await engine::Seconds(TimeBetweenWinDisplays);
    if (MultiCardKenoPaytableOverviewRow* row = OverviewRowOf(card.Index)) row->HighlightRow();
    SetBoardValuesWinFlashCycleStates(card, false, false);
    co_await engine::Seconds(TimeBetweenWinDisplays);
    // The flash comes back on with this card's own badge label, which therefore stays up through
    // the closing wait.
    SetBoardValuesWinFlashCycleStates(card, true, false);
  }
  co_await engine::Seconds(TimeBetweenWinDisplays);
}

void MultiCardKenoCardDisplayController::SetBoardValuesWinFlashCycleStates(const KenoCard& card, bool flash,
                                                                          bool useExistingStyle) {
  const MultiCardKenoBoardStyles* cardStyle = CardStyle(styles, card);
  // Cells and card values are paired by position, so the shorter list ends the walk.
  for (std::size_t i = 0; i < boardValues.size() && i < card.Values.size(); ++i) {
    auto* cell = dynamic_cast<MultiCardKenoBadgeBoardValue*>(boardValues[i]);
    // The card must have hit the number and the cell must show it as both drawn and picked; other
    // cells are left as they are.
    if (!cell || !card.Values[i]->IsHit || !cell->IsDrawn || !cell->IsPicked) continue;
    if (!flash) {
      cell->WinFlashCycle(false, "");
      continue;
    }
    const MultiCardKenoBoardStyles* style = useExistingStyle ? cell->Style() : cardStyle;
    cell->WinFlashCycle(true, style ? style->pickBadgeLabel : "");
  }
}

void MultiCardKenoCardDisplayController::FlashCard(int index) {
  // Lights the button and leaves it lit; ShowAllCards(false) puts it out at the next ball. An
  // index without a button is ignored.
  if (index >= 0 && index < static_cast<int>(cardButtons.size()) && cardButtons[static_cast<std::size_t>(index)])
    cardButtons[static_cast<std::size_t>(index)]->SetActive();
}

void MultiCardKenoCardDisplayController::ShowAllCards(bool state) {
  for (MultiCardKenoCardButton* button : cardButtons)
    if (button) button->SetColor(state);
}
