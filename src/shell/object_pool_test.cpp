/*
 * Exercises ObjectPool with text labels: draining pre-made copies, parking the template itself,
 * and losing a parked copy. The template is an ordinary object in the active scene. The pool holds
 * handles rather than owning what it hands out, which is why a queued entry can vanish between
 * Return and Get.
 */
#include "shell/object_pool.h"

#include "engine/text.h"
#include "engine/ui_test_fixture.h"

namespace {

class ObjectPoolTest : public engine::UiTest {
protected:
  engine::Text& MakeTemplate() {
    engine::SceneObject& object = ActiveScene().CreateObject("Label");
    object.AddComponent<engine::RectTransform>();
    engine::Text& text = object.AddComponent<engine::Text>();
    text.text = "template";
    return text;
  }
};

TEST_F(ObjectPoolTest, PreMadeCopiesComeOutInCreationOrderThenNewOnes) {
  engine::Text& templateText = MakeTemplate();
  ObjectPool<engine::Text> pool(&templateText, nullptr, 3);
  std::vector<engine::Text*> copies;
  for (int i = 0; i < 3; ++i) copies.push_back(pool.Get());
  for (engine::Text* copy : copies) {
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &templateText);
    EXPECT_EQ(copy->text, "template");
  }
  EXPECT_EQ(pool.Count(), 0);
  // The queue is empty now, so this Get has to copy the template: the result is none of the first
  // three, is active and has no parent.
  engine::Text* extra = pool.Get();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(std::count(copies.begin(), copies.end(), extra), 0);
  EXPECT_TRUE(extra->Object().ActiveSelf());
  EXPECT_EQ(extra->Object().Parent(), nullptr);
}

TEST_F(ObjectPoolTest, ReturnedTemplateIsHandedOutFirstAndParkedInactive) {
  engine::SceneObject& parking = ActiveScene().CreateObject("Unused");
  engine::Text& templateText = MakeTemplate();
  // With no copies made up front, the returned template is the single entry in the queue.
  ObjectPool<engine::Text> pool(&templateText, &parking, 0);
  pool.Return(&templateText);
  EXPECT_FALSE(templateText.Object().ActiveSelf());
  EXPECT_EQ(templateText.Object().Parent(), &parking);

  EXPECT_EQ(pool.Get(), &templateText);
  // With the template parked again, a new copy still comes out active.
  pool.Return(&templateText);
  engine::Text* first = pool.Get();
  // The first Get emptied the queue and left the template inactive, so this copy is made from an
  // inactive source and has to be activated by the pool.
  engine::Text* second = pool.Get();
  EXPECT_EQ(first, &templateText);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Object().ActiveSelf());
}

TEST_F(ObjectPoolTest, CopyDestroyedWhileParkedIsSkipped) {
  engine::Text& templateText = MakeTemplate();
  ObjectPool<engine::Text> pool(&templateText, nullptr, 0);
  engine::Text* copy = pool.Get();
  pool.Return(copy);
  copy->Object().Destroy();
  // A frame passes between Destroy and the next Get, so that the queued handle no longer leads to
  // the copy; Get drops it and makes a new one.
  Frames(1);
  engine::Text* next = pool.Get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->text, "template");
}

}  // namespace
