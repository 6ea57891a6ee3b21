/*
 * Covers two button toggles: the one that fades a canvas group in and out together with its input,
 * and the one that flips an object's active flag. Each test calls the toggle directly, without a
 * button.
 */
#include "shell/toggle_canvas_group_visibility.h"

#include "engine/canvas_group.h"
#include "engine/ui_test_fixture.h"
#include "shell/toggle_object_active.h"

namespace {

using VisibilityTogglesTest = engine::UiTest;

TEST_F(VisibilityTogglesTest, AGroupThatIsNotFullyTransparentIsHiddenThenShown) {
  engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Panel");
  auto& group = object.AddComponent<engine::CanvasGroup>();
  // Half transparent is neither end state. The first toggle hides it because 0.5 is not 0, and the
  // second restores full opacity, 1, not the earlier 0.5.
  group.alpha = 0.5f;
  auto& toggle = object.AddComponent<ToggleCanvasGroupVisibility>();  // finds the group itself

  toggle.ToggleVisibility();
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.blocksRaycasts);
  EXPECT_FALSE(group.interactable);

  toggle.ToggleVisibility();
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.blocksRaycasts);
  EXPECT_TRUE(group.interactable);
}

// The lookup finds nothing, so the call returns early and adds no group of its own.
TEST_F(VisibilityTogglesTest, WithoutAGroupNothingHappens) {
  engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Bare");
  object.AddComponent<ToggleCanvasGroupVisibility>().ToggleVisibility();
  EXPECT_EQ(object.GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(VisibilityTogglesTest, ToggleObjectActiveFlipsItsOwnObjectOnly) {
  engine::SceneObject& parent = engine::AddUiChild(MakeCanvas(), "Parent");
  engine::SceneObject& child = engine::AddUiChild(parent, "Child");
  auto& toggle = child.AddComponent<ToggleObjectActive>();
  // Hiding the parent leaves the child's own flag set, so the first toggle must clear it and the
  // second set it again.
  parent.SetActive(false);
  toggle.Toggle();  // works on the own flag even under a hidden parent
  EXPECT_FALSE(child.ActiveSelf());
  toggle.Toggle();
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(parent.ActiveSelf());
}

}  // namespace
