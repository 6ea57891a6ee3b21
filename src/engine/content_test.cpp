/*
 * Checks the asset catalogue through its public calls: manifest lookups, loads that finish a frame
 * later, failures, and sharing between loads of one key. The first test reads the packaged
 * manifest, while the others replace it with inline JSON whose paths point into the asset
 * directory or name a prefab builder. Loads advance through Frames, so an outcome is checked after
 * a frame has run.
 */
#include "engine/content.h"

#include <gtest/gtest.h>

#include "engine/audio_clip.h"
#include "engine/prefab.h"
#include "engine/sprite.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class ContentTest : public UiTest {};

TEST_F(ContentTest, ThePackagedManifestListsKeysAndLabels) {
  ASSERT_TRUE(Content::InitializeNow());
  EXPECT_TRUE(Content::Exists("click"));
  EXPECT_TRUE(Content::Exists("sounds"));
  EXPECT_FALSE(Content::Exists("NoSuchKey"));
  const AssetEntry* entry = Content::Locate("click");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->path, "sounds/click.wav");
  EXPECT_EQ(entry->type, "audio");
}

TEST_F(ContentTest, LoadsCompleteInALaterFrame) {
  ASSERT_TRUE(Content::LoadManifestText(R"({"assets": [
      {"key": "click", "type": "audio", "path": "sounds/click.wav", "labels": ["ui"]},
      {"key": "bet", "type": "audio", "path": "sounds/bet.wav", "labels": ["ui"], "length": 2.5},
      {"key": "broken", "type": "audio", "path": "sounds/missing.wav"}]})"));
  LoadHandle handle = Content::LoadAsync("click");
  EXPECT_EQ(handle.Status(), LoadStatus::None);
  int callbacks = 0;
  // Counts just successful completions, so 1 below proves both that it ran once and that it saw
  // the final status.
  handle.OnCompleted([&](const LoadHandle& h) { callbacks += h.Status() == LoadStatus::Succeeded; });
  Frames(1);
  ASSERT_EQ(handle.Status(), LoadStatus::Succeeded);
  EXPECT_EQ(callbacks, 1);
  ASSERT_NE(handle.As<AudioClip>(), nullptr);
  // The manifest gives click no length, so this one comes from the WAV file.
  EXPECT_GT(handle.As<AudioClip>()->length, 0);

  std::vector<std::string> arrived;
  LoadHandle label = Content::LoadLabelAsync("ui", [&](const std::any&, const AssetEntry& e) { arrived.push_back(e.key); });
  Frames(1);
  EXPECT_EQ(label.Status(), LoadStatus::Succeeded);
  EXPECT_EQ(arrived, (std::vector<std::string>{"click", "bet"}));
  // Finished loads still count as open until released.
  EXPECT_EQ(Content::OpenHandles(), 2);
  handle.Release();
  label.Release();
  EXPECT_EQ(Content::OpenHandles(), 0);
  EXPECT_EQ(handle.Status(), LoadStatus::None);
}

TEST_F(ContentTest, MissingKeysLabelsAndFilesFailWithALoggedError) {
  ASSERT_TRUE(Content::LoadManifestText(R"({"assets": [{"key": "broken", "type": "audio", "path": "sounds/missing.wav"}]})"));
  LogCapture capture;
  LoadHandle missing = Content::LoadAsync("nope");
  LoadHandle noLabel = Content::LoadLabelAsync("nolabel");
  // The key exists here but its file does not, so this failure comes from the load itself, not the
  // lookup.
  LoadHandle broken = Content::LoadAsync("broken");
  Frames(1);
  EXPECT_EQ(missing.Status(), LoadStatus::Failed);
  EXPECT_EQ(noLabel.Status(), LoadStatus::Failed);
  EXPECT_EQ(broken.Status(), LoadStatus::Failed);
  EXPECT_FALSE(broken.Result().has_value());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "nope"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "nolabel"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));

  // A rejected manifest also empties the catalogue, so the "broken" entry listed above is gone.
  EXPECT_FALSE(Content::LoadManifestText("{not json"));
  EXPECT_TRUE(Content::Keys().empty());
}

TEST_F(ContentTest, LoadsOfOneKeyShareTheAssetUntilTheLastIsReleased) {
  Prefab::Register("Panel", [](SceneObject& parent) -> SceneObject& { return parent.AddChild("Panel"); });
  ASSERT_TRUE(Content::LoadManifestText(R"({"assets": [
      {"key": "tex", "type": "texture", "path": "textures/coin_particles.png"},
      {"key": "panel", "type": "prefab", "path": "Panel"}, {"key": "ghost", "type": "prefab"}]})"));
  LoadHandle first = Content::LoadAsync("tex");
  LoadHandle second = Content::LoadAsync("tex");
  LoadHandle panel = Content::LoadAsync("panel");
  // With no path, the entry's key serves as the builder name, and this test registers no "ghost".
  LoadHandle ghost = Content::LoadAsync("ghost");
  Frames(1);
  ASSERT_NE(first.As<Texture>(), nullptr);
  EXPECT_EQ(first.As<Texture>(), second.As<Texture>());
  EXPECT_TRUE(first.As<Texture>()->HasPixels());
  ASSERT_NE(panel.As<Prefab>(), nullptr);
  EXPECT_EQ(panel.As<Prefab>()->Root().Name(), "Panel");
  EXPECT_EQ(ghost.Status(), LoadStatus::Failed);  // no builder of that name

  // A raw pointer for comparison, so the test itself does not keep the texture alive.
  const Texture* shared = first.As<Texture>().get();
  first.Release();
  // second still holds a claim, so the count goes 2, 1, 2 and the same texture comes back.
  LoadHandle third = Content::LoadAsync("tex");
  Frames(1);
  EXPECT_EQ(third.As<Texture>().get(), shared);
  second.Release();
  third.Release();
  Prefab::ResetForTests();
}

}  // namespace
}  // namespace engine
