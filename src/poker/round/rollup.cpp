/*
 * Pays a finished round and then shows the win counting up. An ordinary round goes through
 * PayRound, which settles the stake, stores experience and credits the win before any animation;
 * the panel's count-up then calls RollupComplete, which announces the experience and leads to the
 * next state. A bonus round skips the payment and only counts up. payout_ and storedXp_ carry
 * results between these steps: the first guards against paying twice and is cleared once read, the
 * second is cleared when announced.
 */
#include "poker/round/rollup.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "economy/progressive_win_dialog.h"
#include "economy/round_stake.h"
#include "economy/xp_manager.h"
#include "engine/checked_math.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "poker/core/game_management.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_achievements.h"
#include "poker/round/poker_progressives.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"
#include "services/gameserver/game_service_manager.h"
#include "services/gameserver/nakama_leaderboard_service.h"
#include "services/telemetry/game_logging_service.h"
#include "services/web/federated_user_system.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/game.h"
#include "shell/game_config.h"
#include "shell/log_manager.h"

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Pins a value outside the int range to the nearest limit, where a plain cast would turn it into
// another number.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                   kInt32Max));
}

using engine::SaturatingAdd;
using engine::SaturatingMultiply;

GameAudio* Audio() { return AudioController::Get<GameAudio>(); }

std::vector<Hands::Hand*> AllHands() {
  Dealer* dealer = Dealer::_instance();
  return dealer ? dealer->hands : std::vector<Hands::Hand*>{};
}

int CountHandsAt(const std::vector<Hands::Hand*>& hands, EvalType eval) {
  return static_cast<int>(std::count_if(hands.begin(), hands.end(),
                                        [eval](const Hands::Hand* h) { return h && h->FinalEval() == eval; }));
}

}  // namespace

namespace States {

void Rollup::OnStart() {
  StateManager* machine = StateManager::_instance();
  if (machine && machine->isBonusGame)
    StartRoutine(HandleBonusRollup(), "HandleBonusRollup");
  else
    StartRoutine(HandleRollup(), "HandleRollup");
}

// Fills payout_ once; a later call returns at once until HandleRollup has taken and cleared it, so
// the round is paid once whichever caller comes first.
void Rollup::PayRound() {
  if (payout_) return;
  engine::StoredSettings::Transaction transaction;
  RoundStake::Settle();
  OnRoundStored.Raise();
  storedXp_ = StoreXp();
  Payout payout;
  const std::vector<Hands::Hand*> hands = AllHands();
  Dealer* dealer = Dealer::_instance();
  payout.credits = dealer ? dealer->TotalWin() : 0;
  // Stored before the early returns, so a loss or a contest win still leaves a payout for
  // HandleRollup, with no progressive part.
  payout_ = payout;
  if (payout.credits == 0) return;
  const std::int64_t coins = CreditManager::GetCoinValueOfCredits(payout.credits);
  const int numTopAwards = CountHandsAt(hands, PaytableController::TopAwardEval());
  UpdateUser(payout.credits, numTopAwards);
  // A contest win goes to the session, not the balance, and skips the progressives and
  // leaderboards.
  if (ContestController::InContest()) {
    if (ContestSession* session = ContestController::CurrentSession()) session->AddGameWin(payout.credits);
    return;
  }
  // Each top award takes the full pot value: two awards with a pot of 50000 make 100000 coins,
  // saturating rather than overflowing.
  if (PokerProgressives::CheckHandsForTopAward(hands))
    payout.progressiveCoins = SaturatingMultiply(ProgressiveManager::GetActivePotValue(), numTopAwards);
  payout.totalWinCoins = SaturatingAdd(coins, payout.progressiveCoins);
  HandleTopAwardLeaderboard(hands, payout.totalWinCoins);
  // totalWinCoins already holds the ordinary win, so only one branch may pay. At denom 25, 100000
  // progressive coins add 4000 to the credits shown; a remainder is dropped from that count, not
  // from the coins paid. OnJackpotWon is called only after the pot has been read and paid.
  if (payout.progressiveCoins != 0) {
    CreditManager::AddCoins(payout.totalWinCoins);
    const int denom = CreditManager::Denom();
    if (denom > 0) payout.credits = ClampToInt(SaturatingAdd(payout.credits, payout.progressiveCoins / denom));
    ProgressiveManager::OnJackpotWon();
  } else {
    CreditManager::AddCredits(payout.credits);
  }
  payout_ = payout;
}

engine::Routine Rollup::HandleRollup() {
  // The round's counters, its pay and its records commit once; nothing here waits.
  const engine::StoredSettings::Transaction oneCommit;
  HandAchievements::OnGamePlayed(AllHands());
  PayRound();
  // Copied and then cleared so that the next round can be paid; PayRound has always set it by now.
  const Payout payout = *payout_;
  payout_.reset();
  if (payout.credits == 0) {
    RollupComplete();
    LogPokerGame(0);
    co_return;
  }
  GameInterface* panel = GameInterface::_instance();
  if (panel) panel->RollupStateBegins();
  // Paid before the dialog shows: a dialog that never opens or is destroyed must neither lose
  // the win nor hold the round.
  if (payout.progressiveCoins != 0) ShowProgressiveWin(payout.totalWinCoins);

  const float duration = GetRollupLength(payout.credits);
  // storedXp_ is still set here, since UpdateXp clears it only on completion, so levelCoins can be
  // handed to the panel.
  if (panel)
    panel->Rollup(payout.credits, duration, [this] { RollupComplete(); }, storedXp_ ? storedXp_->levelCoins : 0);
  if (GameAudio* audio = Audio()) audio->PlayRollup(duration);
  LogPokerGame(payout.credits);
  // Without a panel nothing counts up to call the completion.
  if (!panel) RollupComplete();
}

void Rollup::ShowProgressiveWin(std::int64_t totalWinCoins) {
  // Set before the push so a skip waits even before the dialog shows; cleared when it closes,
  // or at once when no dialog manager exists to open it.
  progressiveWinDialogOpen = DialogSystem::Instance() != nullptr;
  if (!progressiveWinDialogOpen) return;
  // Coins are hundredths here: 12345 becomes 123.45 before formatting. The text is copied into the
  // callback because that may run after this method returns.
  const std::string winText = engine::Format::Currency(static_cast<float>(totalWinCoins) / 100.0f);
  DialogSystem::Push<ProgressiveWinDialog>(
      DialogSystem::OpenMethod::Stack,
      std::function<void(ProgressiveWinDialog&)>([this, winText](ProgressiveWinDialog& dialog) {
        dialog.SetWin(winText);
        dialogClosed_ = dialog.OnClose.Subscribe([this] { progressiveWinDialogOpen = false; });
      }));
}

engine::Routine Rollup::HandleBonusRollup() {
  // The double-up game has already credited what the player collected; only its count-up is
  // left. Its dealer reports the winnings once the double-up game is on a screen.
  GameInterface* panel = GameInterface::_instance();
  // Without a double-up dealer the win is 0, yet the rollup still runs so that the state can
  // complete.
  const DoubleUpDealer* doubleUp = DoubleUpDealer::_instance();
  const int win = doubleUp ? doubleUp->TotalWinnings : 0;
  const float duration = GetRollupLength(win);
  if (panel) panel->Rollup(win, duration, [this] { RollupComplete(); });
  if (GameAudio* audio = Audio()) audio->PlayRollup(duration);
  co_await engine::Seconds(0.5);
  if (!panel) RollupComplete();
}

void Rollup::RollupComplete() {
  if (Dealer* dealer = Dealer::_instance()) dealer->RollupComplete();
  if (StateManager* machine = StateManager::_instance()) machine->SetBonusGameActive(false);
  UpdateXp();
  GameInterface* panel = GameInterface::_instance();
  // The pause comes from the panel; without one, or while this component is inactive, the next
  // state begins at once.
  if (panel && IsActiveAndEnabled()) {
    // Replaces a pending call, so completing twice within the delay still moves the machine on
    // once.
    CancelInvoke("CompleteState");
    Invoke("CompleteState", panel->TimeBetweenCard(), [this] { CompleteState(); });
  } else {
    if (!panel) LogManager::Log("Game interface not found");
    CompleteState();
  }
}

void Rollup::CompleteState() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

// While the progressive dialog is open the skip is put off, not dropped: the routine calls this
// method again once the flag clears.
void Rollup::SkipRollup() {
  if (progressiveWinDialogOpen) {
    StartRoutine(ContinueAfterProgressiveDialogClosed([this] { SkipRollup(); }),
                 "ContinueAfterProgressiveDialogClosed");
    return;
  }
  if (GameInterface* panel = GameInterface::_instance()) panel->CompleteRollup();
  if (GameAudio* audio = Audio()) audio->FinishRollup();
}

engine::Routine Rollup::ContinueAfterProgressiveDialogClosed(std::function<void()> callback) {
  co_await engine::While([this] { return progressiveWinDialogOpen; });
  if (callback) callback();
}

// Only hand 0's bet counts, times the whole hundreds in the denomination: denom 500 and a bet of 5
// give 25, while denom 25 gives 5. The product is formed in 64 bits and then clamped. A contest
// returns an empty gain.
XPManager::Gain Rollup::StoreXp() const {
  if (ContestController::InContest()) return {};
  const int denom = CreditManager::Denom();
  const std::int64_t multiplier = denom > 100 ? denom / 100 : 1;
  BetManager* bets = BetManager::_instance();
  const int xp = ClampToInt(multiplier * (bets ? bets->GetBetForHand(0) : 0));
  LogManager::Log(fmt::format("Add XP for bet {}", xp));
  return XPManager::StoreXP(xp);
}

void Rollup::UpdateXp() {
  // The bonus path does not run PayRound, so with nothing stored the gain is worked out and stored
  // here. Clearing it keeps the next round from announcing it again.
  const XPManager::Gain gain = storedXp_ ? *storedXp_ : StoreXp();
  storedXp_.reset();
  XPManager::Announce(gain);
}

// A missing singleton gives an empty text or zero, so the round is logged even without it. The win
// is in credits.
void Rollup::LogPokerGame(int win) {
  GameConfig* config = GameConfig::Instance();
  const Paytable* paytable = PaytableController::Active();
  Dealer* dealer = Dealer::_instance();
  BetManager* bets = BetManager::_instance();
  GameLoggingService::LogGame(config ? std::string(GameName(config->game)) : std::string(),
                              paytable ? Paytable::FamilyTypeName(paytable->familyType) : std::string(),
                              dealer ? dealer->NumHands() : 0, bets ? bets->GetTotalBet() : 0, win,
                              CreditManager::Denom(), ContestController::InContest(), 0, 0);
}

void Rollup::UpdateUser(int win, int numTopAwards) {
  if (win <= 0 && numTopAwards <= 0) return;
  UserData& user = FederatedUserSystem::GetUser();
  user.IncrementHandsWon(ClampToInt(CreditManager::GetCoinValueOfCredits(win)));
  user.IncrementTopAwards(numTopAwards);
}

float Rollup::GetRollupLength(int win) const { return CreditManager::GetRollupLength(win); }

void Rollup::HandleTopAwardLeaderboard(const std::vector<Hands::Hand*>& hands,
                                       std::int64_t totalWinCoins) {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return;
  const int count = CountHandsAt(hands, paytable->TopAward());
  if (count == 0) return;
  // This stored count grows whether or not the player is signed in. The leaderboards below need a
  // Facebook sign-in and an active configuration, and they receive the round's total coins once,
  // not once per hand.
  engine::StoredSettings::SetString(RoyalFlushesKey,
                                    std::to_string(SaturatingAdd(engine::StoredSettings::GetInt64(RoyalFlushesKey), count)));
  if (!FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook)) return;
  GameConfig* config = GameConfig::Instance();
  PaytableController* controller = PaytableController::Instance();
  const GameTypeConfig* active = controller ? controller->ActiveConfig() : nullptr;
  if (!config || !active) return;
  const GameData* data = GameManagement::GetGameData(config->game);
  GameServiceManager::UpdateRoyalFlushLeaderboard(
      totalWinCoins, data ? data->FormattedName : std::string(GameName(config->game)),
      Paytable::GetFamilyTypeString(active->familyType));
  NakamaLeaderboardService::SubmitRoyalFlush(totalWinCoins, config->game, active->familyType);
}

}  // namespace States
