/*
 * Runs the paid game and its free rounds through the same draw path, told apart by
 * BonusRoundsRemaining. StartDraw settles a paid game's bonus at once; when the balls are down,
 * OnStandardRoundComplete goes to the roll-up or starts the bonus, and OnBonusRoundComplete counts
 * the rounds down until OnAllBonusRoundsComplete brings the paid board back and begins the
 * roll-up. That state calls OnFinalRollupComplete for the sum to count up.
 */
#include "keno/games/ambrel_keno_game.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "engine/checked_math.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "keno/games/ambrel_bonus_animation.h"
#include "keno/games/ambrel_game_interface.h"
#include "keno/games/ambrel_keno_card_display_controller.h"
#include "keno/games/ambrel_keno_states.h"
#include "poker/core/game_management.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/game_config.h"

namespace {

AmbrelKenoCardDisplayController* Board() { return AmbrelKenoCardDisplayController::Instance(); }

template <typename T>
void Begin() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<T>();
}

}  // namespace

AmbrelKenoGame* AmbrelKenoGame::Instance() { return dynamic_cast<AmbrelKenoGame*>(KenoGame::Instance()); }

void AmbrelKenoGame::StartDraw() {
  if (cardDisplay) cardDisplay->OnStartGame();
  KenoGame::StartDraw();
  if (IsBonusRound()) {
    // A bonus round sets its multiplier again after the base start and decides nothing, since its
    // win was settled with the paid game.
    SetMultiplier(BonusMultiplier);
    return;
  }
  DecideBonusOfPaidGame();
}

void AmbrelKenoGame::DecideBonusOfPaidGame() {
  const KenoCard* card = ActiveCard();
  const int win = card ? DecidedWinnings(*card) : 0;
  // The scarab is looked up only for a winning card, so a picked scarab on a losing card brings no
  // bonus.
  const KenoCard::KenoCardValue* scarab = card && win > 0 ? card->GetBoardValue(LastNumberShown()) : nullptr;
  if (!scarab || !scarab->IsPicked) {
    DecideNoBonus();
    return;
  }
  long long bonusWin = 0;
  // The sum is kept in 64 bits and cut to the int range only at the end: two rounds of
  // 1,500,000,000 make 3,000,000,000, which is stored as 2,147,483,647.
  for (const DrawnNumbers& round : DrawBonusRounds()) bonusWin += card->WinningsFor(card->HitsAmong(round), BonusMultiplier);
  DecideBonus(win, engine::SaturatingInt32(bonusWin));
}

void AmbrelKenoGame::OnDrawAnimationsComplete() {
  // The count has not yet been lowered for the draw just shown, so the last bonus round arrives
  // here with 1 and still takes the bonus path.
  if (BonusRoundsRemaining <= 0)
    OnStandardRoundComplete();
  else
    OnBonusRoundComplete();
}

void AmbrelKenoGame::OnStandardRoundComplete() {
  AmbrelKenoCardDisplayController* board = Board();
  // Paid with the game when its draw began: the board shows the same trigger.
  const bool trigger = DecidedBonus();
  // The marker appears in both cases; its sound plays only when the bonus is coming.
  if (board) board->ShowScarab(!trigger);
  if (!trigger) {
    Begin<State::Rollup>();
    return;
  }
  StandardWinnings = Winnings();
  const StateManager* machine = StateManager::_instance();
  const State::Rollup* rollup = machine ? machine->FindState<State::Rollup>() : nullptr;
  const State::Rollup::Payout* paid = rollup ? rollup->Paid() : nullptr;
  // A jackpot paid with this game is shown first, and the bonus then waits for the dialog's
  // callback.
  if (paid && paid->jackpot)
    // Through Instance: the dialog may close after this screen has gone.
    KenoProgressives::ShowKenoProgressives(*paid->jackpot, [] {
      if (AmbrelKenoGame* game = Instance()) game->BeginBonusRounds();
    });
  else
    BeginBonusRounds();
}

void AmbrelKenoGame::BeginBonusRounds() {
  ShowBlocker(true);
  const KenoCard* card = ActiveCard();
  // Raised while the card still holds the paid game's hits, before OnBonusBegin clears that game;
  // the pay list keeps the count for its highlight after the bonus.
  OnBonusStart.Raise(card ? card->Hits() : 0);
  // AmbrelBonus::OnStart reads this flag and the round count, so both are set before Begin:
  // without the flag it would skip the doors, and with no rounds it would go back to picking. The
  // flag drops again below so that later entries go straight to the draw.
  ShouldRunBonusState = true;
  BonusRoundsRemaining = NumberBonusRounds;
  StandardWinnings = Winnings();
  Begin<AmbrelBonus>();
  if (AmbrelGameInterface* screen = AmbrelGameInterface::Instance()) screen->UpdateBonusRoundInfo(0, NumberBonusRounds, 0);
  ShouldRunBonusState = false;
  if (AmbrelKenoCardDisplayController* board = Board()) {
    board->CacheStandardBoardState();
    board->SetBonusStateOnBoardValues(true);
  }
}

void AmbrelKenoGame::OnBonusBegin() {
  ClearLastGame();
  SetMultiplier(BonusMultiplier);
  if (AmbrelKenoCardDisplayController* board = Board()) board->SetBoardValuesBonusStyle();
  if (AmbrelGameInterface* screen = AmbrelGameInterface::Instance()) screen->EnableBonusUI();
}

void AmbrelKenoGame::OnBonusRoundComplete() {
  // Lowered before the panel is updated, so the round just finished counts as played: with 10
  // rounds in all, the first one to end shows 1 played and 9 remaining.
  BonusRoundsRemaining = std::clamp(BonusRoundsRemaining - 1, 0, NumberBonusRounds);
  const int roundWin = Winnings();
  AddBonusRoundWin(roundWin);
  if (AmbrelGameInterface* screen = AmbrelGameInterface::Instance())
    screen->UpdateBonusRoundInfo(NumberBonusRounds - BonusRoundsRemaining, BonusRoundsRemaining, roundWin);
  if (BonusRoundsRemaining <= 0)
    OnAllBonusRoundsComplete();
  else
    StartRoutine(DelayBeforeNextBonusRound(), "DelayBeforeNextBonusRound");
}

void AmbrelKenoGame::OnAllBonusRoundsComplete() {
  // AmbrelRollup chooses the combined count-up by this flag, so it must be set before the roll-up
  // begins in the opened step.
  WasBonusRound = true;
  SetMultiplier(1);
  auto closed = [] {
    // The board is restored before OnBonusEnd is raised, so the pay list lights the paid game's
    // row over a board that already matches it.
    if (AmbrelKenoCardDisplayController* board = Board()) board->LoadCachedStandardBoardState();
    if (const AmbrelKenoGame* game = Instance()) game->ShowPaidDrawOnRail();
    if (AmbrelGameInterface* screen = AmbrelGameInterface::Instance()) screen->DisableBonusUI();
    OnBonusEnd.Raise();
  };
  auto opened = [this] {
    Begin<State::Rollup>();
    ShowBlocker(false);
  };
  if (AmbrelBonusAnimation* doors = AmbrelBonusAnimation::Instance()) {
    doors->EndBonus(BonusTotalWinnings, closed, opened);
    return;
  }
  // Without the door animation both steps run at once, in the same order.
  closed();
  opened();
}

int AmbrelKenoGame::OnFinalRollupComplete() {
  const int win = CombinedWin();
  const GameConfig* config = GameConfig::Instance();
  const KenoBetManager* bets = KenoBetManager::Instance();
  Velkrin::LogKenoGame(std::string(GameName(config ? config->game : Game::AmbrelKeno)), bets ? bets->TotalBet() : 0, win,
                       CreditManager::Denom(), FederatedUserSystem::GetUser().handsPlayed);
  EndBonusBookkeeping();
  return win;
}

void AmbrelKenoGame::ShowBlocker(bool shown) {
  if (rayCastBlockingCanvas) rayCastBlockingCanvas->SetActive(shown);
}
