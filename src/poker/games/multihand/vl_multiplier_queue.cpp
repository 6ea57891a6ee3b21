/*
 * Holds a waiting queue and a current multiplier for each line of a hand, and moves values from
 * the first to the second, oldest first. Earned values are queued, a dequeue makes the front ones
 * current, and two events tell listeners about it. Lines exist after a reset or a load; until then
 * queueing calls find no line to fill.
 */
#include "poker/games/multihand/vl_multiplier_queue.h"

#include "engine/scene_object.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"

void VLMultiplierQueue::Awake() { hand = GetComponent<Hands::Hand>(); }

void VLMultiplierQueue::Start() {
  // The hand may have been added after the queue.
  if (!hand) hand = GetComponent<Hands::Hand>();
  // A load that came before Start must survive it, so its queues are not wiped here.
  if (!loaded_) ResetMultipliers();
}

int VLMultiplierQueue::LineCount() const {
  const LineBetManager* lines = LineBetManager::_instance();
  // A SpinHand takes its line count from the line bet manager; without that manager it falls back
  // to one line.
  return lines && dynamic_cast<const SpinHand*>(hand) ? lines->MaxLines : 1;
}

void VLMultiplierQueue::RaiseBoth() {
  OnMultipliersChanged.Raise(multipliers_);
  OnMultiplierQueueChanged.Raise(queued_);
}

void VLMultiplierQueue::ResetMultipliers() {
  const auto lines = static_cast<std::size_t>(LineCount());
  queued_.assign(lines, {});
  multipliers_.assign(lines, 1);
  RaiseBoth();
}

void VLMultiplierQueue::QueueMultipliers(int lineIndex, std::int32_t multiplier, bool emit) {
  if (lineIndex < 0 || lineIndex >= static_cast<int>(queued_.size())) return;
  queued_[static_cast<std::size_t>(lineIndex)].push_back(multiplier);
  if (emit) OnMultiplierQueueChanged.Raise(queued_);
}

void VLMultiplierQueue::QueueMultipliers(int lineIndex, const std::vector<std::int32_t>& multipliers) {
  // The values go in without emitting, so listeners get one event for the whole list.
  for (std::int32_t multiplier : multipliers) QueueMultipliers(lineIndex, multiplier, false);
  OnMultiplierQueueChanged.Raise(queued_);
}

void VLMultiplierQueue::QueueMultipliers(const std::vector<std::int32_t>& multipliers) {
  for (std::size_t i = 0; i < multipliers.size(); ++i) QueueMultipliers(static_cast<int>(i), multipliers[i], false);
  OnMultiplierQueueChanged.Raise(queued_);
}

void VLMultiplierQueue::DeQueueMultipliers() {
  for (std::size_t i = 0; i < queued_.size(); ++i) {
    auto& line = queued_[i];
    if (line.empty()) {
      multipliers_[i] = 1;
    } else {
      multipliers_[i] = line.front();
      line.pop_front();
    }
  }
  RaiseBoth();
}

std::vector<std::int32_t> VLMultiplierQueue::GetMultipliers() const {
  const BetManager* bets = BetManager::_instance();
  // Below the maximum bet the stored values stay untouched and ones are returned in their place.
  if (bets && bets->IsBetMax()) return multipliers_;
  return std::vector<std::int32_t>(multipliers_.size(), 1);
}

std::vector<std::vector<std::int32_t>> VLMultiplierQueue::GetQueuedMultipliers() const {
  std::vector<std::vector<std::int32_t>> lines;
  for (const auto& line : queued_) lines.emplace_back(line.begin(), line.end());
  return lines;
}

void VLMultiplierQueue::LoadSavedMultipliers(const std::vector<std::vector<std::int32_t>>& saved) {
  queued_.clear();
  for (const auto& line : saved) queued_.emplace_back(line.begin(), line.end());
  // One current value per loaded line keeps both arrays equally long, which DeQueueMultipliers
  // needs because it indexes them together.
  multipliers_.assign(queued_.size(), 1);
  loaded_ = true;
  RaiseBoth();
}
