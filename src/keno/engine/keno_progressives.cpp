/*
 * Works out keno jackpots in coins, feeds the active pot from draws and pays it out. Following the
 * picks selects the pot that later feeding, display and payment use. A win is handled in two
 * steps, payment first and dialog second, joined by a small record of the coins paid and the text
 * to show. No state is kept here: calls look up the game, bets, config and pots afresh.
 */
#include "keno/engine/keno_progressives.h"

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "engine/formats.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_win_helper.h"
#include "keno/games/ambrel_keno_game.h"
#include "poker/core/game_management.h"
#include "poker/round/poker_progressives.h"
#include "shell/credit_counter.h"
#include "shell/log_manager.h"

namespace {

// A coin is a hundredth of a dollar: 1250 coins are formatted as 12.5.
std::string AsDollars(std::int64_t coins) { return engine::Format::Currency(static_cast<float>(coins) / 100.0f); }

}  // namespace

std::optional<int> KenoProgressives::CurrentKenoPicks() {
  if (const KenoGame* game = KenoGame::Instance()) return game->Picks();
  return std::nullopt;
}

void KenoProgressives::FollowKenoPicks() {
  const KenoGameConfig* config = KenoGameConfig::Instance();
  if (!config) return;
  // Marking spots only moves to the pot of the new picks; it adds nothing to any pot.
  ProgressiveManager::SetActivePot(config->game, CreditManager::Denom(), CurrentKenoPicks(), false);
}

// The null checks come first because the later tests read game, config and bets. A bet below the
// maximum leaves the pot as it is; at the maximum the whole TotalBet is handed to IncrementPot.
void KenoProgressives::FeedOnDraw() {
  ProgressivePot* pot = ProgressiveManager::ActivePot();
  const KenoGame* game = KenoGame::Instance();
  const KenoGameConfig* config = KenoGameConfig::Instance();
  const KenoBetManager* bets = KenoBetManager::Instance();
  if (!pot || !game || !config || !bets || !ProgressiveManager::KenoPicksValid(game->Picks())) return;
  if (!GameManagement::GameHasProgressives(config->game) || IsAmbrelBonus()) return;
  if (bets->IsBetMax()) pot->IncrementPot(bets->TotalBet());
}

std::int64_t KenoProgressives::CalculateJackpotWin() {
  const ProgressivePot* pot = ProgressiveManager::ActivePot();
  if (!pot) return 0;
  // The win helper answers in credits and the pot counts coins, so the pay is converted before the
  // two are added: a pay worth 5000 coins and a pot of 1234 give 6234.
  const std::int64_t base = KenoGame::Instance()
                                ? CreditManager::GetCoinValueOfCredits(KenoWinHelper::CalculateWinnings(8, 8, 10))
                                : PokerProgressives::TopAwardCoins();
  return base + pot->MainPotCoins();
}

std::string KenoProgressives::GetJackpotWinFormattedString() {
  if (!ProgressiveManager::ActivePotExists()) return {};
  return AsDollars(CalculateJackpotWin());
}

std::int64_t KenoProgressives::CalculateSpecificJackpotWin(Game game, int denom, int picks, const KenoPaytable* paytable) {
  const ProgressivePot* found = nullptr;
  // Game, denomination and picks must all match. The search does not stop at a match, so of two
  // equal pots the last one would be used.
  for (const auto& pot : ProgressiveManager::Pots())
    if (pot->game == game && pot->Denom == denom && pot->KenoPicks == picks) found = pot.get();
  if (!found) {
    LogManager::LogError("The pot you are looking for (Game: " + std::string(GameName(game)) + ". Denom: " +
                         std::to_string(denom) + ". Picks: " + std::to_string(picks) +
                         ") does not exists. 0 is being returned to preserve app functionality.");
    return 0;
  }
  // Passing picks as both spots and hits asks for the all-hit pay. Without a paytable the amount
  // is the pot alone.
  const std::int64_t base =
      paytable ? CreditManager::GetCoinValueOfCredits(
                     KenoWinHelper::CalculateWinningsFromPaytable(picks, picks, GetValidBetMax(), *paytable))
               : 0;
  return base + found->MainPotCoins();
}

std::string KenoProgressives::GetSpecificJackpotWinFormattedString(Game game, int denom, int picks,
                                                                    const KenoPaytable* paytable) {
  // A screen without catalog pots shows its stand-alone pot.
  if (ProgressiveManager::Pots().empty())
    return ProgressiveManager::ActivePotExists() ? AsDollars(ProgressiveManager::GetActivePotValue()) : std::string{};
  return AsDollars(CalculateSpecificJackpotWin(game, denom, picks, paytable));
}

// The order of the tests matters: bets and card are checked before they are read, and a non-null
// card implies a non-null game. With 7 picks, 7 decided hits qualify and 6 do not.
bool KenoProgressives::IsKenoWinValid() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  return ProgressiveManager::Enabled() && bets && bets->IsBetMax() && card &&
         ProgressiveManager::KenoPicksValid(card->Picked()) && game->DecidedHits(*card) == card->Picked();
}

// The fallback of 10 equals the bet that CalculateJackpotWin uses for its keno pay.
int KenoProgressives::GetValidBetMax() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets ? bets->maxBet : 10;
}

bool KenoProgressives::IsAmbrelBonus() {
  const AmbrelKenoGame* game = AmbrelKenoGame::Instance();
  return game && game->IsBonusRound();
}

void KenoProgressives::AwardKenoProgressives(std::function<void()> callback) {
  const std::optional<KenoJackpot> jackpot = PayKenoProgressives();
  // The caller's next step (the scarab bonus) must still run without a pot to award.
  if (!jackpot) {
    if (callback) callback();
    return;
  }
  ShowKenoProgressives(*jackpot, std::move(callback));
}

std::optional<KenoProgressives::KenoJackpot> KenoProgressives::PayKenoProgressives() {
  if (!ProgressiveManager::Enabled() || !ProgressiveManager::ActivePotExists()) return std::nullopt;
  // Read before OnJackpotWon restarts the pot, so the amount credited and the amount returned are
  // the same.
  const std::int64_t potValue = ProgressiveManager::GetActivePotValue();
  const KenoGame* game = KenoGame::Instance();
  const KenoGameConfig* config = KenoGameConfig::Instance();
  // The text is taken before the pot restarts, so it shows the pot that was won.
  KenoJackpot jackpot{potValue, config && game && !ProgressiveManager::Pots().empty()
                                    ? GetSpecificJackpotWinFormattedString(config->game, CreditManager::Denom(),
                                                                           game->Picks(), config->GetPaytable())
                                    : AsDollars(potValue)};
  // Paid and restarted before the dialog opens: a dialog that never shows or closes loses nothing.
  CreditManager::AddCoins(potValue);
  ProgressiveManager::OnJackpotWon();
  return jackpot;
}

void KenoProgressives::ShowKenoProgressives(const KenoJackpot& jackpot, std::function<void()> callback) {
  const KenoGame* game = KenoGame::Instance();
  // The pot is converted to credits and added to the round's winnings, so 40 credits of jackpot
  // and 15 of winnings show 55. It is captured by value and so stays fixed while the dialog is
  // open.
  const std::int64_t shownWin = CreditManager::GetCreditValueOfCoins(jackpot.coins) + (game ? game->TotalWinnings() : 0);
  ProgressiveManager::ShowWinDialog(jackpot.text, [shownWin, callback] {
    // The screen is looked up when the dialog closes, since it may be gone by then; the callback
    // runs either way. The rollup is completed first, so that shownWin is the last value set here.
    if (KenoGameInterface* panel = KenoGameInterface::Instance()) {
      panel->CompleteRollup();
      if (panel->winCounter) panel->winCounter->SetValue(shownWin);
    }
    if (callback) callback();
  });
}
