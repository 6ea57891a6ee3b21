/*
 * Runs the storage notice against a real settings file in a fresh temporary folder, makes a write
 * fail, and reads the outcome back from the persistent scene by object name.
 */
#include "scenes/storage_notice.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "faulty_disk.h"

namespace {

namespace fs = std::filesystem;

class StorageNoticeTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "storage-notice-XXXXXX").string();
    // mkdtemp rewrites the X's inside the buffer it is given, so folder_ is taken from pattern
    // only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The store leaves the file before its folder is deleted.
    engine::StoredSettings::UseInMemory();
    fs::remove_all(folder_);
    EngineTest::TearDown();
  }

  // An empty result means that no label has been built yet, which is the state before the first
  // notice.
  static std::string NoticeShown() {
    engine::SceneObject* label = engine::Engine::Instance().PersistentScene().Find("StorageNoticeText");
    if (!label) return {};
    return label->GetComponent<engine::Text>()->text;
  }
  static int Strips() {
    int strips = 0;
    for (engine::SceneObject* root : engine::Engine::Instance().PersistentScene().GetRootObjects())
      if (root->Name() == "StorageNotice") ++strips;
    return strips;
  }

  fs::path folder_;
};

// The disk fills in the middle of play: the player is told in the next frame, not at the next
// screen, and a screen started later adds no second strip.
TEST_F(StorageNoticeTest, AWriteThatFailsDuringTheSessionPutsTheNoticeUpAtOnce) {
  engine::StoredSettings::OpenAt(folder_ / "settings.db");
  scenes::ShowStorageNotice();
  Step();
  EXPECT_EQ(NoticeShown(), "");
  {
    // The disk is full only inside this block. The notice is expected after it ends, so the store
    // has to remember the failed write.
    const faulty_disk::Scoped disk(faulty_disk::Fault::Full, folder_);
    engine::StoredSettings::SetInt64("credits", 1050);
  }
  Step();
  EXPECT_EQ(NoticeShown(), "PROGRESS WILL NOT BE SAVED: THE DISK IS FULL");
  scenes::ShowStorageNotice();
  Step();
  EXPECT_EQ(Strips(), 1);
}

}  // namespace
