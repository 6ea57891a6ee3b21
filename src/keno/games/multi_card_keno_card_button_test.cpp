/*
 * Checks that dimming scales the colours without piling up and that lighting restores them, alpha
 * included.
 */
#include "keno/games/multi_card_keno_card_button.h"

#include <gtest/gtest.h>

#include "engine/image.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

using MultiCardKenoCardButtonTest = KenoTest;

TEST_F(MultiCardKenoCardButtonTest, DimsToAnOpaqueSixtyPercentAndLightsBackToItsStartColours) {
  engine::SceneObject& object = engine::CreateObject("CardButton");
  auto& face = object.AddComponent<engine::Image>();
  // Three different channels and an alpha below 1 let the test tell scaling from a fixed grey and
  // see the alpha change.
  face.color = {0.5f, 1.0f, 0.25f, 0.5f};
  auto& badge = object.AddChild("Badge").AddComponent<engine::Image>();
  badge.color = {1.0f, 1.0f, 1.0f, 1.0f};
  auto& button = object.AddComponent<MultiCardKenoCardButton>();
  button.btnImages = {&face, &badge};
  Step();

  button.SetColor(false);
  // 0.5, 1.0 and 0.25 times 0.6 give 0.3, 0.6 and 0.15, while the alpha goes from 0.5 to 1.
  EXPECT_EQ(face.color, (engine::Color{0.3f, 0.6f, 0.15f, 1.0f}));
  EXPECT_EQ(badge.color, (engine::Color{0.6f, 0.6f, 0.6f, 1.0f}));
  button.SetInactive();
  EXPECT_EQ(face.color, (engine::Color{0.3f, 0.6f, 0.15f, 1.0f})) << "dimming twice is dimming once";
  button.SetColor(true);
  EXPECT_EQ(face.color, (engine::Color{0.5f, 1.0f, 0.25f, 0.5f}));
  EXPECT_EQ(badge.color, engine::Color::White());
}

}  // namespace
