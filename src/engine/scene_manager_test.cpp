/*
 * Checks loading, unloading and lookup of scenes against the real engine, which is reset around
 * each test because it is a singleton. The fixture registers two builders, Lobby with index 0 and
 * Game with index 1. Lobby holds two components that know each other and write their callbacks to
 * a trace, which makes the order of creation, start and destruction visible. Loads and unloads are
 * requests, so the tests step the engine before looking at the result.
 */
#include "engine/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Its Start reads what its partner set up in Awake; `configured` is set by the builder.
class Partner : public Component {
public:
  // Takes the address of a pointer because the first partner is made before the second exists.
  Partner(Trace* trace, Partner** other) : trace_(trace), other_(other) {}
  int configured = 0;
  bool ready = false;
  void Awake() override {
    ready = true;
    trace_->push_back(Object().Name() + ".Awake configured=" + std::to_string(configured));
  }
  void Start() override {
    // Follows the pointer in Start, when the builder has long filled in both. Reading 1 here
    // proves that the partner's Awake came first.
    trace_->push_back(Object().Name() + ".Start partner ready=" + std::to_string((*other_)->ready));
  }
  void OnDestroy() override { trace_->push_back(Object().Name() + ".OnDestroy"); }

private:
  Trace* trace_;
  Partner** other_;
};

// Leaves the loading scene as soon as it is created, as a kept-alive manager does.
class Keeper : public Component {
public:
  // Removes its root from the scene in the middle of the load, while the other roots are still
  // waiting to be woken.
  void Awake() override { Object().DontDestroyOnLoad(); }
};

class SceneManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Reset();
    Log::SetConsoleEnabled(false);
    scenes().RegisterBuilder("Lobby", [this](Scene& scene) {
      // The partners are crossed: First looks at the member second, and Second at first_. Both are
      // filled in at the end of this builder.
      auto& first = scene.CreateObject("First").AddComponent<Partner>(&trace, &second);
      auto& last = scene.CreateObject("Second").AddComponent<Partner>(&trace, &first_);
      // Set after AddComponent has returned. Awake can report 3 and 4 just because callbacks are
      // held back while the builder runs.
      first.configured = 3;
      last.configured = 4;
      first_ = &first;
      second = &last;
      SceneObject& hidden = scene.CreateObject("Panel").AddChild("Hidden");
      hidden.SetActive(false);
    });
    scenes().RegisterBuilder("Game", [](Scene& scene) { scene.CreateObject("Table"); });
  }
  void TearDown() override {
    // The builders capture the fixture and OnDestroy writes to its trace, so the engine has to let
    // go of its scenes while the fixture is still alive.
    Engine::Reset();
    Log::SetConsoleEnabled(true);
  }
  static SceneManager& scenes() { return SceneManager::Instance(); }
  static void Step() { Engine::Instance().Step(0.1f); }

  Trace trace;
  // These point into the loaded scene and dangle once it is unloaded; each load of Lobby sets them
  // again.
  Partner* first_ = nullptr;
  Partner* second = nullptr;
};

TEST_F(SceneManagerTest, BuilderNamesListTheScenesInRegistrationOrder) {
  scenes().RegisterBuilder("Game", [](Scene&) {});
  EXPECT_EQ(scenes().BuilderNames(), (std::vector<std::string>{"Lobby", "Game"})) << "a second Game replaces the first";
}

TEST_F(SceneManagerTest, LoadCompletesInTheNextFrameAndRunsEveryAwakeBeforeAnyStart) {
  std::vector<std::pair<std::string, int>> loaded;
  Subscription subscription =
      scenes().sceneLoaded.Subscribe([&](const std::string& name, int index) { loaded.emplace_back(name, index); });
  auto operation = scenes().Load("Lobby");
  // Nothing has happened yet: no scene, no callbacks, and the operation is open until the step.
  EXPECT_FALSE(operation->isDone);
  EXPECT_EQ(scenes().GetSceneByName("Lobby"), nullptr);
  EXPECT_TRUE(trace.empty());

  Step();
  EXPECT_TRUE(operation->isDone);
  EXPECT_TRUE(operation->succeeded);
  EXPECT_EQ(loaded, (std::vector<std::pair<std::string, int>>{{"Lobby", 0}}));
  EXPECT_EQ(&scenes().ActiveScene(), scenes().GetSceneByName("Lobby"));
  // The builder's settings are in place by Awake; both Awakes precede both Starts.
  EXPECT_EQ(trace, (Trace{"First.Awake configured=3", "Second.Awake configured=4",
                          "First.Start partner ready=1", "Second.Start partner ready=1"}));
}

Routine LoadAndNote(std::string* note) {
  auto operation = SceneManager::Instance().Load("Game");
  // The operation is not done yet, so the routine suspends here and is resumed by its isDone flag.
  co_await *operation;
  *note = "loaded @" + std::to_string(Time::FrameCount());
}

TEST_F(SceneManagerTest, RoutineCanAwaitALoad) {
  std::string note;
  Engine::Instance().StartRoutine(LoadAndNote(&note));
  // The load is requested at frame 0 and carried out in step 1. The note says 1, so the routine
  // goes on in the frame that finishes the load, not one later.
  Step();
  EXPECT_EQ(note, "loaded @1");
}

TEST_F(SceneManagerTest, AnObjectLeavingTheSceneOnAwakeDoesNotSkipTheNextRoot) {
  scenes().RegisterBuilder("Screen", [this](Scene& scene) {
    // When Pool leaves, Controller slides from position 1 to 0. A loop over the live list would go
    // on to position 1 and miss it.
    scene.CreateObject("Pool").AddComponent<Keeper>();
    // Is its own partner, so Start has a valid pointer to follow.
    first_ = &scene.CreateObject("Controller").AddComponent<Partner>(&trace, &first_);
  });
  scenes().Load("Screen");
  Step();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "Controller.Awake configured=0");
}

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyPersistentObjects) {
  scenes().Load("Lobby");
  Step();
  SceneObject& keeper = scenes().ActiveScene().CreateObject("Dispatcher");
  // Called on the child, yet the root Dispatcher is what must end up in the persistent scene.
  keeper.AddChild("Inside").DontDestroyOnLoad();  // moves its whole root
  Weak<SceneObject> keeperHandle = keeper.Handle();
  // Drops the Awake and Start entries, so just the destructions of the second load are compared.
  trace.clear();

  Step();
  Step();
  // Two steps of 0.1 since the load. The Single load below sets the clock back to 0 in the step
  // that completes it.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.2, 1e-6);
  scenes().Load("Game");
  Step();
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0, 1e-6);
  EXPECT_EQ(scenes().GetSceneByName("Lobby"), nullptr);
  EXPECT_EQ(scenes().SceneCount(), 1);
  EXPECT_EQ(trace, (Trace{"First.OnDestroy", "Second.OnDestroy"}));
  // Checked first, because the next line uses the plain reference, which would dangle had the
  // object been deleted.
  ASSERT_TRUE(keeperHandle);
  EXPECT_EQ(keeper.GetScene(), &Engine::Instance().PersistentScene());
  EXPECT_NE(scenes().ActiveScene().Find("Table"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOne) {
  scenes().Load("Lobby");
  Step();
  scenes().Load("Game", LoadMode::Additive);
  Step();
  EXPECT_EQ(scenes().SceneCount(), 2);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Lobby");
  ASSERT_NE(scenes().GetSceneByName("Game"), nullptr);
  EXPECT_EQ(scenes().GetSceneByName("Game")->BuildIndex(), 1);

  auto unload = scenes().Unload("Lobby");
  // Still 2, as the unload waits for the step just as a load does.
  EXPECT_EQ(scenes().SceneCount(), 2);
  Step();
  EXPECT_TRUE(unload->succeeded);
  // Lobby was the active scene, so the role passes to the one that remains.
  EXPECT_EQ(scenes().ActiveScene().Name(), "Game");

  auto last = scenes().Unload("Game");  // the last scene stays
  Step();
  EXPECT_TRUE(last->isDone);
  EXPECT_FALSE(last->succeeded);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndLeavesTheScenesAlone) {
  LogCapture log;
  scenes().Load("Lobby");
  Step();
  auto operation = scenes().Load("Nowhere");
  Step();
  EXPECT_TRUE(operation->isDone);
  EXPECT_FALSE(operation->succeeded);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
  // The failed request was a Single load, so this also shows that Lobby was not dropped before the
  // name was looked up.
  EXPECT_EQ(scenes().ActiveScene().Name(), "Lobby");
}

TEST_F(SceneManagerTest, RootsAndFindIncludeInactiveObjects) {
  scenes().Load("Lobby");
  Step();
  const Scene& lobby = scenes().ActiveScene();
  std::vector<std::string> names;
  for (SceneObject* root : lobby.GetRootObjects()) names.push_back(root->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Panel"}));
  // Hidden is a child of Panel and inactive, so finding it takes both a descent below the roots
  // and no regard for the active state.
  SceneObject* hidden = lobby.Find("Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
