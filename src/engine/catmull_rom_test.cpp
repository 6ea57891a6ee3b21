/*
 * Checks the sampled curve by its sample count, control points and length, then runs PathMove
 * frame by frame on a real scene object. The first test needs no engine; the second uses the
 * fixture's Step to pass time.
 */
#include "engine/catmull_rom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_test_fixture.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace engine {
namespace {

TEST(CatmullRomTest, PassesThroughEveryControlPointWithTheAskedSamples) {
  const std::vector<Vector3> points{{0, 0, 0}, {50, -40, 0}, {100, 0, 0}};
  const std::vector<Vector3> path = CatmullRomPath(points, 10);
  // The start point plus two segments of ten steps: 1 + 2 * 10.
  ASSERT_EQ(path.size(), 21u);
  EXPECT_EQ(path[0], points[0]);
  EXPECT_EQ(path[10], points[1]);
  EXPECT_EQ(path[20], points[2]);
  // The curve bends smoothly: the sample before the middle point lies between the chord and it.
  EXPECT_LT(path[9].y, 0.0f);
  // The control points are evenly spaced in x, so sample 9 of 10 lies at about 45.
  EXPECT_GT(path[9].x, 40.0f);
  // Straight control points give a straight, evenly long path.
  const std::vector<Vector3> line{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
  const std::vector<Vector3> straight = CatmullRomPath(line, 10);
  for (const Vector3& p : straight) EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  EXPECT_NEAR(PathLength(straight), 20.0f, 1e-4f);
  EXPECT_NEAR(PointAlongPath(straight, 0.25f).x, 5.0f, 1e-4f);
  EXPECT_EQ(PointAlongPath(straight, 2.0f), line.back());
}

class PathMoveTest : public EngineTest {};

TEST_F(PathMoveTest, MovesAlongThePathAndEndsOnItsLastPoint) {
  SceneObject& object = Engine::Instance().Scenes().ActiveScene().CreateObject("Flyer");
  RectTransform& rect = object.AddComponent<RectTransform>();
  const std::vector<Vector3> control{{0, 0, 0}, {50, -40, 0}, {100, 0, 0}};
  Tween tween = PathMove(rect, CatmullRomPath(control, 10), 1.0f);
  bool done = false;
  tween.OnComplete([&done] { done = true; });
  // Thirty steps are about half the second, near the dip at the middle control point, where y is
  // negative.
  for (int i = 0; i < 30; ++i) Step(1.0f / 60.0f);
  EXPECT_FALSE(done);
  EXPECT_LT(rect.Position().y, 0.0f);
  // Seventy steps in all pass the full second with some to spare, so rounding in the summed frame
  // times cannot leave the tween unfinished.
  for (int i = 0; i < 40; ++i) Step(1.0f / 60.0f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(rect.Position().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect.Position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
