/*
 * Runs the paid game and its bonus as one sequence. StartDraw decides the bonus when the paid draw
 * begins, and once the draw has been shown OnStandardRoundComplete goes either to the roll-up or
 * to BeginBonusRounds. That saves the paid board, sits out the cards that did not trigger and
 * hands over to AmbrelFourCardBonus. OnBonusRoundComplete counts each free draw down, and
 * OnAllBonusRoundsComplete restores the board and starts the combined roll-up. A
 * bonusRoundsRemaining above 0 is what marks a draw as part of the bonus.
 */
#include "keno/games/four_card_ambrel_keno_game.h"

#include <algorithm>
#include <string>

#include "economy/credit_manager.h"
#include "engine/checked_math.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/merged_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_audio.h"
#include "keno/games/four_card_ambrel_bonus_animation.h"
#include "keno/games/four_card_ambrel_game_interface.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_states.h"
#include "keno/games/four_card_ambrel_paytable_board.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/audio_controller.h"
#include "shell/game_config.h"

namespace {

template <typename T>
void Begin() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<T>();
}

MergedKenoCardDisplayController* MergedBoard(const KenoGame& game) {
  return dynamic_cast<MergedKenoCardDisplayController*>(game.cardDisplay);
}

}  // namespace

FourCardAmbrelKenoGame* FourCardAmbrelKenoGame::Instance() {
  return dynamic_cast<FourCardAmbrelKenoGame*>(KenoGame::Instance());
}

int FourCardAmbrelKenoGame::MultiplierFor(int r) {
  // For r from 0 to 59, the ten values 0 to 9 give 3, the forty from 10 to 49 give 4 and the last
  // ten give 5.
  if (r <= 9) return 3;
  if (r <= 49) return 4;
  return 5;
}

// Looks at the card's drawn marks and current winnings, so it can hold only once the numbers are
// out; DecideBonusOfPaidGame works from the decided results instead.
bool FourCardAmbrelKenoGame::Triggers(const KenoCard& card) const {
  return card.Bet > 0 && FourCardAmbrelKenoCardDisplayController::PicksAndWinsOn(card, latestDrawNumber_);
}

// The engine puts the multiplier back to 1 at every draw start and clear; the bonus keeps its own.
void FourCardAmbrelKenoGame::StartDraw() {
  const int multiplier = Multiplier();
  if (cardDisplay) cardDisplay->OnStartGame();
  latestDrawNumber_ = 0;
  EightCardKenoGame::StartDraw();
  // A bonus round was decided together with its paid game, so it must not decide another bonus.
  if (bonusRoundsRemaining > 0) {
    SetMultiplier(multiplier);
    return;
  }
  DecideBonusOfPaidGame();
}

void FourCardAmbrelKenoGame::DecideBonusOfPaidGame() {
  const int scarab = LastNumberShown();
  std::vector<const KenoCard*> bonusCards;
  for (const auto& card : Cards) {
    const KenoCard::KenoCardValue* value = card && card->Bet > 0 ? card->GetBoardValue(scarab) : nullptr;
    if (value && value->IsPicked && DecidedWinnings(*card) > 0) bonusCards.push_back(card.get());
  }
  if (bonusCards.empty()) {
    DecideNoBonus();
    return;
  }
  // Chosen before the rounds are drawn, as the bonus's introduction shows it first.
  bonusMultiplier_ = MultiplierFor(engine::Random::Range(0, 60));
  // Each round is scored for every bonus card at the one multiplier. The sum is kept in a long
  // long and limited to the int range only at the end.
  long long bonusWin = 0;
  for (const DrawnNumbers& round : DrawBonusRounds())
    for (const KenoCard* card : bonusCards) bonusWin += card->WinningsFor(card->HitsAmong(round), bonusMultiplier_);
  DecideBonus(DecidedTotalWinnings(), engine::SaturatingInt32(bonusWin));
}

void FourCardAmbrelKenoGame::ClearLastGame() {
  // AmbrelFourCardBonus sets the bonus multiplier before OnBonusBegin calls this, so without the
  // restore the first round would be played at 1.
  const int multiplier = Multiplier();
  EightCardKenoGame::ClearLastGame();
  if (bonusRoundsRemaining > 0) SetMultiplier(multiplier);
}

void FourCardAmbrelKenoGame::OnDraw(int number) {
  EightCardKenoGame::OnDraw(number);
  latestDrawNumber_ = number;
}

void FourCardAmbrelKenoGame::OnDrawAnimationsComplete() {
  if (bonusRoundsRemaining <= 0)
    OnStandardRoundComplete();
  else
    OnBonusRoundComplete();
}

void FourCardAmbrelKenoGame::OnStandardRoundComplete() {
  // The bonus draws overwrite latestDrawNumber_, so the paid game's scarab is kept apart.
  cachedLatestNumber = latestDrawNumber_;
  // Paid with the game when its draw began: the board shows the same trigger.
  const bool trigger = DecidedBonus();
  // The scarab's sound marks a bonus.
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) board->ShowScarab(cachedLatestNumber, !trigger);
  if (EightCardKenoPaytableBoard* pays = EightCardKenoPaytableBoard::Instance())
    for (EightCardKenoPaytableBoardRow* row : pays->cards)
      if (auto* scarabRow = dynamic_cast<FourCardAmbrelPaytableBoardRow*>(row)) scarabRow->ShowScarab(cachedLatestNumber);
  if (!trigger) {
    Begin<State::Rollup>();
    return;
  }
  BeginBonusRounds();
}

void FourCardAmbrelKenoGame::BeginBonusRounds() {
  if (MergedKenoCardDisplayController* board = MergedBoard(*this)) board->LoadDrawState();
  // The win, the bets and the marks are saved while the paid game is still on the cards: the loop
  // below sets bets to 0, and OnBonusBegin clears the game.
  StandardWinnings = TotalWinnings();
  const KenoBetManager* bets = KenoBetManager::Instance();
  paidBet_ = bets ? bets->TotalBet() : 0;
  CacheStandardBoardState();
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) board->EnableBonusBoard();
  std::vector<bool> inactive(Cards.size(), false);
  for (const auto& card : Cards)
    if (card && !Triggers(*card)) card->SetBet(0, false);
  ShouldRunBonusState = true;
  bonusRoundsRemaining = NumberBonusRounds;
  // After the rounds are set: the panel keeps START and the bets locked while a bonus runs.
  RefreshBets();
  numberOfInactiveCards = 0;
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    if (!Cards[i] || Cards[i]->Bet > 0) continue;
    if (i < cardDimmers.size() && cardDimmers[i]) cardDimmers[i]->SetActive(true);
    inactive[i] = true;
    ++numberOfInactiveCards;
  }
  // With four cards, two inactive ones leave two playing, so a number may be shared; three leave
  // one, which needs no shared badge.
  isMultipleBonusCards = numberOfInactiveCards <= 2;
  // Raised after isMultipleBonusCards is set, since the cells read it when they choose their
  // badges.
  OnSetCardsActiveInBonusRound.Raise(inactive);
  Begin<AmbrelFourCardBonus>();
}

void FourCardAmbrelKenoGame::OnBonusBegin() {
  ClearLastGame();
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) board->SetBoardValuesBonusStyle();
  if (FourCardAmbrelGameInterface* screen = FourCardAmbrelGameInterface::Instance()) screen->EnableBonusUI(true);
}

void FourCardAmbrelKenoGame::OnBonusRoundComplete() {
  // Counted down before the win is shown: the last round takes 1 to 0, so next ends the bonus
  // instead of starting another draw.
  bonusRoundsRemaining = std::clamp(bonusRoundsRemaining - 1, 0, NumberBonusRounds);
  const int roundWin = TotalWinnings();
  AddBonusRoundWin(roundWin);
  // Through Instance: the count-up may land after this screen has gone.
  auto next = [] {
    FourCardAmbrelKenoGame* game = Instance();
    if (!game) return;
    if (game->bonusRoundsRemaining <= 0)
      game->OnAllBonusRoundsComplete();
    else
      game->StartRoutine(game->DelayBeforeNextBonusRound(), "DelayBeforeNextBonusRound");
  };
  FourCardAmbrelGameInterface* screen = FourCardAmbrelGameInterface::Instance();
  if (!screen) {
    next();
    return;
  }
  screen->UpdateBonusRoundInfo(NumberBonusRounds - bonusRoundsRemaining, bonusRoundsRemaining, roundWin,
                               BonusTotalWinnings, next);
}


void FourCardAmbrelKenoGame::OnAllBonusRoundsComplete() {
  WasBonusRound = true;
  // No rounds remain by now, so StartDraw and ClearLastGame no longer carry the bonus multiplier
  // over.
  SetMultiplier(1);
  // Cards that sat out are at bet 0, so the highest bet is one that a bonus card kept: 0, 5, 0, 0
  // becomes 5 on all four.
  int highest = 0;
  for (const auto& card : Cards)
    if (card) highest = std::max(highest, card->Bet);
  isMultipleBonusCards = false;
  numberOfInactiveCards = 0;
  for (const auto& card : Cards)
    if (card) card->SetBet(highest, false);
  RefreshBets();
  // Through Instance: the door may finish after this screen has gone.
  auto closed = [] {
    FourCardAmbrelKenoGame* game = Instance();
    if (!game) return;
    // The order matters. The event resets the cells' cached marks, RehydrateCards puts the paid
    // game's picks and draws back on the cards, and only then can LoadStandardBoardStyle redraw
    // and cache them. The scarab follows the redraw, with its number turned into a cell position:
    // 23 is cell 22.
    if (game->cardDisplay) game->cardDisplay->ClearLastGame();
    OnBonusComplete.Raise();
    game->RehydrateCards();
    if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) {
      board->LoadStandardBoardStyle();
      board->SetScarab(game->cachedLatestNumber - 1);
    }
    game->ShowPaidDrawOnRail();
    if (FourCardAmbrelGameInterface* screen = FourCardAmbrelGameInterface::Instance()) screen->EnableBonusUI(false);
  };
  auto opened = [] {
    if (Instance()) Begin<AmbrelFourCardRollup>();
  };
  if (FourCardAmbrelBonusAnimation* door = FourCardAmbrelBonusAnimation::Instance()) {
    door->EndBonus(BonusTotalWinnings, closed, opened);
    return;
  }
  // Without the door both steps run at once, the board being restored before the roll-up begins.
  closed();
  opened();
}

int FourCardAmbrelKenoGame::OnFinalRollupComplete() {
  // The win and the log line are taken before the bookkeeping ends and paidBet_ goes back to 0.
  const int win = CombinedWin();
  const GameConfig* config = GameConfig::Instance();
  // The bet the triggering game was paid with; the cards leave the bonus at another.
  Velkrin::LogKenoGame(std::string(GameName(config ? config->game : Game::FourCardAmbrel)), paidBet_, win,
                       CreditManager::Denom(), FederatedUserSystem::GetUser().handsPlayed);
  EndBonusBookkeeping();
  paidBet_ = 0;
  TurnOffAllCardDimmers();
  return win;
}

void FourCardAmbrelKenoGame::TurnOffAllCardDimmers() {
  for (engine::SceneObject* dimmer : cardDimmers)
    if (dimmer) dimmer->SetActive(false);
}

void FourCardAmbrelKenoGame::CacheStandardBoardState() {
  standardBoardState.clear();
  for (const auto& card : Cards) {
    // A missing card still gets an empty row, so the rows keep the cards' positions and
    // RehydrateCards can find them by Index.
    std::vector<BoardValueState>& values = standardBoardState.emplace_back();
    if (!card) continue;
    for (const auto& value : card->Values)
      values.push_back({value->Number, value->IsPicked, value->IsDrawn, value->Number == latestDrawNumber_});
  }
}

void FourCardAmbrelKenoGame::RehydrateCards() {
  for (const auto& card : Cards) {
    if (!card || card->Index < 0 || static_cast<std::size_t>(card->Index) >= standardBoardState.size()) continue;
    const std::vector<BoardValueState>& cached = standardBoardState[static_cast<std::size_t>(card->Index)];
    for (std::size_t i = 0; i < cached.size() && i < card->Values.size(); ++i) {
      card->Values[i]->SetPicked(cached[i].IsPicked, false);
      card->Values[i]->SetDrawn(cached[i].IsDrawn);
    }
  }
  // Emptied so that a second call finds no row and changes nothing.
  standardBoardState.clear();
}

// The bet texts and pay rows show the bets the next draw plays; the marks stay.
void FourCardAmbrelKenoGame::RefreshBets() { KenoBetManager::OnBetChanged.Raise(); }
