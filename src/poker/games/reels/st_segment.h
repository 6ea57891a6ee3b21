#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "poker/games/reels/st_symbol_map.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class STReel;

// One cell of the reel template: a strip of three card images, slot 0 on top, slot 1 the
// visible one, slot 2 below. Moved by its reel, which calls OnUpdate once a frame.
class STSegment : public engine::Component {
public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  static constexpr int kSlots = 3;

  // Taken from the child images when created.
  std::vector<engine::Image*> subSegments;
  std::array<std::optional<STSymbol>, kSlots> TargetCardValues;
  std::array<float, kSlots> CardTargetY{};
  std::array<engine::Vector3, kSlots> CardTargetPositions{};
  // For each image, the slot it occupies.
  std::array<int, kSlots> CardPositionMap{0, 1, 2};
  Picture cardBack;

  void Awake() override;

  bool Stopping() const { return stopping_; }
  bool ContinuousSpinning() const { return continuousSpinning_; }
  bool IsSpinning() const { return stopping_ || continuousSpinning_; }

  // The reel the segment sits in, whose segment above it copies while stacked.
  void SetReel(const STReel* reel) { reel_ = reel; }
  void SetVisualiseContinuousSpinStack(bool visualise, int segmentIndex);
  engine::Image* GetCardShowingAt(int slot) const;
  void SetCardAt(int slot, const STSymbol& symbol);
  void SetCardAt(int slot, Picture sprite);
  void SetCard(const STSymbol& symbol) { SetCardAt(1, symbol); }
  // Puts the card above the visible place, where the next stop brings it into view.
  void SetFinalCardImmediately(const STSymbol& symbol) { SetCardAt(0, symbol); }
  void SetCardBack();
  // Spins freely towards target; a segment already spinning or stopping only takes the target.
  void Spin(const std::optional<STSymbol>& target);
  // Lands after count more wraps (0: at the next one).
  void StopSpin(int count);
  void OnUpdate();
  // A random symbol, bounded by the interface manager's sprites.
  static STSymbol GetNextSymbol();

protected:
  virtual void SpinUpdate();
  virtual void StopUpdate();

  // Progress of the stop animation, 1 or more when it is over.
  float StopProgress() const;
  // The last step: every image one slot down, at rest, the stop over.
  void FinishStop();
  // Moves the strip to the eased distance, wrapping an image that falls out below to the top.
  void StopStep(float eased);
  float CardHeight() const { return _cardHeight; }

private:
  void AdvanceSlots();
  void MoveDown(float distance);
  int SlotOf(const engine::Image* image) const;
  // The card the segment above shows entering, or a random one.
  void FeedTopSlot();

  const STReel* reel_ = nullptr;
  bool stopping_ = false;
  bool continuousSpinning_ = false;
  float _cardHeight = 0.0f;
  double _stopAnimationStartTime = 0.0;
  float _previousYIncrements = 0.0f;
  int _spinCompletionsBeforeStop = -1;
  bool _visualiseSpinStack = false;
  int _segmentIndex = 0;
};

// A segment that lands on a face set from outside (the hand's card), with a smoother stop.
class STExtendedSegment : public STSegment {
public:
  Picture finalSymbol;
  bool finalSet = false;

  virtual void SetFinalSymbol(const STSymbol& symbol);

protected:
  void StopUpdate() override;
};
