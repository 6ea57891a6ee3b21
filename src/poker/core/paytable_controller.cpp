/*
 * Switches the active game type and paytable, raises the change events and starts the round. A
 * game type is selected by its index in gameConfigs, then LoadDefaultPaytable takes that
 * configuration's first paytable and runs the announcement as its callback. LoadPaytable later
 * moves within the selected type. The static queries go through the instance published by Awake.
 */
#include "poker/core/paytable_controller.h"

#include <fmt/format.h>

#include "shell/log_manager.h"

namespace {

// Member names for log text, in the order of the numeric type values.
const char* FamilyTypeName(Paytable::FamilyType type) {
  static const char* const names[Paytable::kFamilyTypeCount] = {
      "JacksBetter", "Bonus", "BonusDeluxe", "DoubleBonus", "DoubleDoubleBonus",
      "TripleDoubleBonus", "DeucesWild", "DeucesWildBonus", "SuperDoubleDoubleBonus",
      "TripleTripleBonus", "WhiteHotAces", "DeucesWildDoubleBonus", "DeucesWildSuperBonus",
      "SuperAcesBonus", "JokerPokerKB", "JokerPoker2P", "JokerPoker2PAC", "AcesAndFaces",
      "RoyalAcesBonus", "LooseDeuces", "TripleBonus", "BlackJackBonus", "SuperDoubleBonus",
      "USA", "TripleBonusPlus"};
  const int value = static_cast<int>(type);
  return value >= 0 && value < Paytable::kFamilyTypeCount ? names[value] : "";
}

}  // namespace

void PaytableController::Awake() {
  instance_ = this;
  for (auto& config : gameConfigs)
    for (auto* paytable : config.paytables)
      if (paytable) paytable->familyType = config.familyType;
}

void PaytableController::OnDestroy() {
  // A newer controller may have published itself before this one is destroyed, and its pointer
  // must survive.
  if (instance_ == this) instance_ = nullptr;
}

const GameTypeConfig* PaytableController::ActiveConfig() const {
  // An index of -1 means no type is selected. The pointer refers into gameConfigs, so do not hold
  // it across changes to that vector.
  return activeConfig_ >= 0 ? &gameConfigs[activeConfig_] : nullptr;
}

void PaytableController::SetDefault() {
  if (gameConfigs.empty()) {
    LogManager::LogError("No game types configured.");
    return;
  }
  activeConfig_ = 0;
  LoadDefaultPaytable([this] { AnnounceGameType(); });
  // Unconditional, unlike in LoadGameType: another SetDefault call advances the state machine
  // again.
  BeginRound();
}

void PaytableController::LoadDefaultPaytable(const std::function<void()>& completeCallback) {
  const GameTypeConfig* config = ActiveConfig();
  // Only the front entry is considered, so a null there fails even if later entries are set. On
  // failure the callback is skipped and the previous paytable stays active.
  if (config == nullptr || config->paytables.empty() || config->paytables.front() == nullptr) {
    LogManager::LogError("No paytable configured for the active game type.");
    return;
  }
  activePaytable_ = config->paytables.front();
  if (completeCallback) completeCallback();
}

void PaytableController::LoadGameType(Paytable::FamilyType familyType) {
  const GameTypeConfig* previous = ActiveConfig();
  // Reloading the current type does nothing, which also preserves a paytable chosen through
  // LoadPaytable.
  if (previous && previous->familyType == familyType) return;
  // Cleared before the search so that an unknown type leaves no configuration selected. Loading
  // the earlier type afterwards is then a real load, not a repeat.
  activeConfig_ = -1;
  for (std::size_t i = 0; i < gameConfigs.size(); ++i) {
    if (gameConfigs[i].familyType == familyType) {
      activeConfig_ = static_cast<int>(i);
      break;
    }
  }
  if (activeConfig_ < 0) {
    LogManager::LogError(fmt::format("No game found for {}", FamilyTypeName(familyType)));
    return;
  }
  LoadDefaultPaytable([this] { AnnounceGameType(); });
  const GameTypeConfig* config = ActiveConfig();
  LogManager::Log(fmt::format(
      "Load {} Success. ActiveConfig {} PT {}", FamilyTypeName(familyType),
      FamilyTypeName(config->familyType),
      config->paytables.empty() || !config->paytables.front()
          ? std::string()
          : Paytable::GetFamilyName(config->paytables.front()->family)));
  // Only the first game type of a screen starts its round; a failed load in between must not
  // advance a round that is already running.
  if (!roundBegun_) BeginRound();
}

void PaytableController::LoadPaytable(Paytable::Family family) {
  const GameTypeConfig* config = ActiveConfig();
  if (config) {
    for (auto* paytable : config->paytables) {
      if (paytable && paytable->family == family) {
        activePaytable_ = paytable;
        onPaytableChanged.Raise(activePaytable_);
        return;
      }
    }
  }
  LogManager::LogError(
      fmt::format("No paytable {} in the active game type.", Paytable::GetFamilyName(family)));
}

Paytable* PaytableController::Active() {
  return instance_ ? instance_->activePaytable_ : nullptr;
}

// With no live controller or no active paytable, the answer is the plain royal.
EvalType PaytableController::TopAwardEval() {
  const Paytable* paytable = Active();
  if (paytable && (paytable->IsWild() || paytable->HasJoker())) return EvalType::RoyalFlush_NoWilds;
  return EvalType::RoyalFlush;
}

void PaytableController::AnnounceGameType() {
  // Dereferences ActiveConfig() unchecked, so call it only once a configuration is selected;
  // LoadDefaultPaytable verifies that before running the callback.
  onGameTypeChanged.Raise(ActiveConfig()->familyType);
  onPaytableChanged.Raise(activePaytable_);
}

void PaytableController::BeginRound() {
  // Set even when there is no starter, so LoadGameType will not begin a round for one attached
  // later.
  roundBegun_ = true;
  if (roundStarter) roundStarter->BeginNextState();
}
