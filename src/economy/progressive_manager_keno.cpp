// The keno and round sides of the progressive jackpots: contributions, amounts and the keno award.
#include <algorithm>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "economy/progressive_win_dialog.h"
#include "engine/formats.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_win_helper.h"
#include "keno/games/ambrel_keno_game.h"
#include "poker/core/game_management.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "services/gameserver/contest_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

std::string AsDollars(std::int64_t coins) { return engine::Format::Currency(static_cast<float>(coins) / 100.0f); }

// None outside a keno game, for which SetActivePot then finds no keno pot.
std::optional<int> RunningKenoPicks() {
  if (const KenoGame* game = KenoGame::Instance()) return game->Picks();
  return std::nullopt;
}

}  // namespace

// Keeps the close handler after ShowKenoProgressives returns; a new dialog's handler takes its
// place.
engine::Subscription& ProgressiveManager::KenoDialogClosed() {
  static engine::Subscription subscription;
  return subscription;
}

int ProgressiveManager::PotIndexDetails::GetDenom() const {
  return useActiveDenom ? CreditManager::Denom() : denom;
}

std::optional<int> ProgressiveManager::CurrentKenoPicks() { return RunningKenoPicks(); }

// With catalog pots, going from 6 marked spots to 5 leaves no pot active, so the amounts fall to 0
// until a sixth is marked again.
void ProgressiveManager::FollowKenoPicks() {
  const KenoGameConfig* config = KenoGameConfig::Instance();
  if (!config) return;
  // Marking spots only moves to the pot of the new picks; it adds nothing to any pot.
  SetActivePot(config->game, CreditManager::Denom(), RunningKenoPicks(), false);
}

// Grows the active pot from play. A poker deal or a keno draw at the maximum bet hands the round's
// total bet to IncrementPot; smaller bets, contests and other states add nothing.
void ProgressiveManager::OnStateBegins(::State* state) {
  if (!state || !Enabled() || !ActivePotExists() || ContestController::InContest()) return;
  ProgressivePot& pot = *ActivePot();
  if (dynamic_cast<States::Deal*>(state)) {
    const BetManager* bets = BetManager::_instance();
    if (bets && bets->IsBetMax()) pot.IncrementPot(bets->GetTotalBet());
    return;
  }
  if (!dynamic_cast<::State::Draw*>(state)) return;
  const KenoGame* game = KenoGame::Instance();
  const KenoGameConfig* config = KenoGameConfig::Instance();
  const KenoBetManager* bets = KenoBetManager::Instance();
  // The picks are checked although a pot is active, because a stand-alone pot is active whatever
  // the picks.
  if (!game || !config || !bets || !KenoPicksValid(game->Picks())) return;
  if (!GameManagement::GameHasProgressives(config->game) || IsAmbrelBonus()) return;
  if (bets->IsBetMax()) pot.IncrementPot(bets->TotalBet());
}

// Adds the top award to the pot, both in coins; without a pot the result is 0 and the award is
// left out too. An award worth 4000 coins and a pot of 1250 give 5250, shown as $52.50.
std::int64_t ProgressiveManager::CalculateJackpotWin() {
  const ProgressivePot* pot = ActivePot();
  if (!pot) return 0;
  std::int64_t base = 0;
  if (KenoGame::Instance()) {
    // Fixed arguments, independent of the spots marked and the bet in play.
    base = CreditManager::GetCoinValueOfCredits(KenoWinHelper::CalculateWinnings(8, 8, 10));
  } else if (const Paytable* paytable = PaytableController::Active()) {
    // A poker screen: its top award at the maximum bet.
    base = CreditManager::GetCoinValueOfCredits(paytable->CalculateWin(PaytableController::TopAwardEval(), true));
  }
  return base + pot->MainPotCoins();
}

std::string ProgressiveManager::GetJackpotWinFormattedString() {
  if (!ActivePotExists()) return {};
  return AsDollars(CalculateJackpotWin());
}

std::int64_t ProgressiveManager::CalculateSpecificJackpotWin(Game game, int denom, int picks, const KenoPaytable* paytable) {
  const ProgressivePot* found = nullptr;
  for (const auto& pot : Pots())
    if (pot->game == game && pot->Denom == denom && pot->KenoPicks == picks) found = pot.get();
  if (!found) {
    LogManager::LogError("The pot you are looking for (Game: " + std::string(GameName(game)) + ". Denom: " +
                         std::to_string(denom) + ". Picks: " + std::to_string(picks) +
                         ") does not exists. 0 is being returned to preserve app functionality.");
    return 0;
  }
  // picks is passed twice to get the award for hitting every marked spot; without a paytable the
  // pot counts alone.
  const std::int64_t base =
      paytable ? CreditManager::GetCoinValueOfCredits(
                     KenoWinHelper::CalculateWinningsFromPaytable(picks, picks, GetValidBetMax(), *paytable))
               : 0;
  return base + found->MainPotCoins();
}

std::string ProgressiveManager::GetSpecificJackpotWinFormattedString(Game game, int denom, int picks,
                                                                      const KenoPaytable* paytable) {
  // A screen without catalog pots shows its stand-alone pot.
  if (Pots().empty()) return ActivePotExists() ? AsDollars(GetActivePotValue()) : std::string{};
  return AsDollars(CalculateSpecificJackpotWin(game, denom, picks, paytable));
}

bool ProgressiveManager::KenoPicksValid(int picks) { return picks >= 6 && picks <= 8; }

// Every marked spot must be hit: 7 of 7 qualifies, 6 of 7 does not. The order of the tests
// matters, as card is null without a game and game is read after it. Whether a pot is active is
// left to PayKenoProgressives.
bool ProgressiveManager::IsKenoWinValid() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  return Enabled() && bets && bets->IsBetMax() && card && KenoPicksValid(card->Picked()) &&
         game->DecidedHits(*card) == card->Picked();
}

int ProgressiveManager::GetValidBetMax() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  // Labels can ask for an award where no bet manager exists, and 10 then serves as the bet.
  return bets ? bets->maxBet : 10;
}

bool ProgressiveManager::IsAmbrelBonus() {
  const AmbrelKenoGame* game = AmbrelKenoGame::Instance();
  return game && game->IsBonusRound();
}

// Pays first, then shows. callback runs at once when there is nothing to pay or no dialog system,
// otherwise when the dialog closes.
void ProgressiveManager::AwardKenoProgressives(std::function<void()> callback) {
  const std::optional<KenoJackpot> jackpot = PayKenoProgressives();
  // The caller's next step (the scarab bonus) must still run without a pot to award.
  if (!jackpot) {
    if (callback) callback();
    return;
  }
  ShowKenoProgressives(*jackpot, std::move(callback));
}

// Gives none, and pays nothing, when jackpots are off or no pot is active. The pot alone is
// credited here; the text can show more, as with catalog pots it may include the every-spot award.
std::optional<ProgressiveManager::KenoJackpot> ProgressiveManager::PayKenoProgressives() {
  if (!Enabled() || !ActivePotExists()) return std::nullopt;
  // Read once before the pot restarts, so the payment and the KenoJackpot carry the same amount.
  const std::int64_t potValue = GetActivePotValue();
  const KenoGame* game = KenoGame::Instance();
  const KenoGameConfig* config = KenoGameConfig::Instance();
  // The text is taken before the pot restarts, so it shows the pot that was won.
  KenoJackpot jackpot{potValue, config && game && !Pots().empty()
                                    ? GetSpecificJackpotWinFormattedString(config->game, CreditManager::Denom(),
                                                                           game->Picks(), config->GetPaytable())
                                    : AsDollars(potValue)};
  // Paid and restarted before the dialog opens: a dialog that never shows or closes loses nothing.
  CreditManager::AddCoins(potValue);
  OnJackpotWon();
  return jackpot;
}

// Shows a jackpot already paid, so no coins move here. The counter's end value is worked out now,
// in credits: at 5 coins a credit, a 1000-coin pot is 200 credits, and 40 credits of winnings make
// 240.
void ProgressiveManager::ShowKenoProgressives(const KenoJackpot& jackpot, std::function<void()> callback) {
  const KenoGame* game = KenoGame::Instance();
  const std::int64_t shownWin = CreditManager::GetCreditValueOfCoins(jackpot.coins) + (game ? game->TotalWinnings() : 0);
  auto closed = [shownWin, callback] {
    // Looked up at closing time, as the panel may have gone while the dialog was open. The rollup
    // is finished first so that it can't count over the value set next.
    if (KenoGameInterface* panel = KenoGameInterface::Instance()) {
      panel->CompleteRollup();
      if (panel->winCounter) panel->winCounter->SetValue(shownWin);
    }
    if (callback) callback();
  };
  if (!DialogSystem::Instance()) {
    closed();
    return;
  }
  DialogSystem::Push<ProgressiveWinDialog>(DialogSystem::OpenMethod::Stack, [text = jackpot.text, closed](ProgressiveWinDialog& dialog) {
    dialog.SetWin(text);
    KenoDialogClosed() = dialog.OnClose.Subscribe(closed);
  });
}
