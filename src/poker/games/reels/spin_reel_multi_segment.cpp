/*
 * Builds a reel from separate strips, one per row, each showing its row's card in its own middle
 * slot. A deal turns just the middle strip and a draw turns one strip per target; either way a
 * routine waits for the strips to stop and then plays one stop sound.
 */
#include "poker/games/reels/spin_reel_multi_segment.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "poker/games/reels/spin_segment.h"
#include "poker/round/spin_audio.h"
#include "shell/audio_controller.h"

void SpinReelMultiSegment::Awake() {
  _segments.clear();
  // Only direct children count, and their order fixes the rows, so reordering them in the scene
  // moves cards to other rows.
  for (const auto& child : Object().Children())
    if (auto* strip = child->GetComponent<SpinSegment>()) _segments.push_back(strip);
  _middleIndex = static_cast<int>(_segments.size()) / 2;
}

SpinSegment* SpinReelMultiSegment::Strip(int row) const {
  return row >= 0 && row < static_cast<int>(_segments.size()) ? _segments[static_cast<std::size_t>(row)] : nullptr;
}

bool SpinReelMultiSegment::IsSpinning() const {
  // Stopping() serves as the spinning test: a strip sets its flag when a spin starts and clears it
  // at the last step.
  return std::any_of(_segments.begin(), _segments.end(), [](const SpinSegment* s) { return s->Stopping(); });
}

void SpinReelMultiSegment::DealSpin(CardPtr target, std::vector<CardPtr> filler) {
  ShowMiddleReel();
  if (SpinSegment* middle = Strip(_middleIndex)) middle->DealSpin(std::move(target), std::move(filler));
  // Started after the strip, so that the wait finds it already turning.
  StartRoutine(PlayStopWhenStopped(), "PlayStopWhenStopped");
}

void SpinReelMultiSegment::DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) {
  SetCardBacks(false);
  const int count = static_cast<int>(targets.size());
  for (int i = 0; i < count; ++i) {
    SpinSegment* strip = Strip(i);
    if (!strip) continue;
    // The last k cards first, then the rest in order.
    std::vector<CardPtr> rotated = filler;
    // With three targets and filler A B C D, strip 0 has k = 2 and gets C D A B, strip 1 gets D A
    // B C and strip 2 the list as it is. The remainder keeps k inside a short list, and the empty
    // case avoids dividing by zero.
    const std::size_t k = filler.empty() ? 0 : static_cast<std::size_t>(count - 1 - i) % filler.size();
    std::rotate(rotated.begin(), rotated.end() - static_cast<std::ptrdiff_t>(k), rotated.end());
    strip->DealSpin(targets[static_cast<std::size_t>(i)], std::move(rotated));
  }
  StartRoutine(PlayStopWhenStopped(), "PlayStopWhenStopped");
}

engine::Routine SpinReelMultiSegment::PlayStopWhenStopped() {
  co_await engine::While([this] { return IsSpinning(); });
  if (SpinAudio* audio = AudioController::Get<SpinAudio>()) audio->PlayReelStop();
}

void SpinReelMultiSegment::SetAllCards(CardPtr card) {
  for (SpinSegment* strip : _segments) strip->SetMiddle(card);
}

void SpinReelMultiSegment::SetCard(int row, CardPtr card) {
  if (SpinSegment* strip = Strip(row)) strip->SetMiddle(std::move(card));
}

void SpinReelMultiSegment::SetMiddleReel(CardPtr card) {
  if (SpinSegment* middle = Strip(_middleIndex)) middle->SetMiddle(std::move(card));
}

engine::RectTransform* SpinReelMultiSegment::GetCardTransform(int row) const {
  SpinSegment* strip = Strip(row);
  return strip ? strip->GetPosition(0) : nullptr;
}

void SpinReelMultiSegment::StopInstantly() {
  for (SpinSegment* strip : _segments) strip->StopInstantly();
}

CardPtr SpinReelMultiSegment::ShownCard(int row) const {
  const SpinSegment* strip = Strip(row);
  const SpinSegmentImage* image = strip ? strip->ImageAt(strip->MiddleIndex()) : nullptr;
  return image ? image->ShownCard() : nullptr;
}
