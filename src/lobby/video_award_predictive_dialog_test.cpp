/*
 * Checks the text that Init() writes and that it copes without a label.
 */
#include "lobby/video_award_predictive_dialog.h"

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

using VideoAwardPredictiveDialogTest = engine::EngineTest;

TEST_F(VideoAwardPredictiveDialogTest, InitShowsTheCoinsAndToleratesAMissingLabel) {
  auto& dialog = engine::CreateObject("Dialog").AddComponent<VideoAwardPredictiveDialog>();
  // Runs with coinsLabel still null and only has to return. The second call writes the number
  // without a thousands separator.
  dialog.Init(1500);
  dialog.coinsLabel = &engine::CreateObject("Coins").AddComponent<engine::Text>();
  dialog.Init(1500);
  EXPECT_EQ(dialog.coinsLabel->text, "1500 Coins");
}

}  // namespace
