/*
 * Checks SetCoinGroup on five coins, writing their own active flags as a string of x and dots.
 */
#include "shell/coin_group.h"

#include <string>

#include "engine/ui_test_fixture.h"

namespace {

using CoinGroupTest = engine::UiTest;

TEST_F(CoinGroupTest, CoinsUpToTheIndexShow) {
  engine::SceneObject& root = MakeCanvas();
  auto& group = root.AddComponent<CoinGroup>();
  for (int i = 0; i < 5; ++i) group.coins.push_back(&engine::AddUiChild(root, "coin" + std::to_string(i)));
  const struct {
    int index;
    const char* shown;
  } cases[] = {{2, "xxx.."}, {-1, "....."}, {0, "x...."}, {4, "xxxxx"}, {99, "xxxxx"}, {-50, "....."}};
  // The cases share one row without a reset, so the step from 99 to -50 also checks that shown
  // coins are hidden again.
  for (const auto& c : cases) {
    group.SetCoinGroup(c.index);
    std::string shown;
    for (const engine::SceneObject* coin : group.coins) shown += coin->ActiveSelf() ? 'x' : '.';
    EXPECT_EQ(shown, c.shown) << c.index;
  }
}

}  // namespace
