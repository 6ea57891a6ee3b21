/*
 * Checks which text a LoadingTip puts in its label for a phone-sized and a tablet-sized screen,
 * and with the start-scene display switched off. Each test sets the screen size first and only
 * then builds the tip through MakeTip, because enabling the component already decides the text.
 * Screen and detector state is reached through static calls, so the fixture resets it around the
 * tests.
 */
#include "shell/loading_tip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "shell/aspect_ratio_detector.h"

namespace {

class LoadingTipTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    AspectRatioDetector::Reset();
    engine::Screen::Reset();
  }
  void TearDown() override {
    engine::Screen::Reset();
    EngineTest::TearDown();
  }
  LoadingTip& MakeTip(bool displayInInitScene) {
    engine::SceneObject& object = engine::CreateObject("Tip");
    // The object stays inactive while the label and the flag are filled in, so that the activation
    // at the end finds them set. "stale" lets a test tell an emptied label from one that was never
    // touched.
    object.SetActive(false);
    auto& tip = object.AddComponent<LoadingTip>();
    tip.tip = &object.AddComponent<engine::Text>();
    tip.tip->SetText("stale");
    tip.displayInInitScene = displayInInitScene;
    object.SetActive(true);
    return tip;
  }
};

TEST_F(LoadingTipTest, APhoneShowsNoTip) {
  engine::Screen::SetSize(1080, 1920);
  EXPECT_TRUE(LoadingTip::IsSixteenByNineAspectRatio());
  EXPECT_EQ(MakeTip(true).tip->text, "");
}

TEST_F(LoadingTipTest, ATabletShowsOneOfTheTipsAndEveryTipCanComeUp) {
  engine::Screen::SetSize(1536, 2048);
  LoadingTip& tip = MakeTip(true);
  std::set<std::string> seen;
  // If the draws were uniform and independent, 60 of them would miss one of four tips about once
  // in ten million runs.
  for (int i = 0; i < 60; ++i) {
    tip.ChangeTip();
    ASSERT_NE(std::find(tip.tips.begin(), tip.tips.end(), tip.tip->text), tip.tips.end());
    seen.insert(tip.tip->text);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LoadingTipTest, OffInTheStartSceneTheTipIsEmptiedWhenEnabled) {
  engine::Screen::SetSize(1536, 2048);
  EXPECT_EQ(MakeTip(false).tip->text, "");
}

}  // namespace
