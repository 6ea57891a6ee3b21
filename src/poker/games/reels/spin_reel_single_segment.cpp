/*
 * Forwards each reel call to one strip whose slots are the rows, so all rows turn together.
 * Without a strip the calls change no card, and the reel reports that it is not spinning.
 */
#include "poker/games/reels/spin_reel_single_segment.h"

#include "poker/games/reels/spin_segment.h"

void SpinReelSingleSegment::Awake() {
  if (!Segment) Segment = GetComponent<SpinSegment>();
}

bool SpinReelSingleSegment::IsSpinning() const { return Segment && Segment->Stopping(); }

void SpinReelSingleSegment::DealSpin(CardPtr target, std::vector<CardPtr> filler) {
  ShowMiddleReel();
  // Only the strip's middle slot gets the target; the other rows stop on filler, behind the backs
  // closed just before.
  if (Segment) Segment->DealSpin(std::move(target), std::move(filler));
}

void SpinReelSingleSegment::DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) {
  SetCardBacks(false);
  if (Segment) Segment->DrawSpin(targets, std::move(filler));
}

void SpinReelSingleSegment::SetAllCards(CardPtr card) {
  // Goes by ReelSize, not by the strip's slots: a row past the last slot is ignored, and a spare
  // slot above the rows keeps its card.
  for (int row = 0; row < ReelSize; ++row) SetCard(row, card);
}

void SpinReelSingleSegment::SetCard(int row, CardPtr card) {
  if (Segment) Segment->SetCardAt(row, std::move(card));
}

void SpinReelSingleSegment::SetMiddleReel(CardPtr card) {
  if (Segment) Segment->SetMiddle(std::move(card));
}

engine::RectTransform* SpinReelSingleSegment::GetCardTransform(int row) const {
  return Segment ? Segment->GetPosition(row) : nullptr;
}

void SpinReelSingleSegment::StopInstantly() {
  if (Segment) Segment->StopInstantly();
}

CardPtr SpinReelSingleSegment::ShownCard(int row) const {
  const SpinSegmentImage* image = Segment ? Segment->ImageAt(row) : nullptr;
  return image ? image->ShownCard() : nullptr;
}
