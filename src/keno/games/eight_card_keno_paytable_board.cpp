/*
 * Draws the pay list in two views and keeps it current from game events. activeBoardIndex ties the
 * handlers together: a card index means the single-card view, -1 the view with a row per card, and
 * the pick, bet and hit handlers choose what to redraw by it. Card rows are refreshed from the
 * card itself, bet first, then picks, then hits and pays. The blink of the win row runs as a
 * routine that pick and bet changes stop.
 */
#include "keno/games/eight_card_keno_paytable_board.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"

namespace {

void Show(engine::Text* label, const std::string& shown) {
  if (label) label->text = shown;
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void EightCardPaytableBoardRowDrawBall::Draw(int number) {
  Number = number;
  Show(numberLabel, std::to_string(number));
  // Balls are reused and may still have hitColor from an earlier game, so each draw starts again
  // from normalColor.
  if (ballImg) ballImg->color = normalColor;
  Object().SetActive(true);
}

void EightCardPaytableBoardRowDrawBall::OnHit() {
  if (ballImg) ballImg->color = hitColor;
}

// Number is kept while hidden, so a lookup by number can still meet an old value. ShowPicked fills
// from the first ball on, so a drawn ball is found before a hidden one further along.
void EightCardPaytableBoardRowDrawBall::Hide() { Object().SetActive(false); }

// Stores the bet that UpdatePicked and SetMessage read, so it has to run before UpdatePicked for
// the same card.
void EightCardKenoPaytableBoardRow::UpdateBet(int amount) {
  bet = amount;
  Show(betLabel, amount == 0 ? "" : fmt::format("BET: {0}", amount));
  SetMessage();
}

void EightCardKenoPaytableBoardRow::UpdatePicked(int picked, const KenoCard& card) {
  picks = picked;
  // With a bet the count is shown even at zero, as "MARKED: 0". Without a bet it needs at least
  // one pick and a row type that allows it.
  const bool shown = bet != 0 || (picked > 0 && ShowsPicksWithoutBet());
  Show(pickedLabel, shown ? fmt::format("MARKED: {0}", picked) : "");
  ShowPicked(card);
  SetMessage();
}

// The missing bet comes first: a row with no bet and three picks still shows NoBetMessage, and
// NoPicksMessage appears only once there is a bet.
void EightCardKenoPaytableBoardRow::SetMessage() {
  if (bet == 0)
    SetMessage(NoBetMessage);
  else if (picks == 0)
    SetMessage(NoPicksMessage);
  else
    SetMessage("");
}

void EightCardKenoPaytableBoardRow::SetMessage(const std::string& text) { Show(messageLabel, text); }

void EightCardKenoPaytableBoardRow::ShowPicked(const KenoCard& card) {
  // All balls are hidden first, since a card that now has fewer picks would otherwise keep the
  // extra balls from before.
  HideDrawBalls();
  std::vector<int> numbers;
  for (const auto& value : card.Values)
    if (value->IsPicked) numbers.push_back(value->Number);
  // Balls read in ascending order whatever the order of the card's values: picks 42, 7 and 19 fill
  // the first three balls as 7, 19, 42.
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i) ShowDrawBall(numbers[i], i);
}

// Numbers beyond the last ball and empty slots in the list are skipped without notice, so the row
// needs as many balls as a card can have picks.
void EightCardKenoPaytableBoardRow::ShowDrawBall(int number, std::size_t ball) {
  if (ball < drawBalls.size() && drawBalls[ball]) drawBalls[ball]->Draw(number);
}

void EightCardKenoPaytableBoardRow::HideDrawBalls() {
  for (EightCardPaytableBoardRowDrawBall* ball : drawBalls)
    if (ball) ball->Hide();
}

void EightCardKenoPaytableBoardRow::UpdateHits(int hits, const KenoCard& card) {
  Show(hitLabel, fmt::format("HIT: {0}", hits));
  UpdateDrawBallHits(card);
}

// Matches balls by number, so the balls must already show this card's picks; UpdateOverviewBoard
// calls UpdatePicked first for that reason.
void EightCardKenoPaytableBoardRow::UpdateDrawBallHits(const KenoCard& card) {
  for (const auto& value : card.Values) {
    if (!value->IsPicked || !value->IsHit) continue;
    const auto ball = std::find_if(drawBalls.begin(), drawBalls.end(), [&value](const auto* b) {
      return b && b->Number == value->Number;
    });
    if (ball != drawBalls.end()) (*ball)->OnHit();
  }
}

void EightCardKenoPaytableBoardRow::UpdatePays(int amount) {
  pays = amount;
  Show(paysLabel, fmt::format("PAYS: {0}", amount));
}

// The number is stored in pays while the label shows the caller's text, so the two may differ.
void EightCardKenoPaytableBoardRow::UpdatePays(int amount, const std::string& text) {
  pays = amount;
  Show(paysLabel, "PAYS: " + text);
}

// Resets the labels and the pays only. Balls keep their hit colour until the next UpdatePicked
// draws them again.
void EightCardKenoPaytableBoardRow::ClearLastGame() {
  Show(hitLabel, "");
  Show(paysLabel, "");
  pays = 0;
}

void EightCardKenoPaytableBoard::OnEnable() {
  instance_ = this;
  MultiKenoPaytableBoard::OnEnable();
  own_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { OnDisplayOverview(); }));
  own_.push_back(KenoGame::OnPicksChanged.Subscribe([this] { OnPicksChanged(); }));
}

void EightCardKenoPaytableBoard::OnDisable() {
  // Another board may have been enabled since and taken over the instance; disabling this one must
  // not unpublish that one.
  if (instance_ == this) instance_ = nullptr;
  MultiKenoPaytableBoard::OnDisable();
  own_.clear();
}

// Returns null for -1, which callers take to mean that no single card is shown, and for an index
// past the game's cards.
const KenoCard* EightCardKenoPaytableBoard::ShownCard() const {
  const KenoGame* game = KenoGame::Instance();
  if (!game || activeBoardIndex < 0 || activeBoardIndex >= static_cast<int>(game->Cards.size())) return nullptr;
  return game->Cards[static_cast<std::size_t>(activeBoardIndex)].get();
}

EightCardKenoPaytableBoardRow* EightCardKenoPaytableBoard::RowFor(int index) const {
  return index >= 0 && index < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(index)] : nullptr;
}

int EightCardKenoPaytableBoard::MarkSpotsThreshold() const {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->minimumPicks : 2;
}

void EightCardKenoPaytableBoard::ShowMarkSpotsNag(const KenoCard& card) const {
  SetShown(markSpotsNag, card.Picked() < MarkSpotsThreshold());
}

void EightCardKenoPaytableBoard::OnStateBegins(State* state) {
  // A board either leaves state changes wholly to the base or handles them here. In the second
  // case the base handler is not called, so its highlight does not start beside this one.
  if (!HighlightsOwnWinRow()) {
    MultiKenoPaytableBoard::OnStateBegins(state);
    return;
  }
  if (dynamic_cast<State::Draw*>(state))
    HideHitLabel();
  else if (dynamic_cast<State::Rollup*>(state))
    StartOwnHighlight();
}

void EightCardKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  if (!card) return;
  // The card is selected before the rest because UpdateLabelDisplays finds it through
  // activeBoardIndex.
  SelectActiveCard(card->Index);
  SetCardBet(*card);
  UpdateDisplay(card->Picked(), 1);
  const KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  // The background keeps its previous colour when the card has no style entry or its style is of
  // another type.
  if (singleViewBackground && display && card->Index < static_cast<int>(display->styles.size()))
    if (const auto* style = dynamic_cast<const KenoBoardValueBadgeStyles*>(display->styles[static_cast<std::size_t>(card->Index)]))
      singleViewBackground->color = style->normalColor;
  ShowMarkSpotsNag(*card);
  SetShown(singleCardView, true);
  SetShown(allCardView, false);
  // Restarts the blink for the card now shown, so looking through the cards after a game
  // highlights each one's own win row.
  if (HighlightsOwnWinRow()) StartOwnHighlight();
}

// An index of -1 matches no row and so deselects them all. The single-view labels then keep their
// old text, as there is no card to read from.
void EightCardKenoPaytableBoard::SelectActiveCard(int index) {
  activeBoardIndex = index;
  for (std::size_t i = 0; i < cards.size(); ++i)
    if (cards[i]) cards[i]->SetSelected(static_cast<int>(i) == index);
  UpdateLabelDisplays();
}

void EightCardKenoPaytableBoard::UpdateLabelDisplays() {
  const KenoCard* card = ShownCard();
  if (!card) return;
  Show(hitLabel, std::to_string(card->Hits()));
  Show(pickedLabel, std::to_string(card->Picked()));
}

void EightCardKenoPaytableBoard::SetCardBet(const KenoCard& card) {
  Show(singleViewBetLabel, "BET " + card.GetLetterIdentifier() + ":");
  Show(singleViewBetValue, std::to_string(card.Bet));
}

void EightCardKenoPaytableBoard::OnDisplayOverview() {
  SelectActiveCard(-1);
  UpdateDisplayAll();
  SetShown(singleCardView, false);
  SetShown(allCardView, true);
}

void EightCardKenoPaytableBoard::UpdateDisplayAll() {
  if (const KenoGame* game = KenoGame::Instance())
    for (const auto& card : game->Cards) UpdateOverviewBoard(*card);
}

void EightCardKenoPaytableBoard::UpdateOverviewBoard(const KenoCard& card) {
  EightCardKenoPaytableBoardRow* row = RowFor(card.Index);
  if (!row) return;
  row->UpdateBet(card.Bet);
  row->UpdatePicked(card.Picked(), card);
  // With no hits the hit and pay labels are left as they are, not blanked; OnLastGameCleared is
  // what empties them.
  if (card.Hits() <= 0) return;
  row->UpdateHits(card.Hits(), card);
  if (card.Winnings() > 0) row->UpdatePays(card.Winnings());
}

void EightCardKenoPaytableBoard::UpdateOverviewBoard(int index) {
  MultiKenoPaytableBoard::UpdateOverviewBoard(index);
  const KenoGame* game = KenoGame::Instance();
  if (game && index >= 0 && index < static_cast<int>(game->Cards.size()))
    UpdateOverviewBoard(*game->Cards[static_cast<std::size_t>(index)]);
}

void EightCardKenoPaytableBoard::OnPicksChanged() {
  if (activeBoardIndex == -1)
    UpdateDisplayAll();
  else if (const KenoCard* card = ShownCard())
    ShowMarkSpotsNag(*card);
  // The blinking row belonged to the previous picks, so it stops as soon as they change.
  if (HighlightsOwnWinRow()) StopHighlightWin();
}

void EightCardKenoPaytableBoard::OnBetChanged() {
  if (activeBoardIndex < 0)
    UpdateDisplayAll();
  else if (const KenoCard* card = ShownCard())
    SetCardBet(*card);
  // Runs in both views, unlike the redraw above, which depends on the view.
  UpdateCardsPlayed();
  if (HighlightsOwnWinRow()) StopHighlightWin();
}

void EightCardKenoPaytableBoard::OnHit(KenoCard* card) {
  MultiKenoPaytableBoard::OnHit(card);
  // The whole row is redrawn on each hit: UpdatePicked returns its balls to the normal colour,
  // then UpdateHits colours every hit so far again.
  if (card && activeBoardIndex == -1) UpdateOverviewBoard(*card);
}

// Names SingleKenoPaytableBoard directly, so the rows are built its way and a
// MultiKenoPaytableBoard version is bypassed.
void EightCardKenoPaytableBoard::BuildRows(const KenoPaytable& table) { SingleKenoPaytableBoard::BuildRows(table); }

void EightCardKenoPaytableBoard::OnLastGameCleared() {
  for (EightCardKenoPaytableBoardRow* row : cards)
    if (row) row->ClearLastGame();
}

// Stops this board's own blink and then the base's, since a subclass may leave the win row to the
// engine. The handle is emptied so that it no longer refers to the stopped routine.
void EightCardKenoPaytableBoard::StopHighlightWin() {
  StopRoutine(ownFlash_);
  ownFlash_ = {};
  MultiKenoPaytableBoard::StopHighlightWin();
}

void EightCardKenoPaytableBoard::StartOwnHighlight() {
  // Any running blink is stopped first. A rollup and a later card display both start one, and two
  // would work on the rows at once.
  StopHighlightWin();
  ownFlash_ = StartRoutine(OwnHighlightWinRow(), "HighlightWinRow");
}

engine::Routine EightCardKenoPaytableBoard::OwnHighlightWinRow() {
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  if (!card) co_return;
  const int cardHits = card->Hits();
  // A row counts only if its hit label has text, so blank rows with a matching Hit are passed
  // over. If no row fits the hit count, the routine ends without a blink.
  const auto found = std::find_if(boardRows.begin(), boardRows.end(), [cardHits](const PaytableBoardRow* row) {
    return row->Hit == cardHits && row->hitLabel && !row->hitLabel->text.empty();
  });
  if (found == boardRows.end()) co_return;
  co_await ShowWinRow(**found);
}

void OmbriskPaytableBoard::OnBetChanged() {
  EightCardKenoPaytableBoard::OnBetChanged();
  // Drawn after the base handler, so the pay rows follow its bet label update and its stop of the
  // blink.
  UpdateDisplay(Picks(), Multiplier());
}
