/*
 * Takes one banner through fade-in, fade-out and switch-off, reading its group's alpha and
 * counting the callbacks.
 */
#include "lobby/dropdown.h"

#include <gtest/gtest.h>

#include "engine/canvas_group.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

namespace {

TEST(DropdownTest, FadesInAndOutAndResetsHiddenWhenEnabledOrDisabled) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine::Reset();
  engine::TweenManager::Reset();
  engine::SceneObject& banner = engine::CreateObject("Banner");
  auto& dropdown = banner.AddComponent<Dropdown>();
  auto* group = banner.GetComponent<engine::CanvasGroup>();
  // The banner was created without a canvas group, so this one was added by Dropdown's Awake.
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0);
  int shown = 0, hidden = 0;
  dropdown.Show([&] { ++shown; });
  // Forty steps of 1/60 s make about 0.67 s, more than the 0.5 s fade, so the fade ends and its
  // callback must have run exactly once.
  for (int i = 0; i < 40; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(shown, 1);
  dropdown.Hide([&] { ++hidden; });
  for (int i = 0; i < 40; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(hidden, 1);
  dropdown.Show(nullptr);
  banner.SetActive(false);
  EXPECT_EQ(group->alpha, 0);
  engine::Engine::Reset();
}

}  // namespace
