/*
 * Drives coroutine routines and timed calls by stepping the singleton engine by hand and comparing
 * what they leave behind. The coroutines append labels to a trace shared through a raw pointer, so
 * the order of its entries shows who ran first and when. Several stamp the frame count into their
 * entry, which turns the length of a wait into an exact expected string. Starting a routine
 * already runs it to its first wait at frame 0, so expected traces hold entries made before the
 * first Step.
 */
#include "engine/routine.h"

#include "engine/engine_test_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class RoutineTest : public EngineTest {
protected:
  static void Step(float dt = 0.1f) { Engine::Instance().Step(dt); }
  static void Steps(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) Step(dt);
  }
  // The coroutines hold a raw pointer to this. As a fixture member it outlives the test body, so
  // they may still be suspended when the body ends.
  Trace trace;
};

// Counts frames on trace until stopped.
Routine Ticker(Trace* trace, std::string label) {
  // Has no end of its own: the routine goes away when it is stopped or its owner ends.
  for (;;) {
    // Noted before the wait, so n steps leave n + 1 entries: one from the start and one for each
    // step.
    trace->push_back(label);
    co_await NextFrame();
  }
}

// Adds nothing to Component; it gives the tests an owner to start routines and timed calls on.
class Host : public Component {};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndResumesOncePerFrameInStartOrder) {
  Engine& engine = Engine::Instance();
  engine.StartRoutine(Ticker(&trace, "a"));
  engine.StartRoutine(Ticker(&trace, "b"));
  EXPECT_EQ(trace, (Trace{"a", "b"}));
  Step();
  Step();
  EXPECT_EQ(trace, (Trace{"a", "b", "a", "b", "a", "b"}));
}

// Takes exactly as many frames as asked. With 0 the loop body is skipped and the coroutine ends
// without suspending.
Routine Child(Trace* trace, int frames) {
  trace->push_back("child begins");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  trace->push_back("child ends");
}

Routine Failing() {
  // The wait puts the throw into a later step, so the exception has to reach the parent through a
  // resumed child, not through the first call.
  co_await NextFrame();
  throw std::runtime_error("child failed");
}

Routine Parent(Trace* trace) {
  co_await Child(trace, 0);  // never waits: no frame is lost
  trace->push_back("after instant child @" + std::to_string(Time::FrameCount()));
  co_await Child(trace, 2);
  trace->push_back("after child @" + std::to_string(Time::FrameCount()));
  try {
    co_await Failing();
  } catch (const std::runtime_error& error) {
    trace->push_back(error.what());
  }
}

TEST_F(RoutineTest, NestedRoutinesRunAsChildrenAndPassTheirExceptionsUp) {
  // All of this happens inside StartRoutine at frame 0: the first child finishes, and the second
  // stops at its first wait.
  RoutineHandle handle = Engine::Instance().StartRoutine(Parent(&trace));
  EXPECT_EQ(trace, (Trace{"child begins", "child ends", "after instant child @0", "child begins"}));
  // Step 1 uses up the second child's first wait. Step 2 ends that child, resumes the parent in
  // the same frame and starts Failing. Step 3 throws, the parent catches it and runs to its end,
  // so the handle is no longer running.
  Steps(3);
  EXPECT_EQ(trace, (Trace{"child begins", "child ends", "after instant child @0", "child begins",
                          "child ends", "after child @2", "child failed"}));
  EXPECT_FALSE(handle.Running());
}

Routine WaitThenNote(Trace* trace, double seconds, bool real) {
  if (real) co_await RealSeconds(seconds);
  else co_await Seconds(seconds);
  trace->push_back((real ? "real @" : "scaled @") + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, SecondsFollowsTheTimeScaleAndRealSecondsDoesNot) {
  Time::SetTimeScale(0.5f);
  Engine::Instance().StartRoutine(WaitThenNote(&trace, 1.0, false));
  Engine::Instance().StartRoutine(WaitThenNote(&trace, 1.0, true));
  // Each step adds 0.1 to real time but 0.05 to scaled time, so one second takes 10 steps on the
  // first clock and 20 on the second. RealSeconds therefore counts the unscaled step length, not
  // the wall clock.
  Steps(25, 0.1f);
  EXPECT_EQ(trace, (Trace{"real @10", "scaled @20"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaits) {
  Time::SetTimeScale(0.0f);
  Engine::Instance().StartRoutine(WaitThenNote(&trace, 0.5, false));
  // Frames are still counted while scaled time stands still. The wait of 0.5 begins to run down at
  // frame 20 and needs five steps of 0.1, which gives frame 25.
  Steps(20);
  EXPECT_TRUE(trace.empty());
  Time::SetTimeScale(1.0f);
  Steps(5);
  EXPECT_EQ(trace, (Trace{"scaled @25"}));
}

Routine AtEndOfFrame(Trace* trace) {
  for (int i = 0; i < 2; ++i) {
    co_await EndOfFrame();
    trace->push_back("end of frame");
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheLayoutPassOncePerFrame) {
  Engine& engine = Engine::Instance();
  engine.SetLayoutPass([this] { trace.push_back("layout"); });
  engine.SetPresentPass([this] { trace.push_back("present"); });
  // Started before the first step, so its first wait is met within that step, between the two
  // passes.
  engine.StartRoutine(AtEndOfFrame(&trace));
  Step();
  Step();
  EXPECT_EQ(trace, (Trace{"layout", "end of frame", "present", "layout", "end of frame", "present"}));
}

// Until gets the flag and While its negation, so both let go when the flag is true and one set of
// expectations serves both. The flag is read through a pointer and must outlive the wait.
Routine WaitFor(Trace* trace, bool* flag, bool until) {
  if (until) co_await Until([flag] { return *flag; });
  else co_await While([flag] { return !*flag; });
  trace->push_back("@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, UntilAndWhileGoOnAtOnceWhenAlreadySatisfiedElseInTheFrameThatSatisfiesThem) {
  for (bool until : {true, false}) {
    SCOPED_TRACE(until ? "Until" : "While");
    // The second pass expects frame 0 again, so the engine has to start afresh for each variant.
    Engine::Reset();
    trace.clear();
    bool flag = true;
    Engine::Instance().StartRoutine(WaitFor(&trace, &flag, until));
    EXPECT_EQ(trace, (Trace{"@0"}));

    flag = false;
    Engine::Instance().StartRoutine(WaitFor(&trace, &flag, until));
    // Three steps with the flag down add nothing. It is raised before the fourth, so the note says
    // 4 with no extra frame of delay.
    Steps(3);
    flag = true;
    Step();
    EXPECT_EQ(trace, (Trace{"@0", "@4"}));
  }
}

// Wraps the ticker in a parent, so stopping the outer routine has to silence a nested one that is
// the part actually waiting.
Routine Named(Trace* trace, std::string label) { co_await Ticker(trace, std::move(label)); }

TEST_F(RoutineTest, StopByNameAndByHandleOnlyStopTheirOwn) {
  Host& host = CreateObject("Host").AddComponent<Host>();
  host.StartRoutine(Named(&trace, "paging"), "PagingRoutine");
  RoutineHandle other = host.StartRoutine(Named(&trace, "other"), "Other");
  RoutineHandle third = host.StartRoutine(Named(&trace, "third"));
  host.StopRoutine("PagingRoutine");
  host.StopRoutine(third);
  EXPECT_FALSE(third.Running());
  EXPECT_TRUE(other.Running());
  // Each routine wrote its label once when it started. Clearing those leaves just what the step
  // adds.
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"other"}));
}

Routine StopsItself(Trace* trace, RoutineHandle* self) {
  // The caller assigns the handle after StartRoutine returns. Without this wait, Stop would be
  // called on a handle that is still empty.
  co_await NextFrame();
  self->Stop();
  trace->push_back("runs on to its next wait");
  co_await NextFrame();
  trace->push_back("never");
}

TEST_F(RoutineTest, RoutineThatStopsItselfNeverResumes) {
  RoutineHandle handle;
  handle = Engine::Instance().StartRoutine(StopsItself(&trace, &handle));
  // The first step reaches the code after Stop; the other two would expose a routine that still
  // resumes.
  Steps(3);
  EXPECT_EQ(trace, (Trace{"runs on to its next wait"}));
}

TEST_F(RoutineTest, ComponentRoutinesStopWithTheirOwner) {
  struct Case {
    const char* name;
    void (*end)(SceneObject&, Host&);
    // One tick comes from the start and one from the step before the end, which makes 2. Destroy
    // takes effect later in the next step, after the routine has ticked once more, which makes 3.
    size_t ticks;  // a destroyed object still runs the rest of its frame
  };
  const Case cases[] = {
      {"disabled", [](SceneObject&, Host& host) { host.SetEnabled(false); }, 2},
      {"object deactivated", [](SceneObject& object, Host&) { object.SetActive(false); }, 2},
      {"parent deactivated", [](SceneObject& object, Host&) { object.Parent()->SetActive(false); }, 2},
      {"destroyed", [](SceneObject& object, Host&) { object.Destroy(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    trace.clear();
    // The owner sits under a root so that one case can deactivate its parent instead of the object
    // itself.
    SceneObject& object = CreateObject("Root").AddChild("Owner");
    Host& host = object.AddComponent<Host>();
    RoutineHandle handle = host.StartRoutine(Ticker(&trace, "tick"));
    Step();
    c.end(object, host);
    Steps(3);
    EXPECT_EQ(trace, Trace(c.ticks, "tick"));
    // In the destroyed case the component is already gone, so the handle has to answer without its
    // owner.
    EXPECT_FALSE(handle.Running());
  }
}

TEST_F(RoutineTest, InactiveComponentStartsNothing) {
  LogCapture log;
  Host& host = CreateObject("Host").AddComponent<Host>();
  host.SetEnabled(false);
  // The empty trace shows that the routine is refused before its body runs, not stopped at its
  // first wait.
  EXPECT_FALSE(host.StartRoutine(Ticker(&trace, "tick")).Running());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Host"));
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("bad deal");
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedWithItsOwnerAndOthersGoOn) {
  LogCapture log;
  Host& host = CreateObject("Dealer").AddComponent<Host>();
  host.StartRoutine(Throws(), "Deal");
  Engine::Instance().StartRoutine(Ticker(&trace, "tick"));
  // The failing routine was started first, so it throws before the ticker's turn in step 1. The
  // ticker still gets both steps, plus its entry from the start.
  Steps(2);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "'Deal' of 'Dealer': bad deal"));
  EXPECT_EQ(trace, (Trace{"tick", "tick", "tick"}));
}

TEST_F(RoutineTest, TimedCallsRunOnGameTimeAndCancel) {
  Host& host = CreateObject("Host").AddComponent<Host>();
  int once = 0;
  int repeated = 0;
  // Due at 0.25, which falls between steps, so it runs in the first step that reaches it, at 0.3.
  host.Invoke("Once", 0.25f, [&] { ++once; });
  host.InvokeRepeating("Tick", 0.0f, 0.5f, [&] { ++repeated; });
  EXPECT_EQ(once + repeated, 0);  // never inside the scheduling call
  EXPECT_TRUE(host.IsInvoking("Once"));

  Step(0.1f);  // t=0.1: the repeating call's first run
  EXPECT_EQ(repeated, 1);
  Steps(2, 0.1f);  // t=0.3
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(host.IsInvoking("Once"));
  Steps(7, 0.1f);  // t=1.0: runs at 0.5 and 1.0
  EXPECT_EQ(repeated, 3);

  host.StopAllRoutines();  // routines, not timed calls
  EXPECT_TRUE(host.IsInvoking("Tick"));
  host.CancelInvoke("Tick");
  // One more second would bring two further runs if the call were still scheduled.
  Steps(10, 0.1f);
  EXPECT_EQ(repeated, 3);
}

TEST_F(RoutineTest, RepeatingCallNeedsAPositiveInterval) {
  LogCapture log;
  Host& host = CreateObject("Host").AddComponent<Host>();
  // With an interval of zero the call would be due again at once without end, so nothing is
  // scheduled and the error names the call.
  host.InvokeRepeating("Spin", 0.0f, 0.0f, [] {});
  EXPECT_FALSE(host.IsInvoking("Spin"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Spin"));
}

}  // namespace
}  // namespace engine
