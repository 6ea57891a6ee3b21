/*
 * Checks the state machine with scripted states that write their calls to a shared trace. The
 * fixture builds a manager with states A, B and C and also records what the shared event
 * announces. Comparing the two lists shows both the order of the callbacks and which state
 * subscribers were told about. Individual tests make a state refuse to stop, move on from its own
 * start, or replace the list.
 */
#include "poker/round/state_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

using Trace = std::vector<std::string>;

// The call is written to the trace before the scripted action runs, so a nested transition appears
// after the start that caused it.
class ScriptedState : public State {
public:
  ScriptedState(std::string name, Trace* trace) : name_(std::move(name)), trace_(trace) {}
  void OnStart() override {
    trace_->push_back(name_ + ".start");
    if (onStart) onStart();
  }
  bool OnStop() override {
    trace_->push_back(name_ + ".stop");
    return agrees;
  }
  bool agrees = true;
  std::function<void()> onStart;

private:
  std::string name_;
  Trace* trace_;
};

// The kinds add no behaviour; they give the searches by type distinct classes to find.
class FirstKind : public ScriptedState {
  using ScriptedState::ScriptedState;
};
class SecondKind : public ScriptedState {
  using ScriptedState::ScriptedState;
};
// Derives from FirstKind, so a search for FirstKind may find it.
class FirstKindVariant : public FirstKind {
  using FirstKind::FirstKind;
};
// Not placed in any list here, so a search for it must fail.
class AbsentKind : public State {};

class StateManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    StateManager::ResetInstance();
    engine::SceneObject& root = engine::CreateObject("Screen");
    // Inactive until the list is filled, so the manager's Awake finds the three states and can
    // hide them.
    root.SetActive(false);
    manager = &root.AddComponent<StateManager>();
    a = &root.AddChild("A").AddComponent<FirstKind>("A", &trace);
    b = &root.AddChild("B").AddComponent<SecondKind>("B", &trace);
    c = &root.AddChild("C").AddComponent<ScriptedState>("C", &trace);
    manager->gameStates = {a, b, c};
    root.SetActive(true);
    announcements = StateManager::stateBegins.Subscribe(
        [this](State* state) { announced.push_back(state); });
  }
  // The event and the published manager are static and outlive a test, so both are cleaned up
  // here.
  void TearDown() override {
    announcements.Reset();
    engine::Engine::Reset();
    StateManager::ResetInstance();
    engine::Log::SetConsoleEnabled(true);
  }

  Trace trace;
  // Filled through the event, while the trace is filled by the states themselves.
  std::vector<State*> announced;
  engine::Subscription announcements;
  StateManager* manager = nullptr;
  ScriptedState* a = nullptr;
  ScriptedState* b = nullptr;
  ScriptedState* c = nullptr;
};

TEST_F(StateManagerTest, CreationPublishesTheManagerAndHidesEveryState) {
  EXPECT_EQ(StateManager::_instance(), manager);
  for (State* state : manager->gameStates) EXPECT_FALSE(state->Object().ActiveSelf());
  EXPECT_EQ(manager->ActiveState(), nullptr);
}

TEST_F(StateManagerTest, StatesRunInListOrderAndWrapAfterTheLast) {
  // Four transitions over three states end on A again.
  for (int i = 0; i < 4; ++i) manager->BeginNextState();
  EXPECT_EQ(trace, (Trace{"A.start", "A.stop", "B.start", "B.stop", "C.start", "C.stop",
                          "A.start"}));
  EXPECT_EQ(announced, (std::vector<State*>{a, b, c, a}));
  EXPECT_EQ(manager->ActiveState(), a);
  EXPECT_EQ(manager->StateInfo()->StateIndex(), 0);
  EXPECT_TRUE(a->Object().ActiveSelf());
  EXPECT_FALSE(c->Object().ActiveSelf());
}

TEST_F(StateManagerTest, RefusingStopKeepsTheCurrentState) {
  manager->BeginNextState();
  // Both ways of moving on are tried against the refusal, which is why the trace ends with two
  // stops and no start.
  a->agrees = false;
  announced.clear();

  manager->BeginNextState();
  EXPECT_EQ(manager->BeginState<SecondKind>(), nullptr);

  EXPECT_EQ(manager->ActiveState(), a);
  EXPECT_EQ(manager->StateInfo()->StateIndex(), 0);
  EXPECT_TRUE(a->Object().ActiveSelf());
  EXPECT_FALSE(b->Object().ActiveSelf());
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(trace, (Trace{"A.start", "A.stop", "A.stop"}));
}

TEST_F(StateManagerTest, AStateThatMovesOnFromItsStartIsNeverAnnounced) {
  // B begins C from inside its own OnStart. The inner transition stops and hides B and announces
  // C; the outer one then resumes, finds C current and announces it again.
  b->onStart = [this] { manager->BeginNextState(); };
  manager->BeginNextState();
  announced.clear();

  manager->BeginNextState();

  // Inner and outer transition both announce the state current after OnStart.
  EXPECT_EQ(announced, (std::vector<State*>{c, c}));
  EXPECT_EQ(manager->ActiveState(), c);
  EXPECT_FALSE(b->Object().ActiveSelf());
}

TEST_F(StateManagerTest, BeginStateFindsTheFirstStateThatIsTheType) {
  auto& variant = manager->Object().AddChild("V").AddComponent<FirstKindVariant>("V", &trace);
  // The variant stands ahead of A, so list order decides the match and not the exact type: index 1
  // wins over index 2.
  manager->gameStates = {b, &variant, a};
  manager->BeginNextState();

  EXPECT_EQ(manager->BeginState<FirstKind>(), &variant);
  EXPECT_EQ(manager->StateInfo()->StateIndex(), 1);

  // The current state's own type stops it and starts it again.
  trace.clear();
  EXPECT_EQ(manager->BeginState<FirstKind>(), &variant);
  EXPECT_EQ(trace, (Trace{"V.stop", "V.start"}));
  EXPECT_TRUE(variant.Object().ActiveSelf());
}

TEST_F(StateManagerTest, BeginStateOfAMissingTypeLogsAndLeavesTheRoundAlone) {
  manager->BeginNextState();
  // Cleared so that any stop or start caused by the failed search would show.
  trace.clear();

  EXPECT_EQ(manager->BeginState<AbsentKind>(), nullptr);

  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(manager->ActiveState(), a);
}

TEST_F(StateManagerTest, ResetStateInfoForgetsWithoutStopping) {
  manager->BeginNextState();
  manager->BeginNextState();
  // B was current, so an ordinary transition would stop it and start C. After the reset the round
  // begins again at A with no stop recorded.
  manager->ResetStateInfo();
  EXPECT_EQ(manager->ActiveState(), nullptr);
  trace.clear();

  manager->BeginNextState();
  EXPECT_EQ(trace, (Trace{"A.start"}));
}

TEST_F(StateManagerTest, EveryManagerAnnouncesToTheSameSubscribers) {
  engine::SceneObject& other = engine::CreateObject("Panel");
  other.SetActive(false);
  auto& second = other.AddComponent<StateManager>();
  auto* d = &other.AddChild("D").AddComponent<ScriptedState>("D", &trace);
  second.gameStates = {d};
  other.SetActive(true);
  // With no manager published, the announcement can't depend on the instance pointer.
  StateManager::ResetInstance();

  second.BeginNextState();
  EXPECT_EQ(announced, (std::vector<State*>{d}));
}

}  // namespace
