/*
 * Runs the streak form of the multipliers, in which one winning result fills several coming rounds
 * at once. The mappings list, per game type, the values each result puts into a hand's fixed row
 * of slots. A deal copies the front slot into the round's multiplier, which the hand reports at
 * the maximum bet, and a qualifying result in the draw then rewrites the slots behind it or raises
 * a running streak. The controller connects these steps to the round's events and stores the slots
 * as text. Loading removes the stored text, so the streak has to be saved again afterwards.
 */
#include "poker/games/multihand/vl_bonus_streak.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/parse_number.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/vl_bonus_streak_views.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "shell/game_menu_signals.h"

namespace {

using E = EvalType;
using P = Paytable;
using ResultMap = VLBonusStreakMultiplierMapping::ResultMap;

// Assigning replaces an earlier entry for the same result, so a later call wins.
void Fill(ResultMap& map, std::initializer_list<E> results, const std::vector<std::int32_t>& values) {
  for (E result : results) map[result] = values;
}

// The tables' common rows: the royal, the straight flush and full house take five values.
ResultMap Rows(std::initializer_list<E> fives, const std::vector<std::int32_t>& five, std::initializer_list<E> threes,
               const std::vector<std::int32_t>& three, std::initializer_list<E> twos = {},
               const std::vector<std::int32_t>& two = {}) {
  // The value lists may have any length; the group names only reflect how the tables use them. A
  // table without a third group leaves out the last two arguments, and that step adds nothing.
  ResultMap map;
  Fill(map, fives, five);
  Fill(map, threes, three);
  Fill(map, twos, two);
  return map;
}

// Values are in playing order: the first goes into the slot right behind the front one. A result
// that is not listed, such as three of a kind in the DeucesWild table, starts no streak and does
// not extend one.
VLBonusStreakMultiplierMapping::FamilyMap TripleTable() {
  const std::vector<std::int32_t> high{2, 4, 8, 10, 12}, mid{2, 4, 8}, low{2, 4};
  VLBonusStreakMultiplierMapping::FamilyMap table;
  table[P::JacksBetter] = Rows({E::RoyalFlush, E::StraightFlush, E::FourKind, E::FullHouse}, high,
                               {E::Flush, E::Straight}, mid, {E::ThreeKind}, low);
  table[P::Bonus] = Rows({E::RoyalFlush, E::StraightFlush, E::FourAces, E::Four234s, E::Four5thruKs, E::FourKind,
                          E::FullHouse},
                         high, {E::Flush, E::Straight}, mid, {E::ThreeKind}, low);
  // This type has its own values, and its straight belongs with three of a kind in the two-value
  // group, so the shared lists do not fit.
  table[P::BonusDeluxe] = Rows({E::RoyalFlush, E::StraightFlush, E::FourKind, E::FullHouse}, {2, 5, 8, 10, 12},
                               {E::Flush}, {2, 5, 8}, {E::Straight, E::ThreeKind}, {2, 5});
  // This copies the finished table, so it must come after the Bonus rows are assigned.
  table[P::DoubleBonus] = table[P::Bonus];
  table[P::DoubleDoubleBonus] =
      Rows({E::RoyalFlush, E::StraightFlush, E::FourAces_234Kicker, E::Four234s_AKicker, E::Four234s_234Kicker,
            E::FourAces, E::Four234s, E::Four5thruKs, E::FullHouse},
           high, {E::Flush, E::Straight}, mid, {E::ThreeKind}, low);
  // Four of a kind is left out of the rows above because its values differ from the high list.
  // Setting it has to follow that assignment, which replaces the whole table of this type.
  table[P::DoubleDoubleBonus][E::FourKind] = {2, 4, 5, 10, 12};
  table[P::TripleDoubleBonus] =
      Rows({E::RoyalFlush, E::StraightFlush, E::FourAces_234Kicker, E::Four234s_A234Kicker, E::Four234s_234Kicker,
            E::FourAces, E::Four234s, E::Four5thruKs, E::FourKind, E::FullHouse},
           high, {E::Flush, E::Straight}, mid, {E::ThreeKind}, low);
  // Values may repeat: a flush here gives 2, 2 and 4, so the multiplier stays at 2 for two rounds
  // before it rises.
  table[P::DeucesWild] = Rows({E::RoyalFlush_NoWilds, E::FourWilds, E::RoyalFlush_Wilds, E::FiveKind, E::StraightFlush},
                              {2, 4, 4, 10, 12}, {E::FourKind, E::FullHouse, E::Flush}, {2, 2, 4});
  table[P::DeucesWildBonus] =
      Rows({E::RoyalFlush_NoWilds, E::FourWilds, E::RoyalFlush_Wilds, E::FourTwos_AceKicker, E::FiveKind_Aces,
            E::FiveKind_3thru5s, E::FiveKind_6thruKs, E::StraightFlush},
           {2, 4, 5, 10, 12}, {E::FourKind, E::FullHouse, E::Flush}, {2, 2, 4});
  return table;
}

}  // namespace

VLBonusStreakMultiplierMapping::FamilyMap VLBonusStreakTripleMultiplierMapping::GetWinIndexToMultipliersFamilyMap() const {
  return TripleTable();
}

VLBonusStreakMultiplierMapping::FamilyMap VLBonusStreakFiveMultiplierMapping::GetWinIndexToMultipliersFamilyMap() const {
  return TripleTable();
}

// These tables climb more slowly than the triple ones outside the wild games, and three of a kind
// earns three values here instead of two. A full house gives 2, 3, 4, 8, 12.
VLBonusStreakMultiplierMapping::FamilyMap VLBonusStreakTenMultiplierMapping::GetWinIndexToMultipliersFamilyMap() const {
  const std::vector<std::int32_t> high{2, 3, 4, 8, 12}, mid{2, 3, 4};
  const std::initializer_list<E> threes{E::Flush, E::Straight, E::ThreeKind};
  FamilyMap table;
  table[P::JacksBetter] = Rows({E::RoyalFlush, E::StraightFlush, E::FourKind, E::FullHouse}, high, threes, mid);
  table[P::Bonus] = Rows({E::RoyalFlush, E::StraightFlush, E::FourAces, E::Four234s, E::Four5thruKs, E::FourKind,
                          E::FullHouse},
                         high, threes, mid);
  table[P::BonusDeluxe] = Rows({E::RoyalFlush, E::StraightFlush, E::FourKind, E::FullHouse}, high, threes, mid);
  table[P::DoubleBonus] = table[P::Bonus];
  table[P::DoubleDoubleBonus] =
      Rows({E::RoyalFlush, E::StraightFlush, E::FourAces_234Kicker, E::Four234s_234Kicker, E::Four234s_AKicker,
            E::FourAces, E::Four234s, E::Four5thruKs, E::FourKind, E::FullHouse},
           high, threes, mid);
  table[P::TripleDoubleBonus] =
      Rows({E::RoyalFlush, E::StraightFlush, E::FourAces_234Kicker, E::Four234s_234Kicker, E::Four234s_A234Kicker,
            E::FourAces, E::Four234s, E::Four5thruKs, E::FourKind, E::FullHouse},
           high, threes, mid);
  table[P::DeucesWild] = Rows({E::RoyalFlush_NoWilds, E::FourWilds, E::RoyalFlush_Wilds, E::FiveKind_Aces,
                               E::FiveKind_3thru5s, E::FiveKind_6thruKs, E::FiveKind, E::StraightFlush},
                              {2, 4, 8, 10, 12}, {E::FourKind, E::FullHouse, E::Flush}, {2, 2, 4});
  table[P::DeucesWildBonus] =
      Rows({E::FourWilds, E::RoyalFlush_Wilds, E::FourTwos_AceKicker, E::FiveKind_Aces, E::FiveKind_3thru5s,
            E::FiveKind_6thruKs, E::StraightFlush},
           {2, 4, 5, 7, 12}, {E::FourKind, E::FullHouse, E::Flush}, {2, 2, 4});
  // The royal without wilds gets richer values than the other high results, and is added after the
  // assignment that would otherwise overwrite it.
  table[P::DeucesWildBonus][E::RoyalFlush_NoWilds] = {2, 4, 7, 10, 12};
  return table;
}

namespace VLBonusStreak::HandMultipliers {

// All five parts go into the key, so each hand of each context has its own entry; family 2, 5
// hands, denomination 25 and queue 0 end in "_f2_h5_d25_q0". Changing the format would leave
// entries already stored unreachable.
std::string VLMultiplierPersistence::GetSaveKey(Game game, int family, int numHands, int denomination, int queueIndex) {
  return fmt::format("vl_bs_{0}_multi_f{1}_h{2}_d{3}_q{4}", GameName(game), family, numHands, denomination, queueIndex);
}

void VLMultiplierPersistence::PersistMultipliers(Game game, int familyType, int numHands, int denomination,
                                                 int queueIndex, const std::vector<std::int32_t>& multipliers) {
  std::string text;
  for (std::int32_t value : multipliers) text += std::to_string(value) + "/";
  while (!text.empty() && text.back() == '/') text.pop_back();
  engine::StoredSettings::SetString(GetSaveKey(game, familyType, numHands, denomination, queueIndex), text);
}

// The text is accepted whole or not at all: one piece that is not a number, a value below 1 or a
// wrong count gives none. "1/2/4" fails on the count. An accepted result therefore fills every
// slot of a queue.
std::optional<std::vector<std::int32_t>> VLMultiplierPersistence::Parse(const std::string& text) {
  std::vector<std::int32_t> slots;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('/', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto value = engine::ParseNumber<std::int32_t>(piece);
    if (!value || *value < 1) return std::nullopt;
    slots.push_back(*value);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (slots.size() != static_cast<std::size_t>(VLBonusStreakMultiplierQueue::kSlots)) return std::nullopt;
  return slots;
}

std::optional<std::vector<std::int32_t>> VLMultiplierPersistence::LoadMultipliers(Game game, int family, int numHands,
                                                                                   int denomination, int queueIndex) {
  const std::string key = GetSaveKey(game, family, numHands, denomination, queueIndex);
  if (!engine::StoredSettings::HasKey(key)) return std::nullopt;
  const std::string text = engine::StoredSettings::GetString(key);
  // Reading uses the entry up, and it goes before the text is parsed, so an unreadable one is
  // reported only once. Until the next save the streak exists in memory alone.
  engine::StoredSettings::DeleteKey(key);
  auto slots = Parse(text);
  if (!slots) engine::Log::Warning(fmt::format("Stored streak {} is not six multipliers; starting without one", key));
  return slots;
}

}  // namespace VLBonusStreak::HandMultipliers

namespace Persistence = VLBonusStreak::HandMultipliers;

void VLBonusStreakController::ResetForTests() {
  instance_ = {};
  OnActiveStatusChanged.Clear();
  OnMultiplierMapChanged.Clear();
}

void VLBonusStreakController::Awake() {
  instance_ = Handle();
  _multiplierMapper = GetComponent<VLBonusStreakMultiplierMapping>();
}

void VLBonusStreakController::Start() { FindQueues(); }

// A hand without a queue still takes a place in both lists, which keeps them aligned and keeps
// each index equal to the hand number used in the storage key.
void VLBonusStreakController::FindQueues() {
  Queues.clear();
  queueHandles_.clear();
  const Dealer* dealer = Dealer::_instance();
  if (!dealer) return;
  for (Hands::Hand* hand : dealer->hands) {
    auto* queue = hand ? hand->GetComponent<VLBonusStreakMultiplierQueue>() : nullptr;
    Queues.push_back(queue);
    queueHandles_.push_back(queue ? queue->Handle() : engine::Weak<engine::Component>());
  }
}

void VLBonusStreakController::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { OnPaytableChanged(p); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* s) { OnStateBegins(s); });
  denomPreChange_ = BetDenomSelectDialog::OnDenomPreChange().Subscribe([this](std::int32_t) { SaveMultipliers(); });
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t) { LoadSavedMultipliers(); });
  gameMenu_ = GameMenuSignals::OnStateChanged().Subscribe([this](bool open) {
    if (open) SaveMultipliers();
  });
  StartRoutine(SubscribeWhenDealerExists(), "SubscribeWhenDealerExists");
}

void VLBonusStreakController::OnDisable() {
  // Saving comes first, while the queues and their context are still at hand; after the resets no
  // event reaches this controller.
  SaveMultipliers();
  betChanged_.Reset();
  paytableChanged_.Reset();
  stateBegins_.Reset();
  denomPreChange_.Reset();
  denomChanged_.Reset();
  gameMenu_.Reset();
  handEvaluated_.clear();
}

void VLBonusStreakController::OnApplicationPause(bool paused) {
  if (paused) SaveMultipliers();
}

// Both evaluation events lead to the same handler, so a hand without a winning result reaches its
// queue as well. It finds no table entry there, but the queue still announces itself to its
// listeners.
engine::Routine VLBonusStreakController::SubscribeWhenDealerExists() {
  while (!Dealer::_instance()) co_await engine::NextFrame();
  handEvaluated_.clear();
  for (Hands::Hand* hand : Dealer::_instance()->hands) {
    if (!hand) continue;
    auto handler = [this](Hands::Hand* h, EvalType eval) { OnHandEvaluated(h, eval); };
    handEvaluated_.push_back(hand->OnHandEvalComplete.Subscribe(handler));
    handEvaluated_.push_back(hand->OnHandEvalCompleteWithNone.Subscribe(handler));
  }
}

void VLBonusStreakController::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  // The field is updated ahead of the event so that handlers reading the controller find the same
  // status they are given.
  isActive_ = bets && bets->IsBetMax();
  OnActiveStatusChanged.Raise(isActive_);
}

void VLBonusStreakController::OnPaytableChanged(Paytable* paytable) {
  // Kept under the context in force until now, so a change of game type and back finds it.
  SaveMultipliers();
  LoadSavedMultipliers();
  if (paytable) UpdateMultiplierMap(*paytable);
}

void VLBonusStreakController::UpdateMultiplierMap(const Paytable& paytable) {
  const PaytableController* controller = PaytableController::Instance();
  if (!controller || !controller->ActiveConfig()) return;
  // The old map is dropped before the lookup, so a game type without a table leaves an empty map
  // rather than the previous game's values, and listeners are told either way. The table is built
  // anew for each call, which allows its entry to be moved out.
  multiplierMap_.clear();
  if (_multiplierMapper) {
    auto table = _multiplierMapper->GetWinIndexToMultipliersFamilyMap();
    if (auto found = table.find(paytable.familyType); found != table.end())
      multiplierMap_ = std::move(found->second);
    else
      engine::Log::Error(fmt::format("No streak table for game type {}", static_cast<int>(paytable.familyType)));
  }
  OnMultiplierMapChanged.Raise(multiplierMap_);
}

void VLBonusStreakController::SaveMultipliers() {
  if (!context_) return;
  for (std::size_t i = 0; i < Queues.size(); ++i)
    if (queueHandles_[i])
      Persistence::VLMultiplierPersistence::PersistMultipliers(context_->game, context_->familyType,
                                                               context_->numHands, context_->denomination,
                                                               static_cast<int>(i), Queues[i]->QueuedMultipliers);
}

// The context is replaced first because the keys are built from it. A queue with no usable entry
// falls back to all ones, so a streak from the old context cannot continue in the new one.
void VLBonusStreakController::LoadSavedMultipliers() {
  context_ = VL::CurrentSaveContext();
  if (!context_) return;
  engine::Log::Info("Load Saved");
  for (std::size_t i = 0; i < Queues.size(); ++i) {
    if (!queueHandles_[i]) continue;
    const auto slots = Persistence::VLMultiplierPersistence::LoadMultipliers(
        context_->game, context_->familyType, context_->numHands, context_->denomination, static_cast<int>(i));
    if (slots)
      Queues[i]->LoadSavedMultipliers(*slots);
    else
      Queues[i]->ResetMultipliers();
  }
}

void VLBonusStreakController::OnStateBegins(State* state) {
  if (dynamic_cast<States::Deal*>(state)) {
    // The front slot is copied for every queue, whatever the bet. The copy fixes what this round
    // pays: a result in the draw can raise the front slot itself to 12, but the round keeps the
    // multiplier it was dealt with.
    for (VLBonusStreakMultiplierQueue* queue : Queues)
      if (queue && !queue->QueuedMultipliers.empty()) queue->RoundMultiplier = queue->QueuedMultipliers.front();
    if (DeQueueWhenNotActive || isActive_) OnActiveDeal();
  } else if (dynamic_cast<Idle*>(state)) {
    const bool firstIdle = isFirstIdle;
    isFirstIdle = false;
    // The loaded key is gone; the round's end stores the streak again.
    SaveMultipliers();
    if (isActive_) OnActiveIdle(firstIdle);
  }
}

void VLBonusStreakController::OnActiveDeal() { PlayMultiplierAudio(); }

// Only front slots count, so the sound matches the multiplier of the round being dealt, not larger
// ones waiting behind it.
void VLBonusStreakController::PlayMultiplierAudio() {
  std::int32_t largest = 1;
  for (const VLBonusStreakMultiplierQueue* queue : Queues)
    if (queue && !queue->QueuedMultipliers.empty()) largest = std::max(largest, queue->QueuedMultipliers.front());
  if (auto* audio = AudioController::Get<VLAudioController>()) audio->PlayMultipliers(largest);
}

void VLBonusStreakController::OnActiveIdle(bool /*firstIdle*/) {}

// Results outside the draw, below the maximum bet or on a hand with no bet leave the streak alone.
void VLBonusStreakController::OnHandEvaluated(Hands::Hand* hand, EvalType eval) {
  const StateManager* states = StateManager::_instance();
  if (!hand || !isActive_ || !states || !dynamic_cast<States::Draw*>(states->ActiveState()) || hand->Bet() <= 0) return;
  if (auto* queue = hand->GetComponent<VLBonusStreakMultiplierQueue>()) queue->QueueMultipliers(eval);
}

// A load can arrive before Start; without this check the reset would wipe the streak just read.
void VLBonusStreakMultiplierQueue::Start() {
  if (!loaded_) ResetMultipliers();
}

// A 1 marks an empty slot and leaves a win unchanged, so a fresh queue needs no special case when
// it pays.
void VLBonusStreakMultiplierQueue::ResetMultipliers() {
  QueuedMultipliers.assign(kSlots, 1);
  for (VLBonusStreakMultiplierSlider* slider : sliders)
    if (slider) slider->multiplier = 1;
  OnMultiplierQueueChanged.Raise(QueuedMultipliers);
}

// Each slider takes the slot its order names, and one whose order lies outside the row keeps its
// value. The flag is set so that a later Start does not reset the queue.
void VLBonusStreakMultiplierQueue::LoadSavedMultipliers(const std::vector<std::int32_t>& saved) {
  QueuedMultipliers = saved;
  loaded_ = true;
  for (VLBonusStreakMultiplierSlider* slider : sliders)
    if (slider && slider->order >= 0 && slider->order < static_cast<int>(saved.size()))
      slider->multiplier = saved[static_cast<std::size_t>(slider->order)];
  RefreshMultiplierSprites.Raise();
}

// A result without a table entry changes no slot. For the rest, the slot behind the front decides:
// above 1 a streak is running, otherwise a new one is written. The change event is raised in every
// case.
void VLBonusStreakMultiplierQueue::QueueMultipliers(EvalType eval) {
  const VLBonusStreakController* controller = VLBonusStreakController::Instance();
  const std::vector<std::int32_t>* entry = nullptr;
  if (controller)
    if (auto found = controller->MultiplierMap().find(eval); found != controller->MultiplierMap().end())
      entry = &found->second;
  if (entry && QueuedMultipliers.size() > 1) {
    if (QueuedMultipliers[1] > 1) {
      // A running streak: every queued multiplier goes to the top; empty slots stay empty.
      for (std::int32_t& slot : QueuedMultipliers)
        if (slot > 1) slot = 12;
      for (VLBonusStreakMultiplierSlider* slider : sliders)
        if (slider && slider->multiplier > 1) slider->multiplier = 12;
    } else {
      // Writing starts at slot 1 because slot 0 belongs to the round in play. With 8, 1, 1, 1, 1,
      // 1 a result worth 2, 4, 8 gives 8, 2, 4, 8, 1, 1. Values beyond the last slot are dropped.
      for (std::size_t i = 0; i < entry->size() && i + 1 < QueuedMultipliers.size(); ++i)
        QueuedMultipliers[i + 1] = (*entry)[i];
      for (VLBonusStreakMultiplierSlider* slider : sliders)
        if (slider && slider->order > 0 && slider->order < static_cast<int>(QueuedMultipliers.size()))
          slider->multiplier = QueuedMultipliers[static_cast<std::size_t>(slider->order)];
    }
  }
  OnMultiplierQueueChanged.Raise(QueuedMultipliers);
}

void VLBonusStreakHand::Awake() {
  Hands::Hand::Awake();
  queue_ = GetComponent<VLBonusStreakMultiplierQueue>();
}

// Both the caller's flag and the current bet must be at the maximum, otherwise the neutral 1 is
// returned. The value is the one fixed at the deal, not the front slot, which may have changed
// since.
std::int32_t VLBonusStreakHand::GetMultiplier(bool isBetMax) const {
  const BetManager* bets = BetManager::_instance();
  if (!isBetMax || !queue_ || !bets || !bets->IsBetMax()) return 1;
  return queue_->RoundMultiplier;
}

// Returns a copy of all slots, front one included. Without a queue the list is empty rather than
// filled with ones.
std::vector<std::int32_t> VLBonusStreakHand::GetMultipliers() const {
  return queue_ ? queue_->QueuedMultipliers : std::vector<std::int32_t>{};
}
