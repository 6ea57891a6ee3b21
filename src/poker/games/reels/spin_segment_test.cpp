#include "poker/games/reels/spin_segment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_test_fixture.h"
#include "poker/games/reels/spin_config.h"

namespace {

using engine::SceneObject;

// One strip of four 100-high images, slot j at y = 100 j, turning at 12 card heights a second.
class SpinSegmentTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    config_ = &canvas.AddComponent<SpinConfig>();
    config_->NumSpins = 3;
    config_->ReelSpinSpeed = 1200.0f;
    SceneObject& strip = engine::AddUiChild(canvas, "Strip");
    for (int j = 0; j < 4; ++j) {
      SceneObject& image = engine::AddUiChild(strip, "Card" + std::to_string(j));
      engine::UiRect(image).SetSizeDelta({70.0f, 100.0f});
      engine::UiRect(image).SetLocalPosition({0.0f, 100.0f * static_cast<float>(j), 0.0f});
      image.AddComponent<SpinSegmentImage>();
    }
    segment_ = &strip.AddComponent<SpinSegment>();
    segment_->Config = config_;
    segment_->SetEasing(SpinSegment::EasingType::Classic);
  }

  static std::vector<CardPtr> Cards(int from, int count) {
    std::vector<CardPtr> cards;
    for (int i = 0; i < count; ++i) cards.push_back(std::make_shared<Card>(from + i));
    return cards;
  }
  // Frames until the strip stops; -1 when it is still turning after the limit.
  int FramesToStop(float dt, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1, dt);
      if (!segment_->Stopping()) return frame;
    }
    return -1;
  }
  void ExpectOnSlots(const std::vector<CardPtr>& targets) {
    for (std::size_t k = 0; k < targets.size(); ++k) {
      EXPECT_EQ(segment_->ImageAt(static_cast<int>(k))->ShownCard(), targets[k]) << "slot " << k;
      EXPECT_FLOAT_EQ(segment_->GetPosition(static_cast<int>(k))->LocalPosition().y, 100.0f * static_cast<float>(k));
    }
  }

  SpinConfig* config_ = nullptr;
  SpinSegment* segment_ = nullptr;
};

TEST_F(SpinSegmentTest, TheClassicCurveHoldsTheFullDistanceOnceItsTimeIsUp) {
  EXPECT_FLOAT_EQ(SpinSegment::ClassicCurve(0.0f, 0.0f, 1000.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(SpinSegment::ClassicCurve(1.0f, 0.0f, 1000.0f, 1.0f), 1000.0f);
  EXPECT_FLOAT_EQ(SpinSegment::ClassicCurve(2.5f, 0.0f, 1000.0f, 1.0f), 1000.0f);
  EXPECT_FLOAT_EQ(SpinSegment::LerpCurve(0.5f, 0.0f, 1000.0f, 1.0f), 500.0f);
  EXPECT_FLOAT_EQ(SpinSegment::LerpCurve(3.0f, 0.0f, 1000.0f, 1.0f), 1000.0f);
}

// Smooth frames and frames longer than the whole spin both stop every target on its slot.
TEST_F(SpinSegmentTest, ADrawSpinStopsEachTargetOnItsSlotAtAnyFrameLength) {
  for (const float dt : {1.0f / 60.0f, 0.25f, 2.0f}) {
    SCOPED_TRACE(dt);
    const std::vector<CardPtr> targets = Cards(0, 3);
    segment_->DrawSpin(targets, Cards(20, 10));
    ASSERT_TRUE(segment_->Stopping());
    const int frames = FramesToStop(dt);
    ASSERT_GT(frames, 0);
    ExpectOnSlots(targets);
  }
}

TEST_F(SpinSegmentTest, ADealSpinLandsOnTheMiddleSlotWithinItsDuration) {
  const CardPtr target = std::make_shared<Card>(7);
  segment_->DealSpin(target, Cards(20, 10));
  // Nine steps over ten card heights at twelve a second: done by 0.84 s.
  const int frames = FramesToStop(1.0f / 60.0f);
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, 52);
  EXPECT_EQ(segment_->ImageAt(segment_->MiddleIndex())->ShownCard(), target);
  EXPECT_EQ(segment_->MiddleIndex(), 1);

  // Quarter-second frames pass more than a card each: one step a frame, and no frame lost to a
  // strip turning back once the curve's time is up.
  segment_->DealSpin(target, Cards(20, 10));
  EXPECT_LE(FramesToStop(0.25f), 10);
  EXPECT_EQ(segment_->ImageAt(segment_->MiddleIndex())->ShownCard(), target);
}

TEST_F(SpinSegmentTest, StoppingInTheFrameASpinStartsLeavesTheTargetsOnTheirSlots) {
  const std::vector<CardPtr> targets = Cards(30, 3);
  segment_->DrawSpin(targets, Cards(20, 10));
  segment_->StopInstantly();
  EXPECT_FALSE(segment_->Stopping());
  ExpectOnSlots(targets);
  // A second spin starts from there.
  segment_->DealSpin(targets[0], Cards(20, 10));
  EXPECT_TRUE(segment_->Stopping());
}

}  // namespace
