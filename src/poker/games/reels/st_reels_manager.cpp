/*
 * Runs the spins of the reel template as routines spread over frames. A cycle sets the reels
 * turning, waits out a least spin time and asks them to stop, while a second routine polls the
 * segments and raises spinStop once they are idle. Each reel passes the requests to its segments
 * and drives their motion from its own update. The extended manager replaces the cycles with one
 * shared sequence that takes held cards and final faces from the dealer's hands.
 */
#include "poker/games/reels/st_reels_manager.h"

#include <algorithm>

#include "engine/time.h"
#include "poker/core/card.h"
#include "poker/games/reels/st_interface_manager.h"
#include "poker/games/reels/st_segment.h"
#include "poker/games/reels/st_slot_system_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"

namespace {

std::optional<STSymbol> MapEntry(int reel, int segment) {
  const STSlotSystemManager* system = STSlotSystemManager::GetInstance();
  return system ? system->GetSymbolMap().GetSymbol(reel, segment) : std::nullopt;
}

const STInterfaceManager* Settings() { return STInterfaceManager::GetInstance(); }
bool Delayed() { return Settings() && Settings()->GetDelayedReelSpin(); }
float UpTime() { return Settings() ? Settings()->GetDelayedReelSpinUpTime() : 0.0f; }
float DownTime() { return Settings() ? Settings()->GetDelayedReelSpinDownTime() : 0.0f; }

std::vector<Hands::Hand*> DealerHands() {
  const Dealer* dealer = Dealer::_instance();
  return dealer ? dealer->hands : std::vector<Hands::Hand*>{};
}

const Hands::Hand* FirstHand(const std::vector<Hands::Hand*>& hands) { return hands.empty() ? nullptr : hands.front(); }

bool IsHeld(const Hands::Hand* hand, int card) {
  return hand && card < static_cast<int>(hand->Cards.size()) && hand->Cards[static_cast<std::size_t>(card)] &&
         hand->Cards[static_cast<std::size_t>(card)]->Held;
}

int HeldCount(const Hands::Hand* hand) { return hand ? hand->CountHeld() : 0; }

// The final face of a hand's card on its row of a reel.
void SetFinalFace(STReel& reel, int segment, const Hands::Hand& hand, int card) {
  // Checked before the casts to size_t, which would turn a negative row into a huge index. A
  // skipped segment keeps the final face it had.
  const auto& segments = reel.GetSegments();
  if (segment < 0 || segment >= static_cast<int>(segments.size()) || card >= static_cast<int>(hand.Cards.size())) return;
  auto* extended = dynamic_cast<STExtendedSegment*>(segments[static_cast<std::size_t>(segment)]);
  const Card* face = hand.Cards[static_cast<std::size_t>(card)].get();
  if (extended && face) extended->SetFinalSymbol(STSymbol(face->Eval));
}

}  // namespace

void STReel::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void STReel::Start() {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!segments[i]) continue;
    // The back pointer lets a stacked segment reach the one above it through this reel; the index
    // tells it which one that is.
    segments[i]->SetReel(this);
    segments[i]->SetVisualiseContinuousSpinStack(visualiseReelStack, static_cast<int>(i));
  }
}

void STReel::Update() {
  for (auto it = segments.rbegin(); it != segments.rend(); ++it)
    if (*it) (*it)->OnUpdate();
}

bool STReel::IsSpinning() const {
  return std::any_of(segments.begin(), segments.end(), [](const STSegment* s) { return s && s->IsSpinning(); });
}

void STReel::SpinOne(int segment, bool immediate) {
  STSegment& one = *segments[static_cast<std::size_t>(segment)];
  const std::optional<STSymbol> target = MapEntry(reel, segment);
  if (!immediate)
    one.Spin(target);
  else if (target)
    one.SetFinalCardImmediately(*target);
}

void STReel::SpinReel(bool immediate) {
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (!segments[s]) continue;
    segments[s]->SetVisualiseContinuousSpinStack(true, static_cast<int>(s));
    SpinOne(static_cast<int>(s), immediate);
  }
}

void STReel::SpinSegment(int segment, bool immediate) {
  if (segment < 0 || segment >= static_cast<int>(segments.size()) || !segments[static_cast<std::size_t>(segment)]) return;
  // A segment spun alone must not copy from the one above: that one stands still and would feed
  // the same card at each step.
  segments[static_cast<std::size_t>(segment)]->SetVisualiseContinuousSpinStack(false, segment);
  SpinOne(segment, immediate);
}

void STReel::StopReel() {
  // A count of 0 lets the segment run on to its next card step and begin its stop animation there,
  // so the reel does not halt within this call.
  for (STSegment* segment : segments)
    if (segment) segment->StopSpin(0);
}

void STReel::StopSegment(int segment) {
  if (segment >= 0 && segment < static_cast<int>(segments.size()) && segments[static_cast<std::size_t>(segment)])
    segments[static_cast<std::size_t>(segment)]->StopSpin(0);
}

void STReelsManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

bool STReelsManager::AreReelsSpinning() const {
  return std::any_of(reels.begin(), reels.end(), [](const STReel* r) { return r && r->IsSpinning(); });
}

void STReelsManager::InitializeReels() {
  for (STReel* reel : reels)
    if (reel)
      for (STSegment* segment : reel->GetSegments())
        if (segment) segment->SetCard(STSegment::GetNextSymbol());
}

void STReelsManager::StartSpin(engine::Routine cycle) {
  // The cycle goes first because its first step runs at once: outside turbo, a reel is then
  // already turning when CheckForSpinStop takes its first sample and does not mistake the start
  // for the end.
  StartRoutine(std::move(cycle), "SpinReelsCycle");
  spinStart.Raise();
  StartRoutine(CheckForSpinStop(), "CheckForSpinStop");
}

void STReelsManager::SpinReels() { StartSpin(SpinReelsCycle()); }

void STReelsManager::SpinMiddleRow() { StartSpin(SpinMiddleReel()); }

engine::Routine STReelsManager::CheckForSpinStop() {
  for (;;) {
    // Sampled before the wait, so spinStop comes one frame after the sample that found no segment
    // spinning.
    const bool spinning = AreReelsSpinning();
    co_await engine::NextFrame();
    if (!spinning) break;
  }
  spinStop.Raise();
}

engine::Routine STReelsManager::LeastSpinTime(bool stopEarly) {
  const float spinTime = Settings() ? Settings()->GetReelSpinTime() : 0.0f;
  float timer = 0.0f;
  // The current frame's time is added before waiting, and equality still passes the test. With a
  // least time of 1 s and frames of 0.25 s, the timer reaches 1.25 on the fifth pass, so five
  // frames are waited; a least time of 0 still waits one.
  while (timer <= spinTime && !skipReelsSpinEarly && !stopEarly) {
    timer += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine STReelsManager::SpinReelsCycle() {
  skipReelsSpinEarly = false;
  for (STReel* reel : reels) {
    if (!reel) continue;
    reel->SpinReel(false);
    if (Delayed()) co_await engine::Seconds(UpTime());
  }
  co_await LeastSpinTime(false);
  for (STReel* reel : reels) {
    if (!reel) continue;
    reel->StopReel();
    if (Delayed()) co_await engine::Seconds(DownTime());
  }
}

engine::Routine STReelsManager::SpinMiddleReel() {
  skipReelsSpinEarly = false;
  for (STReel* reel : reels) {
    if (!reel) continue;
    reel->SpinSegment(1, false);
    if (Delayed()) co_await engine::Seconds(UpTime());
  }
  co_await LeastSpinTime(false);
  for (STReel* reel : reels) {
    if (!reel) continue;
    reel->StopSegment(1);
    if (Delayed()) co_await engine::Seconds(DownTime());
  }
}

void STReelsManager::ResetSegments() {
  for (STReel* reel : reels)
    if (reel)
      for (STSegment* segment : reel->GetSegments())
        if (segment) segment->SetCardBack();
}

STSegment* STReelsManager::SegmentFor(int handIndex, int cardIndex) const {
  const int row = STSlotSystemManager::GetRowIndexForHand(handIndex);
  // The card index picks the reel and the hand's row the segment in it. A miss on either gives
  // null, and SetSpecificSymbol and SetCardBack then do nothing.
  if (row < 0 || cardIndex < 0 || cardIndex >= static_cast<int>(reels.size()) || !reels[static_cast<std::size_t>(cardIndex)])
    return nullptr;
  const auto& segments = reels[static_cast<std::size_t>(cardIndex)]->GetSegments();
  return row < static_cast<int>(segments.size()) ? segments[static_cast<std::size_t>(row)] : nullptr;
}

void STReelsManager::SetSpecificSymbol(int handIndex, int cardIndex, const STSymbol& symbol) {
  if (STSegment* segment = SegmentFor(handIndex, cardIndex)) segment->SetCard(symbol);
}

void STReelsManager::SetCardBack(int handIndex, int cardIndex) {
  if (STSegment* segment = SegmentFor(handIndex, cardIndex)) segment->SetCardBack();
}

STExtendedReelManager* STExtendedReelManager::GetInstance() {
  return dynamic_cast<STExtendedReelManager*>(STReelsManager::GetInstance());
}

namespace {

// The reel at a cycle's step; null past the order table or the reels.
STReel* ReelAtStep(const std::vector<STReel*>& reels, int step) {
  // Steps are counted from the number of reels: a sixth reel would be step 5, past the five
  // entries, and is passed over.
  if (step >= static_cast<int>(std::size(STExtendedReelManager::kSpinOrder))) return nullptr;
  const int index = STExtendedReelManager::kSpinOrder[step];
  return index < static_cast<int>(reels.size()) ? reels[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// The two callables are taken by value so that they live in the routine across its waits. The list
// of hands is copied once, but the hands themselves must outlive the cycle, as they are read again
// at the stops.
template <typename Spin, typename Stop>
engine::Routine STExtendedReelManager::SpinInOrder(bool skipHeld, Spin spin, Stop stop) {
  const std::vector<Hands::Hand*> hands = DealerHands();
  const Hands::Hand* first = FirstHand(hands);
  const bool turbo = GameInterface::IsTurbo();
  skipReelsSpinEarly = false;
  const int steps = static_cast<int>(reels.size());
  // Asked again in the stop loop, so held flags must not change during a cycle: a reel started and
  // then held would not be told to stop. The flag is looked up by step, which matches the card
  // position while kSpinOrder runs 0 to 4.
  const auto turningReel = [&](int step) -> STReel* {
    STReel* reel = ReelAtStep(reels, step);
    return reel && !(skipHeld && IsHeld(first, step)) ? reel : nullptr;
  };
  for (int i = 0; i < steps; ++i) {
    STReel* reel = turningReel(i);
    if (!reel) continue;
    spin(*reel, turbo);
    if (!skipReelsSpinEarly && !turbo && Delayed()) co_await engine::Seconds(UpTime());
  }
  co_await LeastSpinTime(turbo);
  const int held = HeldCount(first);
  for (int i = 0; i < steps; ++i) {
    STReel* reel = turningReel(i);
    if (!reel) continue;
    stop(*reel, i, hands);
    // With cards 3 and 4 held, held - 1 is 1: step 0 stops without a pause, and steps 1 and 2 each
    // wait after their stop. With none held, every step waits.
    if (!skipReelsSpinEarly && !turbo && i >= held - 1 && Delayed()) co_await engine::Seconds(DownTime());
  }
}

engine::Routine STExtendedReelManager::SpinReelsCycle() {
  co_await SpinInOrder(
      true, [](STReel& reel, bool turbo) { reel.SpinReel(turbo); },
      [](STReel& reel, int step, const std::vector<Hands::Hand*>& hands) {
        // Faces are read here and not at the start of the spin, so each row gets the card its hand
        // has now. They must be in place before the stop animation takes its first step.
        for (const Hands::Hand* hand : hands) {
          if (!hand) continue;
          SetFinalFace(reel, STSlotSystemManager::GetRowIndexForHand(hand->Index), *hand, kSpinOrder[step]);
        }
        reel.StopReel();
      });
}

// No reel is passed over for a held card, and the faces come from the first hand alone, since just
// row 1 turns.
engine::Routine STExtendedReelManager::SpinMiddleReel() {
  co_await SpinInOrder(
      false, [](STReel& reel, bool turbo) { reel.SpinSegment(1, turbo); },
      [](STReel& reel, int step, const std::vector<Hands::Hand*>& hands) {
        if (const Hands::Hand* first = FirstHand(hands)) SetFinalFace(reel, 1, *first, kSpinOrder[step]);
        reel.StopSegment(1);
      });
}
