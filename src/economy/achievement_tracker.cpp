#include "economy/achievement_tracker.h"

#include <algorithm>
#include <optional>

#include "economy/achievement_manager.h"
#include "economy/credit_manager.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/clock.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "shell/streaming_scene_controller.h"

namespace {

using Achievement = AchievementManager::Achievement;
using engine::StoredSettings;

struct TrackerState {
  std::optional<engine::Clock::TimePoint> lastCheckTime;
  std::optional<int> sessionCount;
  std::optional<int> gamesCount;
  bool underDogAchievementPartOne = false;
  int losingStreak = 0;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

void Unlock(Achievement achievement) { AchievementManager::UnlockAchievement(achievement, false); }

// An empty slot holds the placeholder, which belongs to no pack.
bool IsMissing(const CardPtr& card) { return !card || !card->ReturnToPack; }

bool HasMissingCard(const std::vector<CardPtr>& cards) {
  return cards.empty() || std::any_of(cards.begin(), cards.end(), IsMissing);
}

int CountRank(const std::vector<CardPtr>& cards, Card::Ranks rank) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                        [rank](const CardPtr& card) { return card && card->Rank == rank; }));
}

// At most one card below Ten and every high card (the joker too) of one suit.
void CheckFourToARoyal(const std::vector<CardPtr>& cards) {
  int low = 0;
  std::optional<Card::Suits> suit;
  for (const CardPtr& card : cards) {
    if (IsMissing(card)) return;
    if (card->Rank < Card::Ten) {
      ++low;
      continue;
    }
    if (suit && *suit != card->Suit) return;
    suit = card->Suit;
  }
  if (low <= 1) Unlock(Achievement::ToiletFlush);
}

void CheckForOffSuit(const std::vector<CardPtr>& cards) {
  bool seen[4] = {};
  for (const CardPtr& card : cards)
    if (card && card->Suit >= 0 && card->Suit < 4) seen[card->Suit] = true;
  if (seen[0] && seen[1] && seen[2] && seen[3]) Unlock(Achievement::OffSuit);
}

bool IsKickerCategory(EvalType eval) {
  switch (eval) {
    case EvalType::Four234s_A234Kicker:
    case EvalType::FourAces_234Kicker:
    case EvalType::FourTwos_AceKicker:
    case EvalType::FourAces_JQKKicker:
    case EvalType::FourJQK_JQKAKicker:
    case EvalType::Four234s_AKicker:
    case EvalType::Four234s_234Kicker:
    case EvalType::FourAces_BlackJackKicker:
    case EvalType::Four234s_BlackJackKicker:
    case EvalType::FourKind_BlackJackKicker:
    case EvalType::FiveKind_AceKicker:
      return true;
    default:
      return false;
  }
}

// Every card of the main hand held at the end of the deal; set afresh at each deal, so a
// royal flush earns the under-dog only in the round whose deal was held whole.
void CheckForUnderDog() {
  const Dealer* dealer = Dealer::_instance();
  const Hands::Hand* first = dealer && !dealer->hands.empty() ? dealer->hands.front() : nullptr;
  State().underDogAchievementPartOne =
      first && !first->Cards.empty() &&
      std::all_of(first->Cards.begin(), first->Cards.end(), [](const CardPtr& card) { return card && card->Held; });
}

int CountUp(std::optional<int>& cached, const char* key) {
  if (!cached) cached = StoredSettings::GetInt(key, 0);
  cached = *cached + 1;
  StoredSettings::SetInt(key, *cached);
  return *cached;
}

}  // namespace

void AchievementTracker::Awake() { Object().DontDestroyOnLoad(); }

void AchievementTracker::OnEnable() {
  if (!openHandled_) {
    sceneLoaded_ = engine::SceneManager::Instance().sceneLoaded.Subscribe([this](const std::string& scene, int) {
      if (scene != StreamingSceneController::GetSceneName(StreamingSceneController::AdditiveSceneType::GameMenu))
        return;
      // App opening is handled once per process.
      openHandled_ = true;
      OnOpen();
      sceneLoaded_ = {};
    });
  }
  dailyBonusComplete_ = DailyBonusController::OnDailyBonusComplete().Subscribe([this] {
    StartOpenAchievements();
    dailyBonusComplete_ = {};
  });
  CheckCredits();
}

void AchievementTracker::OnDisable() {
  sceneLoaded_ = {};
  dailyBonusComplete_ = {};
  StopRoutine(grindTimer_);
}

void AchievementTracker::OnOpen() {
  if (!Enabled()) return;
  CountUp(State().sessionCount, SessionKey);
  State().lastCheckTime = engine::Clock::UtcNow();
  StartGrindAchievementTimer();
  if (!DailyBonusSystem::AwardBonus()) StartOpenAchievements();
}

void AchievementTracker::StartOpenAchievements() { StartRoutine(DelayAppOpenAchievments()); }

engine::Routine AchievementTracker::DelayAppOpenAchievments() {
  co_await engine::Seconds(3.0);
  AchievementManager::UnlockOpenAchievementStage();
}

void AchievementTracker::StartGrindAchievementTimer() {
  if (AchievementManager::GetLockedState(Achievement::Grind)) grindTimer_ = StartRoutine(CountGrind());
}

engine::Routine AchievementTracker::CountGrind() {
  co_await engine::Seconds(3600.0);
  Unlock(Achievement::Grind);
}

bool AchievementTracker::Enabled() { return AchievementManager::Enabled(); }

std::chrono::seconds AchievementTracker::TimePlayed() {
  return std::chrono::seconds(StoredSettings::GetInt(TimePlayedKey, 0));
}

int AchievementTracker::SessionCount() {
  if (!State().sessionCount) State().sessionCount = StoredSettings::GetInt(SessionKey, 0);
  return *State().sessionCount;
}

int AchievementTracker::GamesCount() {
  if (!State().gamesCount) State().gamesCount = StoredSettings::GetInt(GameCountKey, 0);
  return *State().gamesCount;
}

void AchievementTracker::OnDealComplete(const std::vector<Hands::Hand*>& hands) {
  if (!Enabled()) return;
  for (const Hands::Hand* hand : hands)
    if (hand && hand->Eval == EvalType::TwoPair) Unlock(Achievement::PocketPair);
  CheckForUnderDog();
}

void AchievementTracker::OnGamePlayed(const std::vector<Hands::Hand*>& hands) {
  if (!Enabled()) return;
  // A round of a hundred hands makes hundreds of counter writes: one commit, not one each.
  const StoredSettings::Transaction oneCommit;
  CheckGamesWon(hands);
  CheckCredits();
  CheckDenomination();
  AddToTimeCounter();
}

void AchievementTracker::OnBingoCardComplete() { Unlock(Achievement::BellquistMaster); }

void AchievementTracker::CheckGamesWon(const std::vector<Hands::Hand*>& hands) {
  const Paytable* paytable = PaytableController::Active();
  for (const Hands::Hand* hand : hands) {
    // A hand without its cards ends the whole check, the losing-streak test too.
    if (!hand) return;
    const std::vector<CardPtr> cards = hand->FinalCards();
    if (HasMissingCard(cards)) return;
    const EvalType eval = hand->FinalEval();
    IncrementGameCounter();
    switch (eval) {
      case EvalType::RoyalFlush:
        if (State().underDogAchievementPartOne) Unlock(Achievement::UnderDog);
        break;
      case EvalType::Flush:
        CheckFourToARoyal(cards);
        break;
      case EvalType::ThreeKind:
        if (CountRank(cards, Card::Ace) == 3) Unlock(Achievement::PocketRockets);
        if (CountRank(cards, Card::Two) == 3) Unlock(Achievement::Ducks);
        break;
      case EvalType::TwoPair:
        if (CountRank(cards, Card::Ace) == 2) Unlock(Achievement::AcesUp);
        break;
      case EvalType::JacksBetter:
        if (CountRank(cards, Card::Queen) == 2) Unlock(Achievement::PairOfQueens);
        break;
      case EvalType::None:
        CheckFourToARoyal(cards);
        Unlock(Achievement::ColdDeck);
        ++State().losingStreak;
        CheckForOffSuit(cards);
        continue;
      default:
        break;
    }
    if (paytable && eval == paytable->TopAward()) Unlock(Achievement::TheNuts);
    if (IsKickerCategory(eval)) Unlock(Achievement::Kicker);
    State().losingStreak = 0;
    Unlock(Achievement::OnYourAGame);
  }
  if (State().losingStreak > 9) Unlock(Achievement::CGame);
}

void AchievementTracker::CheckCredits() {
  const std::int64_t balance = CreditManager::Credits();
  if (balance < 10000) return;
  Unlock(Achievement::Stacks);
  if (balance < 100000) return;
  Unlock(Achievement::Brasswell);
  if (balance < 1000000) return;
  Unlock(Achievement::MrHouse);
}

void AchievementTracker::CheckDenomination() {
  if (CreditManager::Denom() == 1000000) Unlock(Achievement::DenomDemon);
}

void AchievementTracker::AddToTimeCounter() {
  const engine::Clock::TimePoint now = engine::Clock::UtcNow();
  const engine::Clock::TimePoint last = State().lastCheckTime.value_or(now);
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now > last ? now - last : last - now);
  const std::chrono::seconds total = TimePlayed() + elapsed;
  StoredSettings::SetInt(TimePlayedKey, static_cast<int>(std::min<std::int64_t>(total.count(), INT32_MAX)));
  State().lastCheckTime = now;
  if (total >= std::chrono::hours(10)) Unlock(Achievement::TimeBank);
}

void AchievementTracker::IncrementGameCounter() {
  CountUp(State().gamesCount, GameCountKey);
  Unlock(Achievement::Rookie);
  Unlock(Achievement::BuyIn);
  Unlock(Achievement::AnteUp);
  Unlock(Achievement::LongHaul);
  Unlock(Achievement::LivingLegend);
}

void AchievementTracker::ResetForTests() { State() = TrackerState{}; }
