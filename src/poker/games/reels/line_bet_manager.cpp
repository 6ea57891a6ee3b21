/*
 * Holds the three choices of a reel bet, the lines, the bet per line and the hands, and works out
 * the amounts from them. The line, bet and hand steps change a field, raise the events and then
 * save; SaveBets writes nothing in a contest. Stored keys contain the game and game type, so
 * GetGameAndFamily runs before they are built for loading or saving. A full maximum is stored as a
 * single flag and restored through SetMaxBet.
 */
#include "poker/games/reels/line_bet_manager.h"

#include <algorithm>

#include "engine/checked_math.h"
#include "engine/stored_settings.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/game_audio.h"
#include "poker/round/spin_audio.h"
#include "poker/round/state_manager.h"
#include "shell/game_config.h"

namespace {

constexpr const char* kIsMaxBet = "_isMaxBet";
constexpr const char* kCurrentLines = "_currentLines";
constexpr const char* kCurrentBetPerLine = "_currentBetPerLine";
constexpr const char* kHandsBet = "_handsBet";

// Past the maximum starts again at 1.
std::int32_t NextWrapping(std::int32_t value, std::int32_t maximum) {
  // A value already above the maximum, possible when the limit has dropped, also returns to 1.
  return value >= maximum ? 1 : value + 1;
}

// A stored choice outside 1..maximum would read past the lines or hands the screen has.
std::int32_t StoredChoice(const std::string& key, std::int32_t current, std::int32_t maximum) {
  if (!engine::StoredSettings::HasKey(key)) return current;
  // std::clamp needs a low bound no greater than the high one, so a maximum below 1 is raised to
  // 1. With a maximum of 10, a stored 11 becomes 10 and a stored -3 becomes 1.
  return std::clamp(engine::StoredSettings::GetInt(key, current), 1, std::max(maximum, 1));
}

void PlayBetMaxSound() {
  if (auto* audio = AudioController::Get<GameAudio>()) audio->BetMax();
}

}  // namespace

LineBetManager* LineBetManager::_instance() { return dynamic_cast<LineBetManager*>(BetManager::_instance()); }

std::string LineBetManager::Key(const char* suffix) const {
  // The Spin game with the double bonus type gives, for example, SpinDoubleBonus_handsBet.
  return std::string(GameName(currentGame)) + Paytable::FamilyTypeName(currentFamily) + suffix;
}

void LineBetManager::GetGameAndFamily() {
  const GameConfig* config = GameConfig::Instance();
  const PaytableController* controller = PaytableController::Instance();
  // With either one missing, the previous game and type stay in force.
  if (!config || !controller) return;
  currentGame = config->game;
  if (const GameTypeConfig* active = controller->ActiveConfig()) currentFamily = active->familyType;
}

void LineBetManager::Initialise() {
  BetManager::Initialise();
  InitialiseBets(false);
}

void LineBetManager::InitialiseBets(bool betMax) {
  GetGameAndFamily();
  // The order decides which source wins: a contest beats stored choices, and stored choices beat
  // betMax.
  if (InContest()) {
    // A contest plays at the maximum; the player's own choices stay as they were stored.
    SetMaxBet();
  } else if (engine::StoredSettings::HasKey(Key(kCurrentBetPerLine))) {
    GetSavedBets();
  } else if (betMax) {
    SetMaxBet();
  } else {
    _currentLines = 1;
    _currentBetPerLine = 1;
    _currentHandsBet = 1;
  }
  SaveBets();
  AnnounceLines();
  onBetChanged.Raise();
  onBetInitialised.Raise();
}

void LineBetManager::GetSavedBets() {
  GetGameAndFamily();
  // The flag is read first because the three numbers beside it may still hold an older choice.
  if (engine::StoredSettings::GetInt(Key(kIsMaxBet)) == 1) {
    SetMaxBet();
    return;
  }
  _currentLines = StoredChoice(Key(kCurrentLines), _currentLines, MaxLines);
  _currentBetPerLine = StoredChoice(Key(kCurrentBetPerLine), _currentBetPerLine, maxBetPerLine);
  _currentHandsBet = StoredChoice(Key(kHandsBet), _currentHandsBet, NumHands());
}

void LineBetManager::SaveBets() {
  if (InContest()) return;
  GetGameAndFamily();
  engine::StoredSettings::Transaction together;
  // Only the flag is written for a maximum, so the last smaller choices stay in the store
  // untouched.
  if (IsBetMax()) {
    engine::StoredSettings::SetInt(Key(kIsMaxBet), 1);
    return;
  }
  engine::StoredSettings::SetInt(Key(kIsMaxBet), 0);
  engine::StoredSettings::SetInt(Key(kCurrentLines), _currentLines);
  engine::StoredSettings::SetInt(Key(kCurrentBetPerLine), _currentBetPerLine);
  engine::StoredSettings::SetInt(Key(kHandsBet), _currentHandsBet);
}

void LineBetManager::SetMaxBet() {
  _currentLines = MaxLines;
  _currentBetPerLine = maxBetPerLine;
  _currentHandsBet = NumHands();
  // The bonus bets must be filled before SaveBets runs, since IsBetMax checks them too and decides
  // whether the flag or the numbers are written.
  SetAllBonusBets(maximumBonusBetPerHand);
  onBetChanged.Raise();
  AnnounceLines();
  SaveBets();
}

void LineBetManager::BetMax() {
  SetMaxBet();
  if (!InContest()) {
    PlayBetMaxSound();
    // The idle state decides whether the deal may start.
    if (betMaxAutoDeals)
      if (StateManager* states = StateManager::_instance()) states->BeginNextState();
  }
  UnlockBigBet();
}

bool LineBetManager::IncrementLines() {
  _currentLines = NextWrapping(_currentLines, MaxLines);
  if (auto* audio = AudioController::Get<SpinAudio>()) audio->OnLinesBetChanged(_currentLines);
  onBetChanged.Raise();
  AnnounceLines();
  SaveBets();
  return true;
}

bool LineBetManager::IncrementBetPerLine() {
  const std::int32_t bonus = BonusBetOfFirstHand();
  // With ten lines, a top bet of 5 and a bonus of 2, successive presses give 4, 5, 5 + 2, then 1.
  // The bonus step needs full lines, the top bet and no bonus yet.
  const bool bonusIsNext = _currentBetPerLine + bonus == maxBetPerLine && _currentLines == MaxLines &&
                           maximumBonusBetPerHand != 0 && bonus == 0;
  if (bonusIsNext) {
    SetAllBonusBets(maximumBonusBetPerHand);
    PlayBetMaxSound();
  } else {
    // Cleared on an ordinary step, so the wrap to 1 does not carry the bonus along.
    SetAllBonusBets(0);
    _currentBetPerLine = NextWrapping(_currentBetPerLine, maxBetPerLine);
  }
  if (auto* audio = AudioController::Get<SpinAudio>()) audio->OnBetChanged(_currentBetPerLine);
  onBetChanged.Raise();
  SaveBets();
  return true;
}

void LineBetManager::IncrementHandsBet() {
  _currentHandsBet = NextWrapping(_currentHandsBet, NumHands());
  onBetChanged.Raise();
  AnnounceLines();
  SaveBets();
}

bool LineBetManager::IncrementBonusBet(int index, std::int32_t increment) {
  // Checked before anything changes, so an invalid hand leaves the bet per line alone.
  if (!ValidHand(BonusBets, index)) return false;
  _currentBetPerLine = maxBetPerLine;
  std::int32_t& bonus = BonusBets[static_cast<std::size_t>(index)];
  // With a maximum of 2 and an increment of 1 the bonus runs 0, 1, 2, 1; when the increment equals
  // the maximum it switches between none and full.
  bonus = bonus == maximumBonusBetPerHand ? bonus - increment : bonus + increment;
  onBetChanged.Raise();
  return true;
}

void LineBetManager::SetTutorialBets() {
  _currentLines = 1;
  _currentBetPerLine = 1;
  onBetChanged.Raise();
  AnnounceLines();
}

std::int32_t LineBetManager::GetBetForHand(int hand) const {
  if (hand < 0 || hand >= _currentHandsBet) return 0;
  // The operands are widened first, so the product is formed in 64 bits and narrowed only at the
  // end. Three lines at 5 + 1 make 18.
  return engine::SaturatingInt32(std::int64_t{_currentLines} * (std::int64_t{_currentBetPerLine} + GetBonusBetForHand(hand)));
}

std::int32_t LineBetManager::GetTotalBet() const {
  std::int64_t total = 0;
  for (int hand = 0; hand < _currentHandsBet; ++hand) total += GetBetForHand(hand);
  return engine::SaturatingInt32(total);
}

std::int32_t LineBetManager::GetActiveHands() const { return _currentHandsBet; }

std::int32_t LineBetManager::GetMaximumTotalBet() const {
  // Independent of the current choices: ten lines at 5 + 2 over three hands make 210.
  return engine::SaturatingInt32(std::int64_t{MaxLines} * (std::int64_t{maxBetPerLine} + maximumBonusBetPerHand) * NumHands());
}

bool LineBetManager::IsBetMax() const {
  const std::int32_t hands = NumHands();
  // A maximum of 0 leaves no bonus to fill. Otherwise the size is compared as well, because all_of
  // is true for an empty list.
  const bool fullBonus =
      maximumBonusBetPerHand == 0 ||
      (static_cast<std::int32_t>(BonusBets.size()) == hands &&
       std::all_of(BonusBets.begin(), BonusBets.end(), [this](std::int32_t bet) { return bet == maximumBonusBetPerHand; }));
  return _currentLines == MaxLines && _currentBetPerLine == maxBetPerLine && GetActiveHands() == hands && fullBonus;
}

// assign also resizes the list to the present number of hands, replacing whatever the single hands
// had.
void LineBetManager::SetAllBonusBets(std::int32_t bet) { BonusBets.assign(static_cast<std::size_t>(NumHands()), bet); }

void LineBetManager::AnnounceLines() const { onLinesBetChanged.Raise(_currentLines); }
