#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace Hands {
class Hand;
}

// The next-hand multipliers of one hand: per line, the multiplier in force for the round being
// played and a first-in-first-out queue of earned ones. A hand without pay lines has one line.
// Both arrays always have the same length. Main thread only.
class VLMultiplierQueue : public engine::Component {
public:
  using LineQueues = std::vector<std::deque<std::int32_t>>;
  using MultipliersChangedHandler = engine::Event<const std::vector<std::int32_t>&>;
  using MultiplierQueueChangedHandler = engine::Event<const LineQueues&>;

  // Raised after a reset, a load and a dequeue.
  MultipliersChangedHandler OnMultipliersChanged;
  // Raised after a reset, a load, a dequeue and every queueing call that emits.
  MultiplierQueueChangedHandler OnMultiplierQueueChanged;
  Hands::Hand* hand = nullptr;

  void Awake() override;
  // Resets unless a load has already given the queue its contents.
  void Start() override;

  // A fresh empty queue per line and every current multiplier 1.
  void ResetMultipliers();
  void QueueMultipliers(int lineIndex, std::int32_t multiplier, bool emit = true);
  void QueueMultipliers(int lineIndex, const std::vector<std::int32_t>& multipliers);
  // Entry i goes to line i; lines beyond the array get nothing.
  void QueueMultipliers(const std::vector<std::int32_t>& multipliers);
  // Each line's oldest value becomes current, or 1 from an empty line.
  void DeQueueMultipliers();
  // The current multipliers at the whole maximum bet, else ones.
  std::vector<std::int32_t> GetMultipliers() const;
  std::vector<std::vector<std::int32_t>> GetQueuedMultipliers() const;
  // The lines become the saved ones (the line count follows the list), currents all 1.
  void LoadSavedMultipliers(const std::vector<std::vector<std::int32_t>>& saved);
  // One line for a hand without pay lines, one per allowed pay line for a reel hand.
  virtual int LineCount() const;

  const std::vector<std::int32_t>& Multipliers() const { return multipliers_; }
  void SetMultipliers(std::vector<std::int32_t> multipliers) { multipliers_ = std::move(multipliers); }
  const LineQueues& QueuedMultipliers() const { return queued_; }

private:
  void RaiseBoth();

  std::vector<std::int32_t> multipliers_;
  LineQueues queued_;
  bool loaded_ = false;
};
