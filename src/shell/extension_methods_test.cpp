/*
 * Checks the count and the lookup on one parent with hidden and active children mixed.
 */
#include "shell/extension_methods.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtensionMethods, ActiveChildrenAreCountedByTheirOwnFlag) {
  engine::SceneObject parent("menu");
  // A hidden child ahead of each active one makes position and active index differ: "first" is
  // child 1 but active index 0, "second" is child 3 but active index 1.
  parent.AddChild("hidden").SetActive(false);
  engine::SceneObject& first = parent.AddChild("first");
  parent.AddChild("hidden2").SetActive(false);
  engine::SceneObject& second = parent.AddChild("second");
  parent.SetActive(false);  // the parent's own state does not count

  EXPECT_EQ(ExtensionMethods::GetActiveChildCount(parent), 2);
  EXPECT_EQ(ExtensionMethods::GetActiveChild(parent, 0), &first);
  EXPECT_EQ(ExtensionMethods::GetActiveChild(parent, 1), &second);
  EXPECT_EQ(ExtensionMethods::GetActiveChild(parent, 2), nullptr);
  EXPECT_EQ(ExtensionMethods::GetActiveChild(parent, -1), nullptr);
}

}  // namespace
