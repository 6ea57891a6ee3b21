
#ifdef TRESMONTE_DEV_TOOLS
#include "engine/input.h"
#include "shell/dialog_testing.h"

namespace {

TEST_F(DialogSetsTest, TheDKeyPushesATestDialogOnTop) {
  engine::Prefab::Register("TestDialog", [](engine::SceneObject& p) -> engine::SceneObject& {
    return Build<TestDialog>(p, "TestDialog");
  });
  engine::Content::LoadManifestText(R"({"assets": [{"key": "TestDialog", "type": "prefab"}]})");
  LoadAll({"TestDialog"});
  engine::CreateObject("Tools").AddComponent<DialogTesting>();
  Frames(2);
  EXPECT_EQ(DialogSystem::Find<TestDialog>(), nullptr);
  engine::Input::KeyPressed(engine::KeyCode::D);
  Frames(3);
  EXPECT_NE(DialogSystem::Find<TestDialog>(), nullptr);
}

}  // namespace
#endif
