/*
 * Drives the dialog manager through whole frames of a real engine and checks which dialogs exist,
 * which are shown and what is logged. A test typically pushes a class, steps the engine so that
 * the push can become a dialog, then inspects the manager's lists. The manager's entry points are
 * static, so the fixture resets the engine and the dialog state around every test. Timing rests on
 * the fixed step of the frame helper, measured against the exit duration of a dialog.
 */
#include "shell/dialog_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/type_name.h"

namespace {

// Empty classes are enough, since templates are matched by exact type. DialogADerived separates
// exact matching from subclass matching, and NeverBuilt gets no template in SetUp, so its pushes
// start out unserved.
class DialogA : public Dialog {};
class DialogB : public Dialog {};
class DialogC : public Dialog {};
class DialogADerived : public DialogA {};
class NeverBuilt : public Dialog {};
namespace scoped {
class DialogD : public Dialog {};
}  // namespace scoped

class DialogSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    DialogSystem::ResetForTests();
    system = &engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<DialogA>();
    DialogSystem::RegisterDefaultTemplate<DialogB>();
    DialogSystem::RegisterDefaultTemplate<DialogC>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    // Templates and flags are static and outlive the engine objects, so without this they would
    // leak into whatever test runs next.
    DialogSystem::ResetForTests();
  }

  // Each step is 0.02 s. 20 frames make 0.4 s, well past the 0.15 s of OutDuration, which is why
  // tests use 20 to let an animated close finish.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02f);
  }

  // Which dialogs exist, and whether each is shown.
  static std::vector<std::string> Shown() {
    // Queued dialogs are in ActiveDialogs too, so the filter is what leaves them out. Labels go by
    // exact type, and whatever is neither DialogA nor DialogB reads as "C", so use this only in
    // tests limited to those three classes.
    std::vector<std::string> shown;
    for (Dialog* dialog : DialogSystem::ActiveDialogs())
      if (dialog->IsOpen() && dialog->Object().ActiveSelf())
        shown.push_back(typeid(*dialog) == typeid(DialogA)   ? "A"
                        : typeid(*dialog) == typeid(DialogB) ? "B"
                                                             : "C");
    return shown;
  }

  DialogSystem* system = nullptr;
};

TEST_F(DialogSystemTest, APushOpensInALaterFrameAndItsInitRunsBeforeOpen) {
  bool openedBeforeInit = false;
  bool initRan = false;
  DialogSystem::Push<DialogA>([&](DialogA& dialog) {
    initRan = true;
    openedBeforeInit = dialog.IsOpen();
  });
  // Push has only recorded the request here; the dialog is made once frames run.
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  Frames(2);
  // Without this check the next one would pass even if the callback never ran, because
  // openedBeforeInit starts as false.
  EXPECT_TRUE(initRan);
  EXPECT_FALSE(openedBeforeInit);
  EXPECT_EQ(Shown(), std::vector<std::string>{"A"});
}

TEST_F(DialogSystemTest, APushByClassNameOpensThatTemplateAndAnUnknownNameIsRefused) {
  DialogSystem::RegisterDefaultTemplate<scoped::DialogD>();
  EXPECT_TRUE(DialogSystem::PushNamed(engine::TypeName(typeid(DialogB))));
  EXPECT_FALSE(DialogSystem::PushNamed("NoSuchDialog"));
  // The class exists, but the lookup goes through loaded templates, and it has none.
  EXPECT_FALSE(DialogSystem::PushNamed(engine::TypeName(typeid(NeverBuilt))));
  // A class in a namespace answers to its own name too.
  EXPECT_TRUE(DialogSystem::PushNamed("DialogD"));
  Frames(2);
  // Two of the four calls were refused and must leave nothing behind. The list is in creation
  // order, so DialogB comes first.
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 2u);
  EXPECT_NE(dynamic_cast<DialogB*>(DialogSystem::ActiveDialogs()[0]), nullptr);
  EXPECT_NE(dynamic_cast<scoped::DialogD*>(DialogSystem::ActiveDialogs()[1]), nullptr);
}

TEST_F(DialogSystemTest, ASecondPushOfAPendingOrShownClassIsDropped) {
  DialogSystem::Push<DialogA>();
  // Dropped against a pending push; the one after the frames is dropped against a dialog already
  // showing.
  DialogSystem::Push<DialogA>();
  Frames(2);
  EXPECT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  DialogSystem::Push<DialogA>();
  Frames(2);
  EXPECT_EQ(DialogSystem::ActiveDialogs().size(), 1u);

  DialogSystem::ActiveDialogs().front()->Close();
  Frames(20);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  EXPECT_FALSE(DialogSystem::IsLoadingNextDialog());
  DialogSystem::Push<DialogA>();
  Frames(2);
  EXPECT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
}

TEST_F(DialogSystemTest, QueuedDialogWaitsUntilNoShownDialogIsLeft) {
  DialogSystem::Push<DialogA>();
  Frames(2);
  DialogSystem::Push<DialogB>(DialogSystem::OpenMethod::Queue);
  Frames(2);
  // Pushed after DialogB yet shown before it, since Stack does not wait for the queue.
  DialogSystem::Push<DialogC>(DialogSystem::OpenMethod::Stack);
  Frames(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "C"}));

  DialogSystem::Find<DialogC>()->Close();
  Frames(20);
  // Closing DialogC is not enough to release DialogB: DialogA is still there.
  EXPECT_EQ(Shown(), std::vector<std::string>{"A"});
  DialogSystem::Find<DialogA>()->Close();
  Frames(20);
  EXPECT_EQ(Shown(), std::vector<std::string>{"B"});
}

TEST_F(DialogSystemTest, CloseRunsTheHooksInOrderThenDestroysTheDialog) {
  struct Hooked : Dialog {
    std::vector<std::string>* trace = nullptr;
    void OnBeforeClose() override { trace->push_back("before"); }
  };
  std::vector<std::string> trace;
  DialogSystem::RegisterDefaultTemplate<Hooked>();
  engine::Subscription closed;
  DialogSystem::Push<Hooked>([&](Hooked& dialog) {
    // The template builds a plain Hooked, so the pointer has to be set here, before Close reaches
    // OnBeforeClose and dereferences it.
    dialog.trace = &trace;
    // Makes Close finish within the call, so the checks below need no frames.
    dialog.exitTween = Dialog::ExitTween::DisappearImmediately;
    closed = dialog.OnClose.Subscribe([&] { trace.push_back("close"); });
  });
  Frames(2);
  Hooked* dialog = DialogSystem::Find<Hooked>();
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject& object = dialog->Object();
  dialog->Close();
  EXPECT_EQ(trace, (std::vector<std::string>{"before", "close"}));
  EXPECT_TRUE(object.IsDestroyed());
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
}

TEST_F(DialogSystemTest, AnimatedCloseCleansUpAfterTheExitDuration) {
  DialogSystem::Push<DialogA>();
  Frames(2);
  bool closed = false;
  Dialog* dialog = DialogSystem::ActiveDialogs().front();
  auto subscription = dialog->OnClose.Subscribe([&] { closed = true; });
  dialog->Close();
  // 3 frames are 0.06 s, short of the 0.15 s exit; the 10 that follow bring it to 0.26 s.
  Frames(3);
  EXPECT_FALSE(closed);
  Frames(10);
  EXPECT_TRUE(closed);
}

TEST_F(DialogSystemTest, APushWithoutATemplateWaitsAndBlocksItsClass) {
  DialogSystem::Push<NeverBuilt>();
  Frames(5);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  // The push stays pending while further templates may still load, and registering one later
  // serves it without a second push.
  EXPECT_TRUE(DialogSystem::IsLoadingNextDialog());

  DialogSystem::RegisterDefaultTemplate<NeverBuilt>();
  Frames(2);
  EXPECT_NE(DialogSystem::Find<NeverBuilt>(), nullptr);
}

TEST_F(DialogSystemTest, ATemplateOfADerivedClassDoesNotServeItsBase) {
  // Clears the DialogA template that SetUp registered, which would otherwise serve the push.
  DialogSystem::ResetForTests();
  system = &engine::CreateObject("Dialogs2").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<DialogADerived>();
  DialogSystem::Push<DialogA>();
  Frames(3);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
}

TEST_F(DialogSystemTest, CloseInstanceFindsSubclassesAndDestroyedDialogsAreForgotten) {
  DialogSystem::RegisterDefaultTemplate<DialogADerived>();
  DialogSystem::Push<DialogADerived>();
  DialogSystem::Push<DialogB>();
  Frames(2);
  // Matches by dynamic_cast, so asking for DialogA removes the DialogADerived, unlike template
  // lookup, which needs the exact class.
  DialogSystem::CloseInstance<DialogA>();
  EXPECT_EQ(DialogSystem::Find<DialogA>(), nullptr);

  // A dialog destroyed from outside no longer blocks a new push of its class.
  DialogSystem::Find<DialogB>()->Object().Destroy();
  Frames(1);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  DialogSystem::Push<DialogB>();
  Frames(2);
  EXPECT_NE(DialogSystem::Find<DialogB>(), nullptr);
}

TEST_F(DialogSystemTest, APushNoTemplateWillServeIsDroppedWithTheClassNamedAsInTheCode) {
  engine::LogCapture log;
  // Stands in for the end of loading: with no more templates to come, a push without one is
  // dropped instead of waiting.
  DialogSystem::dialogsInitialised = true;
  DialogSystem::Push<NeverBuilt>();
  Frames(5);
  DialogSystem::dialogsInitialised = false;
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "No dialog template of (anonymous namespace)::NeverBuilt was loaded; the push is dropped"));
}

TEST_F(DialogSystemTest, PushWithoutAManagerIsLoggedAndLost) {
  engine::LogCapture log;
  // Clears only the static pointer; the component itself stays in the scene, but Push can no
  // longer reach it.
  DialogSystem::ResetInstance();
  DialogSystem::Push<DialogA>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dialog System not found."));
}

}  // namespace
