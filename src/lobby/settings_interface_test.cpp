/*
 * Tests how the settings pages load and which dialog buttons show, on an engine fixture advanced
 * with Step. PackagePages registers a prefab per listed key and a manifest that can omit one,
 * Interface builds the object with its container, and PageNames reads the result back in child
 * order. Content and prefab registrations are reached through static calls, so TearDown clears
 * them for the next test.
 */
#include "lobby/settings_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/content.h"
#include "engine/engine_test_fixture.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/settings_dialog.h"
#include "shell/kx_asset_manager.h"

namespace {

class SettingsInterfaceTest : public engine::EngineTest {
protected:
  void TearDown() override {
    engine::Content::Reset();
    engine::Prefab::ResetForTests();
    engine::EngineTest::TearDown();
  }
  // Packaged pages for every listed key but the missing one, each a bare object of the key's name.
  static void PackagePages(const std::string& missing) {
    std::string assets;
    for (const std::string_view listed : SettingsContentConfig::SettingsDialogContentAddressable) {
      const std::string key(listed);
      // Registered even for the missing key, so what keeps that page out is its absence from the
      // manifest and not a lack of a prefab.
      engine::Prefab::Register(key, [key](engine::SceneObject& parent) -> engine::SceneObject& {
        return engine::AddUiChild(parent, key);
      });
      if (key == missing) continue;
      // Testing the text and not the loop position keeps the JSON valid when the first key is the
      // one skipped.
      if (!assets.empty()) assets += ",";
      assets += R"({"key": ")" + key + R"(", "type": "prefab"})";
    }
    ASSERT_TRUE(engine::Content::LoadManifestText(R"({"assets": [)" + assets + "]}"));
  }
  static std::vector<std::string> PageNames(const engine::SceneObject& content) {
    std::vector<std::string> names;
    for (const auto& page : content.Children()) names.push_back(page->Name());
    return names;
  }
  SettingsInterface& Interface() {
    engine::SceneObject& dialog = engine::CreateObject("SettingsDialog");
    auto& settings = dialog.AddComponent<SettingsInterface>();
    // Assigned before the test's first Step, so arriving pages find a container.
    settings.content = &engine::AddUiChild(dialog, "Content");
    return settings;
  }
};

TEST_F(SettingsInterfaceTest, EveryPackagedPageJoinsTheContentAndAKeyWithoutContentMakesNone) {
  PackagePages("Option_Like");
  SettingsInterface& settings = Interface();
  for (int i = 0; i < 4; ++i) Step();
  // Built from the list itself, so the comparison checks order as well as presence.
  std::vector<std::string> expected;
  for (const std::string_view key : SettingsContentConfig::SettingsDialogContentAddressable)
    if (key != "Option_Like") expected.emplace_back(key);
  EXPECT_EQ(PageNames(*settings.content), expected);
}

TEST_F(SettingsInterfaceTest, ExtraPagesLoadOneAfterTheOtherAndNoneEndsAtOnce) {
  PackagePages("");
  SettingsInterface& settings = Interface();
  for (int i = 0; i < 4; ++i) Step();
  // Baseline after the listed pages have arrived; what follows measures only the pages from
  // debugOptions.
  const std::size_t listed = settings.content->Children().size();
  const engine::RoutineHandle none = settings.StartRoutine(settings.AddDebugOptions());
  Step();
  EXPECT_FALSE(none.Running());
  EXPECT_EQ(settings.content->Children().size(), listed);
  // PackagePages gives content to listed keys only, so two of those are reused. Each must add a
  // second copy after the baseline, in the order given here.
  settings.debugOptions = {"Option_Quit", "Option_Music"};
  settings.StartRoutine(settings.AddDebugOptions());
  for (int i = 0; i < 6; ++i) Step();
  const std::vector<std::string> names = PageNames(*settings.content);
  ASSERT_EQ(names.size(), listed + 2);
  EXPECT_EQ(names[listed], "Option_Quit");
  EXPECT_EQ(names[listed + 1], "Option_Music");
}

TEST_F(SettingsInterfaceTest, TheDialogHidesSeePaysAndHelpWhileNoGameMenuIsOpen) {
  engine::SceneObject& root = engine::CreateObject("SettingsDialog");
  auto& dialog = root.AddComponent<SettingsDialog>();
  dialog.SeePaysButton = &engine::AddUiChild(root, "SeePays").AddComponent<engine::Button>();
  dialog.helpBtn = &engine::AddUiChild(root, "Help").AddComponent<engine::Button>();
  // Called by hand after both buttons are set, because OnCreated reads the pointers at that
  // moment.
  dialog.OnCreated();
  EXPECT_FALSE(dialog.SeePaysButton->Object().ActiveSelf());
  EXPECT_FALSE(dialog.helpBtn->Object().ActiveSelf());
}

}  // namespace
