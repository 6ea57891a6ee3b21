#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/games/reels/st_symbol_map.h"

class STSegment;

// One column of the reel template: its segments, top first. Updates them once a frame.
class STReel : public engine::Component {
public:
  // Stacked segments show one continuous strip while spinning.
  bool visualiseReelStack = true;
  // Its column in the symbol map.
  int reel = 0;
  // Scene data, not owned.
  std::vector<STSegment*> segments;

  // The last reel created.
  static STReel* GetInstance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  void Start() override;
  // Bottom segment first, so a segment copies the card entering the one above before it moves.
  void Update() override;

  bool IsSpinning() const;
  // Every segment spins (or, immediate, is placed) towards its map entry.
  void SpinReel(bool immediate);
  // One segment spins alone, on random cards.
  void SpinSegment(int segment, bool immediate);
  void StopReel();
  void StopSegment(int segment);
  const std::vector<STSegment*>& GetSegments() const { return segments; }

private:
  void SpinOne(int segment, bool immediate);
  static inline STReel* instance_ = nullptr;
};

// Holds the reels and runs the spin cycles: start them one after another, let them spin a least
// time, stop them one after another; spinStart when a spin begins, spinStop once every segment
// is idle again. Published at creation; one spin at a time.
class STReelsManager : public engine::Component {
public:
  static inline engine::Event<> spinStart;
  static inline engine::Event<> spinStop;

  // Index = card position. Scene data, not owned.
  std::vector<STReel*> reels;
  bool skipReelsSpinEarly = false;

  static STReelsManager* GetInstance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  bool AreReelsSpinning() const;
  // Every segment shows a random symbol in its visible place.
  virtual void InitializeReels();
  // Runs the cycle of all reels (its first step at once), raises spinStart, watches for the end.
  void SpinReels();
  // The same with the middle row only.
  void SpinMiddleRow();
  void ResetSegments();
  // Ends the least spin time at once; the extended cycles also drop their remaining pauses.
  void SkipReelsSpinEarly() { skipReelsSpinEarly = true; }
  void SetSpecificSymbol(int handIndex, int cardIndex, const STSymbol& symbol);
  void SetCardBack(int handIndex, int cardIndex);
  const std::vector<STReel*>& GetReels() const { return reels; }

protected:
  virtual engine::Routine SpinReelsCycle();
  virtual engine::Routine SpinMiddleReel();
  // Waits frame by frame, while skipReelsSpinEarly and stopEarly() are false, until timer
  // passes the least spin time.
  engine::Routine LeastSpinTime(bool stopEarly);
  // The segment of a card position at a hand's row; null when there is none.
  STSegment* SegmentFor(int handIndex, int cardIndex) const;

private:
  void StartSpin(engine::Routine cycle);
  engine::Routine CheckForSpinStop();
  static inline STReelsManager* instance_ = nullptr;
};

// The cycles tied to the poker round: the reels of the first hand's held cards stay still, and
// each row lands on its own hand's card. Turbo places the reels at once.
class STExtendedReelManager : public STReelsManager {
public:
  // The reel at each step of a cycle.
  static constexpr int kSpinOrder[] = {0, 1, 2, 3, 4};

  // Null when the published reels manager is not an extended one.
  static STExtendedReelManager* GetInstance();

protected:
  engine::Routine SpinReelsCycle() override;
  engine::Routine SpinMiddleReel() override;

private:
  // Starts the reels in the spin order (past those the first hand holds where skipHeld), waits
  // the least spin time, then stops them in that order: spin(reel, turbo), stop(reel, step, hands).
  template <typename Spin, typename Stop>
  engine::Routine SpinInOrder(bool skipHeld, Spin spin, Stop stop);
};
