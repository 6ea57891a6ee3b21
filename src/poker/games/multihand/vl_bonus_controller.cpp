/*
 * Keeps a queue of next-round multipliers for each hand and stores it per game, schedule type,
 * hand count and denomination. Events drive the work: a deal takes multipliers off the queues, an
 * evaluation during the draw adds them, and each Idle stores the outcome. The remembered save
 * context ties this together: loading replaces it and saving writes under it, so a save must come
 * before the load that moves to another context. The single-hand controller plugs into this flow
 * through virtual methods and supplies what a result earns.
 */
#include "poker/games/multihand/vl_bonus_controller.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "engine/scene_object.h"
#include "lobby/bet_denom_select_dialog.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/vl_multiplier_persistence.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/hand.h"
#include "poker/round/idle.h"
#include "poker/round/multiplier_see_pays_table_portrait.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/game_config.h"

namespace VL {

// A missing configuration leaves the game at its default and a missing dealer leaves the hand
// count at 0, so a context can exist before the dealer does.
std::optional<VLSaveContext> CurrentSaveContext() {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return std::nullopt;
  VLSaveContext context;
  if (const GameConfig* config = GameConfig::Instance()) context.game = config->game;
  context.familyType = static_cast<int>(paytable->familyType);
  if (const Dealer* dealer = Dealer::_instance()) context.numHands = dealer->NumHands();
  context.denomination = CreditManager::Denom();
  return context;
}

void VLBaseBonusController::ResetForTests() {
  instance_ = {};
  OnActiveStatusChanged.Clear();
}

template <typename T>
void VLGenericBonusController<T>::Awake() {
  Publish();
  _multiplierMapper = GetComponent<VLMultiplierMapping<T>>();
}

template <typename T>
void VLGenericBonusController<T>::Start() {
  FindQueues();
}

// Queues and queueHandles_ grow in step, with an empty entry for a hand that has no queue.
// Skipping such a hand would shift the later indices, and the index is part of the storage key.
// The weak handle tells save and load whether the raw pointer beside it may still be used.
template <typename T>
void VLGenericBonusController<T>::FindQueues() {
  Queues.clear();
  queueHandles_.clear();
  const Dealer* dealer = Dealer::_instance();
  if (!dealer) return;
  for (Hands::Hand* hand : dealer->hands) {
    VLMultiplierQueue* queue = hand ? hand->GetComponent<VLMultiplierQueue>() : nullptr;
    Queues.push_back(queue);
    queueHandles_.push_back(queue ? queue->Handle() : engine::Weak<engine::Component>());
  }
}

template <typename T>
void VLGenericBonusController<T>::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { OnPaytableChanged(p); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* s) { OnStateBegins(s); });
  // The save writes under the remembered context, while the load builds a new one from the current
  // denomination, so neither handler needs the value the event passes.
  denomPreChange_ = BetDenomSelectDialog::OnDenomPreChange().Subscribe([this](std::int32_t) { SaveMultipliers(); });
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t) { LoadSavedMultipliers(); });
  gameMenu_ = GameMenu::OnStateChanged().Subscribe([this](bool open) {
    if (open) SaveMultipliers();
  });
  roundStored_ = States::Rollup::OnRoundStored.Subscribe([this] { SaveMultipliersWithRound(); });
}

template <typename T>
void VLGenericBonusController<T>::OnDisable() {
  // Leaving the screen keeps what the hands have earned.
  SaveMultipliers();
  betChanged_.Reset();
  paytableChanged_.Reset();
  stateBegins_.Reset();
  denomPreChange_.Reset();
  denomChanged_.Reset();
  gameMenu_.Reset();
  roundStored_.Reset();
}

template <typename T>
void VLGenericBonusController<T>::OnApplicationPause(bool paused) {
  if (paused) SaveMultipliers();
}

// The flag is set before the event is raised, so a handler that asks IsActive() sees the new
// value. The event goes out on every bet change, even when the status stays the same.
template <typename T>
void VLGenericBonusController<T>::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  SetIsActive(bets && bets->IsBetMax());
  OnActiveStatusChanged.Raise(IsActive());
}

template <typename T>
void VLGenericBonusController<T>::OnPaytableChanged(Paytable* paytable) {
  // The queues in hand belong to the context in force until now; keep them before reading the
  // new one's.
  SaveMultipliers();
  LoadSavedMultipliers();
  if (paytable) UpdateMultiplierMap(*paytable);
}

template <typename T>
void VLGenericBonusController<T>::UpdateMultiplierMap(const Paytable& paytable) {
  const PaytableController* controller = PaytableController::Instance();
  if (!controller || !controller->ActiveConfig() || !_multiplierMapper) return;
  // An uncovered paytable is logged by the mapping and keeps the previous map.
  const Map* map = _multiplierMapper->GetMappingFor(paytable);
  if (!map) return;
  // Only the pointer is kept, so the map has to stay alive for as long as this controller uses it.
  multiplierMap_ = map;
  OnMultiplierMapChanged.Raise(*map);
}

// Until a first load has set the context there is no key to write under, and the call does
// nothing.
template <typename T>
void VLGenericBonusController<T>::SaveMultipliers() {
  if (!context_) return;
  for (std::size_t i = 0; i < Queues.size(); ++i) {
    if (!queueHandles_[i]) continue;
    VLMultiplierPersistence::PersistMultipliers(context_->game, context_->familyType, context_->numHands,
                                                context_->denomination, static_cast<int>(i),
                                                Queues[i]->GetQueuedMultipliers());
  }
}

// The earned values are added to a local copy, one per line, and the live queue stays as it is
// until the round itself queues them. A line holding 2 whose hand earned 4 is stored as 2, 4.
// Below the maximum bet nothing is earned and the queues are stored unchanged.
template <typename T>
void VLGenericBonusController<T>::SaveMultipliersWithRound() {
  if (!context_) return;
  for (std::size_t i = 0; i < Queues.size(); ++i) {
    if (!queueHandles_[i]) continue;
    VLMultiplierPersistence::Lines lines = Queues[i]->GetQueuedMultipliers();
    if (IsActive()) {
      const std::vector<std::int32_t> earned = EarnedByRound(*Queues[i]);
      for (std::size_t line = 0; line < earned.size() && line < lines.size(); ++line) lines[line].push_back(earned[line]);
    }
    VLMultiplierPersistence::PersistMultipliers(context_->game, context_->familyType, context_->numHands,
                                                context_->denomination, static_cast<int>(i), lines);
  }
}

template <typename T>
std::vector<std::int32_t> VLGenericBonusController<T>::EarnedByRound(const VLMultiplierQueue& /*queue*/) const {
  return {};
}

// With no context the queues keep their contents, and later saves are skipped too. Otherwise every
// live queue is either filled or reset, so nothing from the previous context carries over.
template <typename T>
void VLGenericBonusController<T>::LoadSavedMultipliers() {
  context_ = CurrentSaveContext();
  if (!context_) return;
  for (std::size_t i = 0; i < Queues.size(); ++i) {
    if (!queueHandles_[i]) continue;
    VLMultiplierQueue& queue = *Queues[i];
    auto lines = VLMultiplierPersistence::LoadMultipliers(context_->game, context_->familyType, context_->numHands,
                                                          context_->denomination, static_cast<int>(i));
    if (!lines) {
      queue.ResetMultipliers();
      continue;
    }
    // The hand keeps its own line count whatever was stored.
    lines->resize(static_cast<std::size_t>(queue.LineCount()));
    queue.LoadSavedMultipliers(*lines);
  }
}

template <typename T>
void VLGenericBonusController<T>::OnStateBegins(State* state) {
  if (dynamic_cast<States::Deal*>(state)) {
    if (DeQueueWhenNotActive || IsActive()) OnActiveDeal();
  } else if (dynamic_cast<Idle*>(state)) {
    // The flag is cleared even when the controller is inactive, so firstIdle means the first Idle
    // of all, not the first one at the maximum bet.
    const bool firstIdle = isFirstIdle;
    isFirstIdle = false;
    if (IsActive()) OnActiveIdle(firstIdle);
    // The round is over: what it queued, here too, survives a crash from here on.
    SaveMultipliers();
  }
}

// The queues advance before the sound is picked, so the sound follows the multipliers of the round
// being dealt. Hands without a bet keep their queue untouched.
template <typename T>
void VLGenericBonusController<T>::OnActiveDeal() {
  for (VLMultiplierQueue* queue : Queues)
    if (queue && queue->hand && queue->hand->Bet() > 0) queue->DeQueueMultipliers();
  PlayMultiplierAudio();
}

// The search starts at 1, which PlayMultipliers treats as silence, so a deal without multipliers
// makes no sound.
template <typename T>
void VLGenericBonusController<T>::PlayMultiplierAudio() {
  std::int32_t largest = 1;
  for (const VLMultiplierQueue* queue : Queues)
    if (queue && !queue->Multipliers().empty()) largest = std::max(largest, queue->Multipliers().front());
  if (auto* audio = AudioController::Get<VLAudioController>()) audio->PlayMultipliers(largest);
}

template <typename T>
void VLGenericBonusController<T>::OnActiveIdle(bool /*firstIdle*/) {}

template <typename T>
bool VLGenericBonusController<T>::RunningStateIsDraw() {
  const StateManager* states = StateManager::_instance();
  return states && dynamic_cast<States::Draw*>(states->ActiveState()) != nullptr;
}

// The member definitions live in this source file, so another value type needs its own
// instantiation here to link.
template class VLGenericBonusController<std::int32_t>;

}  // namespace VL

VLSingleBonusController* VLSingleBonusController::Instance() {
  return dynamic_cast<VLSingleBonusController*>(VL::VLBaseBonusController::Instance());
}

void VLSingleBonusController::OnEnable() {
  VLGenericBonusController::OnEnable();
  // The portrait grid reads the live map in the paytable's row order.
  MultiplierSeePaysTable_Portrait::singleHandMultipliers = []() -> const MultiplierSeePaysTable_Portrait::MultiplierMap* {
    // The map is static because the caller receives a pointer to it, and each call refills it. The
    // function looks up the live controller instead of capturing this one, so it returns null once
    // that controller is gone.
    static MultiplierSeePaysTable_Portrait::MultiplierMap published;
    const VLSingleBonusController* live = Instance();
    if (!live || !live->MultiplierMap()) return nullptr;
    published.clear();
    for (const auto& [eval, multiplier] : live->MultiplierMap()->entries) published.emplace(eval, multiplier);
    return &published;
  };
  StartRoutine(SubscribeWhenDealerExists(), "SubscribeWhenDealerExists");
}

void VLSingleBonusController::OnDisable() {
  VLGenericBonusController::OnDisable();
  handEvaluated_.clear();
  evaluatedInDraw_.clear();
}

// The dealer may appear after this controller is enabled, so the routine checks once per frame.
// Clearing the list first keeps a repeated start from handling each evaluation twice.
engine::Routine VLSingleBonusController::SubscribeWhenDealerExists() {
  while (!Dealer::_instance()) co_await engine::NextFrame();
  handEvaluated_.clear();
  for (Hands::Hand* hand : Dealer::_instance()->hands)
    if (hand)
      handEvaluated_.push_back(
          hand->OnHandEvalComplete.Subscribe([this](Hands::Hand* h, EvalType eval) { OnHandEvaluated(h, eval); }));
}

void VLSingleBonusController::OnHandEvaluated(Hands::Hand* hand, EvalType eval) {
  if (!hand || !IsActive() || !RunningStateIsDraw()) return;
  // The hand is recorded even if its result earns nothing, because EarnedByRound must know that
  // the draw has already dealt with it.
  evaluatedInDraw_.push_back(hand);
  const std::int32_t* multiplier = EarnedBy(*hand, eval);
  if (!multiplier) return;
  if (auto* queue = hand->GetComponent<VLMultiplierQueue>()) queue->QueueMultipliers(std::vector<std::int32_t>{*multiplier});
}

// A hand already evaluated has its multiplier in the queue, and reporting it again would store it
// twice. The others are judged by their final result.
std::vector<std::int32_t> VLSingleBonusController::EarnedByRound(const VLMultiplierQueue& queue) const {
  const Hands::Hand* hand = queue.hand;
  if (!hand || std::find(evaluatedInDraw_.begin(), evaluatedInDraw_.end(), hand) != evaluatedInDraw_.end()) return {};
  const std::int32_t* multiplier = EarnedBy(*hand, hand->FinalEval());
  return multiplier ? std::vector<std::int32_t>{*multiplier} : std::vector<std::int32_t>{};
}

void VLSingleBonusController::OnActiveDeal() {
  evaluatedInDraw_.clear();
  VLGenericBonusController::OnActiveDeal();
}

// The result points into the current map, or is null without a map, without a bet or without a
// matching entry.
const std::int32_t* VLSingleBonusController::EarnedBy(const Hands::Hand& hand, EvalType eval) const {
  const Map* map = MultiplierMap();
  return map && hand.Bet() >= 1 ? map->Find(eval) : nullptr;
}

// Multiplier 2 maps to index 0 and 12 to index 10, while 1 gives -1 and so no picture.
VLMultiplierSprites::SpritePtr VLMultiplierSprites::At(const std::vector<SpritePtr>& sprites, int multiplier) {
  const int index = multiplier - 2;
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

void VLAudioController::PlayMultipliers(int multiplier) {
  if (multiplier <= 1) return;
  const AudioClipRef& clip = multiplier <= 3 ? MultiplierLow : multiplier <= 5 ? MultiplierMed : MultiplierHigh;
  if (clip) AudioSourcePool::PlayClip(clip, false);
}
