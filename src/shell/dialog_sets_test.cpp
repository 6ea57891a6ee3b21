// The manager's template sets, its blocker and its fault handling, on a small UI dialog layer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/ui_test_fixture.h"
#include "shell/dialog_system.h"

namespace {

// Separate classes, because the manager finds templates and duplicates by exact class. The two
// multi-instance ones show that ids are compared within one class only.
class Alpha : public Dialog {};
class Beta : public Dialog {};
class Multi : public MultiInstanceAllowedDialog {};
class OtherMulti : public MultiInstanceAllowedDialog {};

// Builds a template's object: a UI child with one dialog component of the wanted class.
template <typename T>
engine::SceneObject& Build(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  object.AddComponent<T>();
  return object;
}

// Sets up a manager with a blocker on a canvas layer. Each test picks the template sets through
// LoadAll, then pushes and steps frames.
class DialogSetsTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Templates, loading entries and the set flags are static, so they are cleared before a new
    // manager awakes and again after the test.
    DialogSystem::ResetForTests();
    engine::Prefab::ResetForTests();
    engine::Prefab::Register("Alpha", [](engine::SceneObject& p) -> engine::SceneObject& { return Build<Alpha>(p, "Alpha"); });
    engine::Prefab::Register("Beta", [](engine::SceneObject& p) -> engine::SceneObject& { return Build<Beta>(p, "Beta"); });
    engine::Prefab::Register("Multi", [](engine::SceneObject& p) -> engine::SceneObject& { return Build<Multi>(p, "Multi"); });
    engine::Prefab::Register("OtherMulti",
                             [](engine::SceneObject& p) -> engine::SceneObject& { return Build<OtherMulti>(p, "OtherMulti"); });
    // Two deliberately bad templates: one builds an object without a dialog, the other throws
    // while building.
    engine::Prefab::Register("NoDialog", [](engine::SceneObject& p) -> engine::SceneObject& { return engine::AddUiChild(p, "Plain"); });
    engine::Prefab::Register("Throws", [](engine::SceneObject&) -> engine::SceneObject& { throw std::runtime_error("broken"); });
    // The manifest decides which keys can be loaded; a key not listed here is skipped with a
    // warning.
    ASSERT_TRUE(engine::Content::LoadManifestText(R"({"assets": [
        {"key": "Alpha", "type": "prefab"}, {"key": "Beta", "type": "prefab"}, {"key": "Multi", "type": "prefab"},
        {"key": "OtherMulti", "type": "prefab"}, {"key": "NoDialog", "type": "prefab"},
        {"key": "Throws", "type": "prefab"}]})"));

    engine::SceneObject& layer = MakeCanvas("Dialogs");
    // No dialog parent is set, so the manager uses the layer itself, and dialogs and blocker
    // become siblings there.
    system = &layer.AddComponent<DialogSystem>();
    blocker = &engine::AddUiChild(layer, "Blocker");
    system->raycastBlocker = blocker;
  }
  void TearDown() override {
    DialogSystem::ResetForTests();
    engine::Prefab::ResetForTests();
    UiTest::TearDown();
  }

  // Loads the start-up set to its end before the full set. The start-up keys are listed in both,
  // which also exercises the filter in LoadAllDialogsAsync.
  void LoadAll(std::vector<std::string> appStart, std::vector<std::string> rest = {}) {
    system->appStartDialogAssetRefs = {appStart.begin(), appStart.end()};
    system->dialogAssetRefs = {appStart.begin(), appStart.end()};
    for (const auto& key : rest) system->dialogAssetRefs.emplace_back(key);
    preload = DialogSystem::PreloadDialogs();
    Frames(10);
    all = DialogSystem::LoadAllDialogsAsync();
    Frames(10);
  }

  engine::SceneObject& Layer() { return system->Object(); }
  // A higher sibling index means further on top.
  int IndexOf(const Dialog& dialog) { return dialog.Object().SiblingIndex(); }

  DialogSystem* system = nullptr;
  engine::SceneObject* blocker = nullptr;
  // Kept so that a test can check that both loads ended.
  engine::Task<void> preload;
  engine::Task<void> all;
};

// The start-up set yields Beta and two failures; the full set then yields one failure and Alpha.
// The second mention of Beta is filtered out, so the load event is raised for Beta and Alpha only,
// in that order.
TEST_F(DialogSetsTest, SetsLoadInOrderAndEndEvenWhenTemplatesAreMissingOrBroken) {
  std::vector<std::string> loaded;
  auto subscription = system->OnDialogLoaded.Subscribe([&](Dialog* d) { loaded.push_back(typeid(*d).name()); });
  engine::LogCapture log;
  LoadAll({"Beta", "NotInCatalogue", "Throws"}, {"NoDialog", "Alpha", "Beta"});
  EXPECT_TRUE(preload.IsCompleted());
  EXPECT_TRUE(DialogSystem::appStartDialogsInitialised);
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_TRUE(DialogSystem::dialogsInitialised);
  // Neither a skipped nor a failed reference stops the ones after it.
  EXPECT_EQ(loaded, (std::vector<std::string>{typeid(Beta).name(), typeid(Alpha).name()}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Skipped load of non-addressable asset reference [NotInCatalogue]."));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load Throws"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load NoDialog"));
}

// A push passes two waits: first for a start-up set, then for a template of its own class. Loading
// Beta ends the first wait, and Alpha from the full set ends the second.
TEST_F(DialogSetsTest, PushesWaitForAStartUpSetThenForTheExactClass) {
  DialogSystem::Push<Alpha>();
  Frames(5);
  EXPECT_TRUE(DialogSystem::LoadingDialogs().empty());  // still waiting for a start-up set
  LoadAll({"Beta"}, {"Alpha"});
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  EXPECT_NE(DialogSystem::Find<Alpha>(), nullptr);
}

TEST_F(DialogSetsTest, APushWhoseTemplateNeverLoadsIsDroppedOnceEverySetHasLoaded) {
  class Missing : public Dialog {};
  // Set by hand to open the first gate, so the push gets as far as waiting for its template.
  DialogSystem::appStartDialogsInitialised = true;
  DialogSystem::Push<Missing>();
  Frames(2);
  // The waiting push already holds its entry in the loading list.
  EXPECT_TRUE(DialogSystem::IsLoadingNextDialog());
  engine::LogCapture log;
  // Finishing the full set proves that no template of the class will come, which ends the wait.
  LoadAll({"Alpha"});
  EXPECT_FALSE(DialogSystem::IsLoadingNextDialog());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the push is dropped"));
  // The class is not blocked: a later push is judged again.
  DialogSystem::Push<Alpha>();
  Frames(2);
  EXPECT_NE(DialogSystem::Find<Alpha>(), nullptr);
}

TEST_F(DialogSetsTest, MultiInstanceIdsAreMatchedWithinTheirClass) {
  LoadAll({"Multi", "OtherMulti"});
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 7);
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 8);
  // Id 7 of this class is taken, so this push is dropped; the same id in OtherMulti is accepted
  // next. The active ids are therefore 7, 8, 7.
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 7);
  DialogSystem::Push<OtherMulti>(DialogSystem::OpenMethod::Stack, nullptr, 7);
  Frames(2);
  std::vector<std::int32_t> ids;
  for (Dialog* dialog : DialogSystem::ActiveDialogs()) ids.push_back(static_cast<MultiInstanceAllowedDialog*>(dialog)->ID());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{7, 8, 7}));
  EXPECT_NE(DialogSystem::Find<OtherMulti>(), nullptr);

  // Closing one copy frees its id only.
  DialogSystem::CloseInstance<Multi>();
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 8);
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 7);
  Frames(2);
  ids.clear();
  for (Dialog* dialog : DialogSystem::ActiveDialogs()) ids.push_back(static_cast<MultiInstanceAllowedDialog*>(dialog)->ID());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{8, 7, 7}));
}

// The id of a message is derived from its title and description, so equal texts collide as
// duplicates and a different description does not.
TEST_F(DialogSetsTest, TheSameMessageShowsOnceAndADifferentOneOnTop) {
  engine::Prefab::Register("GenericDialog", [](engine::SceneObject& p) -> engine::SceneObject& {
    return Build<GenericDialog>(p, "GenericDialog");
  });
  engine::Content::LoadManifestText(R"({"assets": [{"key": "GenericDialog", "type": "prefab"}]})");
  LoadAll({"GenericDialog"});
  int closed = 0;
  // The callback runs when this dialog's OnClose is raised, not when it opens.
  DialogSystem::OpenGenericDialog("Hello", "World", DialogSystem::OpenMethod::Stack, [&] { ++closed; });
  Frames(2);
  DialogSystem::OpenGenericDialog("Hello", "World");
  DialogSystem::OpenGenericDialog("Hello", "Again");
  Frames(2);
  const auto dialogs = DialogSystem::ActiveDialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(static_cast<GenericDialog*>(dialogs[0])->description, "World");
  EXPECT_EQ(static_cast<GenericDialog*>(dialogs[1])->description, "Again");
  EXPECT_GT(IndexOf(*dialogs[1]), IndexOf(*dialogs[0]));
  // With no exit animation Close cleans up within the call, so the count can be checked without
  // stepping a frame.
  dialogs[0]->exitTween = Dialog::ExitTween::DisappearImmediately;
  dialogs[0]->Close();
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogSetsTest, TheBlockerSitsUnderTheTopShownDialogAndNeverOnTop) {
  LoadAll({"Alpha", "Beta"});
  Frames(1);
  // Nothing is shown yet, so an active blocker would only cover the screen.
  EXPECT_FALSE(blocker->ActiveSelf());

  DialogSystem::Push<Alpha>();
  Frames(2);
  Dialog* alpha = DialogSystem::Find<Alpha>();
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_EQ(blocker->SiblingIndex(), IndexOf(*alpha) - 1);

  DialogSystem::Push<Beta>();
  Frames(2);
  Dialog* beta = DialogSystem::Find<Beta>();
  EXPECT_EQ(blocker->SiblingIndex(), IndexOf(*beta) - 1);
  // The order is now Alpha, blocker, Beta: Alpha is covered and only Beta takes input.
  EXPECT_GT(blocker->SiblingIndex(), IndexOf(*alpha));

  // Only a queued (hidden) dialog is left: nothing to guard, so the blocker hides rather than
  // covering the screen.
  DialogSystem::CloseInstance<Beta>();
  DialogSystem::Push<Beta>(DialogSystem::OpenMethod::Queue);
  Frames(2);
  Dialog* queued = DialogSystem::Find<Beta>();
  ASSERT_FALSE(queued->Object().ActiveSelf());
  // The hidden Beta is a later sibling than Alpha but is passed over because it is inactive.
  EXPECT_EQ(blocker->SiblingIndex(), IndexOf(*alpha) - 1);
  // This destroys Alpha without advancing the queue, so Beta stays hidden.
  DialogSystem::CloseOthers(*queued);
  Frames(2);
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(queued->Object().ActiveSelf());
}

TEST_F(DialogSetsTest, AQueuedDialogDestroyedByACloseNeverOpens) {
  LoadAll({"Alpha", "Beta"});
  DialogSystem::Push<Alpha>();
  Frames(2);
  DialogSystem::Push<Beta>(DialogSystem::OpenMethod::Queue);
  Frames(2);
  // Alpha is on screen, so Beta is created hidden and waits its turn.
  ASSERT_EQ(DialogSystem::QueuedDialogs().size(), 1u);
  DialogSystem::CloseInstance<Beta>();
  // Closing a queued dialog must take it out of the queue as well as out of the active list.
  EXPECT_TRUE(DialogSystem::QueuedDialogs().empty());
  Frames(1);
  Dialog* alpha = DialogSystem::Find<Alpha>();
  alpha->exitTween = Dialog::ExitTween::DisappearImmediately;
  // Alpha's close advances the queue, which would open Beta here if a stale handle had stayed in
  // it.
  alpha->Close();
  Frames(2);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  EXPECT_FALSE(DialogSystem::IsLoadingNextDialog());
}

TEST_F(DialogSetsTest, CloseOthersKeepsTheCallersClass) {
  LoadAll({"Alpha", "Beta", "Multi"});
  DialogSystem::Push<Alpha>();
  DialogSystem::Push<Beta>();
  DialogSystem::Push<Multi>(DialogSystem::OpenMethod::Stack, nullptr, 3);
  Frames(2);
  // Alpha and the Multi copy are destroyed; Beta survives because its class equals the caller's.
  DialogSystem::CloseOthers(*DialogSystem::Find<Beta>());
  Frames(1);
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  EXPECT_NE(DialogSystem::Find<Beta>(), nullptr);
}

TEST_F(DialogSetsTest, SlideAndScaleAnimationsStartAndEndInPlace) {
  LoadAll({"Alpha", "Beta"});
  bool openedAtFirstFrame = false;
  // Declared outside the init callback, because the subscription must still be held when Open
  // raises OnOpen.
  engine::Subscription opened;
  DialogSystem::Push<Alpha>([&](Alpha& dialog) {
    dialog.entryTween = Dialog::EntryTween::SlideFromBottom;
    auto* rect = dialog.Object().Rect();
    // The start position is set before OnOpen is raised, so the handler already sees the panel
    // below its place.
    opened = dialog.OnOpen.Subscribe([&, rect] { openedAtFirstFrame = rect->AnchoredPosition().y < 0; });
  });
  DialogSystem::Push<Beta>([](Beta& dialog) { dialog.entryTween = Dialog::EntryTween::ScaleUp; });
  Frames(1);
  Dialog* alpha = DialogSystem::Find<Alpha>();
  Dialog* beta = DialogSystem::Find<Beta>();
  ASSERT_TRUE(alpha && beta);
  EXPECT_TRUE(openedAtFirstFrame);
  // One frame into the slide from one full height below.
  EXPECT_LT(alpha->Object().Rect()->AnchoredPosition().y, -400);
  Frames(20);  // past 0.25 s
  EXPECT_FLOAT_EQ(alpha->Object().Rect()->AnchoredPosition().y, 0);
  EXPECT_EQ(beta->Object().Rect()->LocalScale(), engine::Vector3(1, 1, 1));
  // ScaleUp moves the pivot to the middle and offsets the panel by half its height, yet it must
  // end on the same rectangle as the slide.
  EXPECT_EQ(beta->Object().Rect()->WorldRect(), alpha->Object().Rect()->WorldRect());

  alpha->exitTween = Dialog::ExitTween::SlideToTop;
  alpha->Close();
  Frames(3);
  EXPECT_GT(alpha->Object().Rect()->AnchoredPosition().y, 0);
  // A closing dialog stays active until its exit animation has finished.
  EXPECT_NE(DialogSystem::Find<Alpha>(), nullptr);
  Frames(10);  // past 0.15 s
  EXPECT_EQ(DialogSystem::Find<Alpha>(), nullptr);
}

}  // namespace

#ifdef TRESMONTE_DEV_TOOLS
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "shell/dialog_testing.h"

namespace {

// Exists only with the development tools, as does the component under test.
TEST_F(DialogSetsTest, TheDKeyPushesATestDialogOnTop) {
  engine::Prefab::Register("TestDialog", [](engine::SceneObject& p) -> engine::SceneObject& {
    return Build<TestDialog>(p, "TestDialog");
  });
  engine::Content::LoadManifestText(R"({"assets": [{"key": "TestDialog", "type": "prefab"}]})");
  LoadAll({"TestDialog"});
  engine::CreateObject("Tools").AddComponent<DialogTesting>();
  Frames(2);
  // The component alone opens nothing; it takes the key press.
  EXPECT_EQ(DialogSystem::Find<TestDialog>(), nullptr);
  engine::Input::KeyPressed(engine::KeyCode::D);
  Frames(3);
  EXPECT_NE(DialogSystem::Find<TestDialog>(), nullptr);
}

}  // namespace
#endif

namespace {

// A failed copy must give back its entry in the loading list, or later pushes of the class would
// be refused as duplicates.
TEST_F(DialogSetsTest, ACopyThatCannotBeMadeDropsItsPushInsteadOfBlockingTheClass) {
  int builds = 0;
  bool failCopies = true;
  engine::Prefab::Register("Flaky", [&](engine::SceneObject& p) -> engine::SceneObject& {
    // The first build is the loaded template; later ones are the copies.
    if (builds++ > 0 && failCopies) throw std::runtime_error("no copy");
    return Build<Alpha>(p, "Flaky");
  });
  engine::Content::LoadManifestText(R"({"assets": [{"key": "Flaky", "type": "prefab"}]})");
  LoadAll({"Flaky"});
  engine::LogCapture log;
  DialogSystem::Push<Alpha>();
  Frames(2);
  // The log names the template, "Flaky", not the class Alpha that was pushed.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "can not load dialog: Flaky"));
  EXPECT_FALSE(DialogSystem::IsLoadingNextDialog());
  EXPECT_EQ(Layer().FindChild("Flaky"), nullptr);

  failCopies = false;
  // The same push now succeeds, with the template that was already loaded.
  DialogSystem::Push<Alpha>();
  Frames(2);
  EXPECT_NE(DialogSystem::Find<Alpha>(), nullptr);
}

}  // namespace
