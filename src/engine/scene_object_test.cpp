/*
 * Exercises object and component lifecycles through the engine's public interface. Small test
 * components append callback names to a trace held by the fixture, Step advances the engine by a
 * frame, and the tests compare whole traces, so a missing, repeated or reordered callback fails.
 * Several tests clear the trace after setup, so the comparison covers only the callbacks that
 * follow.
 */
#include "engine/scene_object.h"

#include "engine/engine_test_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Records every callback as "<object>.<callback>".
class Recorder : public Component {
public:
  // The list is borrowed, so it must outlive the component's last callback, OnDestroy included.
  explicit Recorder(Trace* trace) : trace_(trace) {}
  // The copy writes to the same list as its source, which is how the Instantiate test sees the
  // callbacks of the copy.
  std::unique_ptr<Component> Clone() const override { return CloneAs<Recorder>(); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
  // The name is read at the moment of the callback, so a copy shows up as "Card(Clone).Awake" and
  // not under the template's name.
  void Note(const char* what) { trace_->push_back(Object().Name() + "." + what); }
  Trace* trace_;
};

// Throws from its update; the word "boom" is what the log test looks for.
class Thrower : public Component {
public:
  void Update() override { throw std::runtime_error("boom"); }
};

// Counts its updates and, outside itself, the frames of the routine it runs.
class Ticker : public Component {
public:
  explicit Ticker(int* ticks) : ticks_(ticks) {}
  // The count is passed by pointer because the test still reads it after the component has been
  // deleted.
  void Start() override { StartRoutine(Tick(ticks_), "tick"); }
  void Update() override { ++updates; }
  int updates = 0;

private:
  // Being static, the routine holds only the pointer and does not touch the component's members.
  static Routine Tick(int* ticks) {
    // The loop has no exit of its own; it ends when the routine is stopped, which the component
    // destruction test checks.
    for (;;) {
      ++*ticks;
      co_await NextFrame();
    }
  }
  int* ticks_;
};

// GoogleTest builds a new fixture for each test, so no trace carries over from one to the next.
class SceneObjectTest : public EngineTest {
protected:
  Trace trace;
};

TEST_F(SceneObjectTest, RuntimeComponentAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  SceneObject& object = CreateObject("A");
  object.AddComponent<Recorder>(&trace);
  // Both callbacks have run by the time AddComponent returns, before any frame.
  EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable"}));
  Step();
  Step();
  // Start shows once although two frames ran, and it comes ahead of the first Update.
  EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                          "A.Update", "A.LateUpdate"}));
}

// Adds a Recorder to another object from inside Update.
class Spawner : public Component {
public:
  explicit Spawner(Trace* trace) : trace_(trace) {}
  void Update() override {
    // Without done_ each frame would create one more "Late" object, and the second trace would
    // hold their callbacks too.
    if (!done_) CreateObject("Late").AddComponent<Recorder>(trace_);
    done_ = true;
  }

private:
  Trace* trace_;
  bool done_ = false;
};

TEST_F(SceneObjectTest, ComponentAddedDuringUpdateStartsNextFrameBeforeUpdating) {
  CreateObject("S").AddComponent<Spawner>(&trace);
  Step();
  // The frame that created the component gives it neither Start nor Update.
  EXPECT_EQ(trace, (Trace{"Late.Awake", "Late.OnEnable"}));
  Step();
  EXPECT_EQ(trace, (Trace{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update",
                          "Late.LateUpdate"}));
}

TEST_F(SceneObjectTest, SetActiveAndSetEnabledRunDisableAndEnableOnTheSubtree) {
  SceneObject& parent = CreateObject("P");
  SceneObject& child = parent.AddChild("C");
  child.AddComponent<Recorder>(&trace);
  // The child's recorder is added before the parent's, yet the trace below has P ahead of C: the
  // enable transitions follow the hierarchy and not the order of adding.
  auto& own = parent.AddComponent<Recorder>(&trace);
  Step();
  trace.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own flag stays set, which is why activating the parent alone brings the child
  // back.
  EXPECT_TRUE(child.ActiveSelf());
  Step();  // nothing updates while inactive
  parent.SetActive(true);
  own.SetEnabled(false);
  own.SetEnabled(false);  // no second OnDisable
  // The last P.OnDisable comes from SetEnabled(false). It concerns one component only, so C gets
  // no further callback.
  EXPECT_EQ(trace, (Trace{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.OnDisable"}));
}

TEST_F(SceneObjectTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
  SceneObject& object = CreateObject("A");
  object.SetActive(false);
  object.AddComponent<Recorder>(&trace);
  Step();
  EXPECT_TRUE(trace.empty());
  // Activation releases the Awake held back since AddComponent; Start still waits for the next
  // frame.
  object.SetActive(true);
  Step();
  EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  SceneObject& object = CreateObject("A");
  object.AddChild("Child").AddComponent<Recorder>(&trace);
  object.AddComponent<Recorder>(&trace);
  Weak<SceneObject> handle = object.Handle();
  Step();
  trace.clear();

  object.Destroy();
  // Destroy only marks the object, so the handle and the lookup by name both work until Step
  // finishes the frame.
  EXPECT_TRUE(handle);
  EXPECT_EQ(SceneManager::Instance().ActiveScene().Find("A"), &object);
  Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(SceneManager::Instance().ActiveScene().Find("A"), nullptr);
  // Updates come in the order the recorders were added, child first, while the teardown runs from
  // the parent down. Both objects still get their full last frame.
  EXPECT_EQ(trace, (Trace{"Child.Update", "A.Update", "Child.LateUpdate", "A.LateUpdate",
                          "A.OnDisable", "A.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}));
}

TEST_F(SceneObjectTest, DestroyingAChildAndItsParentInOneFrameIsSafe) {
  SceneObject& parent = CreateObject("P");
  SceneObject& child = parent.AddChild("C");
  child.AddComponent<Recorder>(&trace);
  // The parent owns the child, so deleting the parent takes the child with it. The end of the
  // frame has to cope with both being marked.
  child.Destroy();
  parent.Destroy();
  Step();
  EXPECT_EQ(SceneManager::Instance().ActiveScene().RootCount(), 0);
}

TEST_F(SceneObjectTest, DestroyingAComponentRemovesOnlyItAtTheEndOfTheFrame) {
  SceneObject& object = CreateObject("A");
  Recorder& recorder = object.AddComponent<Recorder>(&trace);
  int ticks = 0;
  int doomedTicks = 0;
  Ticker& ticker = object.AddComponent<Ticker>(&ticks);
  // This ticker sits on a child object, so its removal can be checked apart from the recorder's.
  Ticker& doomedTicker = object.AddChild("Child").AddComponent<Ticker>(&doomedTicks);
  Step();
  trace.clear();

  recorder.Destroy();
  doomedTicker.Destroy();
  Weak<Component> handle = recorder.Handle();
  EXPECT_TRUE(recorder.IsDestroyed());
  EXPECT_EQ(object.GetComponent<Recorder>(), &recorder) << "still reachable until the frame ends";
  Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object.FindChild("Child")->GetComponent<Ticker>(), nullptr);
  // The recorder still updates in the frame in which it was destroyed, and is torn down after
  // LateUpdate.
  EXPECT_EQ(trace, (Trace{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));

  // Baselines taken after the removal, so the next frame must add exactly one to the surviving
  // counts and nothing to the removed one.
  const int updates = ticker.updates;
  const int ticksBefore = ticks;
  const int doomedTicksBefore = doomedTicks;
  Step();
  EXPECT_EQ(ticker.updates, updates + 1) << "the object's other components go on";
  EXPECT_EQ(ticks, ticksBefore + 1);
  EXPECT_EQ(doomedTicks, doomedTicksBefore) << "its routine stopped with it";
  EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(SceneObjectTest, DestroyingADisabledComponentOrItsObjectInTheSameFrameIsSafe) {
  SceneObject& object = CreateObject("A");
  Recorder& recorder = object.AddComponent<Recorder>(&trace);
  recorder.SetEnabled(false);
  trace.clear();
  recorder.Destroy();
  // The repeated call must not queue a second teardown.
  recorder.Destroy();
  Step();
  EXPECT_EQ(trace, (Trace{"A.OnDestroy"})) << "no OnDisable for a disabled component, one OnDestroy";

  SceneObject& other = CreateObject("B");
  // Component and object are both pending here, and the trace must still hold a single OnDisable
  // and OnDestroy.
  other.AddComponent<Recorder>(&trace).Destroy();
  other.Destroy();
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"B.Start", "B.Update", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_EQ(SceneManager::Instance().ActiveScene().Find("B"), nullptr);
}

TEST_F(SceneObjectTest, ExceptionInUpdateIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
  // The capture is set up before the frame runs, so that it is there when the exception is logged.
  LogCapture log;
  CreateObject("Faulty").AddComponent<Thrower>();
  // Created after the thrower, so its callbacks show that the frame carried on past the exception.
  CreateObject("After").AddComponent<Recorder>(&trace);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "Faulty"));
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
  EXPECT_EQ(trace, (Trace{"After.Awake", "After.OnEnable", "After.Start", "After.Update",
                          "After.LateUpdate"}));
}

TEST_F(SceneObjectTest, InstantiateCopiesTheSubtreeAndAwakesTheCopy) {
  SceneObject templateObject("Card");
  templateObject.AddComponent<Recorder>(&trace);
  SceneObject& face = templateObject.AddChild("Face");
  face.AddComponent<Recorder>(&trace);
  // Deactivated before copying, so the copy has to carry the flag over and hold back Awake on its
  // own Face.
  face.SetActive(false);
  EXPECT_TRUE(trace.empty());  // a template outside any scene runs nothing

  SceneObject& parent = CreateObject("Hand");
  SceneObject& copy = Instantiate(templateObject, &parent);
  EXPECT_EQ(copy.Name(), "Card(Clone)");
  EXPECT_EQ(copy.Parent(), &parent);
  ASSERT_NE(copy.FindChild("Face"), nullptr);
  EXPECT_FALSE(copy.FindChild("Face")->ActiveSelf());
  EXPECT_NE(copy.GetComponent<Recorder>(), templateObject.GetComponent<Recorder>());
  // Only the copy's root appears: its Face is inactive, and the template stays silent. The name is
  // already set when Awake runs.
  EXPECT_EQ(trace, (Trace{"Card(Clone).Awake", "Card(Clone).OnEnable"}));
}

TEST_F(SceneObjectTest, HierarchyLookupsAndSiblingOrder) {
  SceneObject& root = CreateObject("UI");
  SceneObject& content = root.AddChild("GRP_Content");
  content.AddChild("B");
  content.AddChild("A", 0);
  // The children are now A, B, Deep: B was appended, A inserted at 0 and Deep appended.
  content.AddChild("Deep").AddChild("Leaf").SetActive(false);
  EXPECT_EQ(content.Child(0).Name(), "A");
  EXPECT_EQ(root.FindChild("GRP_Content/Deep/Leaf")->Path(), "UI/GRP_Content/Deep/Leaf");
  EXPECT_EQ(root.FindChild("GRP_Content/Missing"), nullptr);
  // Leaf is inactive, so this also shows that Find does not skip inactive objects.
  EXPECT_NE(SceneManager::Instance().ActiveScene().Find("Leaf"), nullptr);

  // Turns A, B, Deep into B, Deep, A, which puts A at index 2.
  content.Child(0).SetAsLastSibling();
  EXPECT_EQ(content.Child(2).Name(), "A");
  EXPECT_EQ(content.Child(2).SiblingIndex(), 2);

  SceneObject& moved = *root.FindChild("GRP_Content/B");
  moved.SetParent(&root, 0);
  EXPECT_EQ(root.Child(0).Name(), "B");
  // By now moved is a child of root, so root would become its own ancestor.
  root.SetParent(&moved);  // a cycle is refused
  EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(SceneObjectTest, ApplicationPauseReachesEnabledComponentsOnly) {
  CreateObject("On").AddComponent<Recorder>(&trace);
  CreateObject("Off").AddComponent<Recorder>(&trace).SetEnabled(false);
  trace.clear();
  Engine::Instance().SendApplicationPause(true);
  EXPECT_EQ(trace, (Trace{"On.Pause"}));
}

}  // namespace
}  // namespace engine
