/*
 * Runs the share button against a made-up screen and a temporary root folder, then decodes the
 * written file to see which frame it holds.
 */
#include "lobby/support_buttons.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/image_codec.h"
#include "engine/paths.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen_capture.h"
#include "engine/sprite.h"

namespace {

namespace fs = std::filesystem;

class ShareScreenButtonTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test runs going on side by side out of each other's folder, and the
    // removal below clears anything left under the same name.
    root = fs::temp_directory_path() / ("share_screen_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetRootForTests(root);
  }
  void TearDown() override {
    // The installed lambda refers to locals of the test body, which are gone by now, so it is
    // dropped first.
    engine::ScreenCapture::Install(nullptr);
    engine::Paths::ResetForTests();
    fs::remove_all(root);
    EngineTest::TearDown();
  }
  static std::shared_ptr<engine::Texture> Screen(int width, int height, std::uint8_t red) {
    auto screen = std::make_shared<engine::Texture>();
    screen->width = width;
    screen->height = height;
    // Four bytes a pixel with red first, so pixels[0] is the red value of the first pixel.
    for (int i = 0; i < width * height; ++i) screen->pixels.insert(screen->pixels.end(), {red, 20, 30, 255});
    return screen;
  }
  fs::path Picture() const { return root / "cache" / ShareScreenButton::FileName; }
  std::shared_ptr<engine::Texture> ReadBack() const {
    std::ifstream in(Picture(), std::ios::binary);
    // The extra parentheses stop this from being read as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::ImageCodec::Decode(bytes);
  }
  fs::path root;
};

TEST_F(ShareScreenButtonTest, TheScreenIsWrittenAtTheEndOfTheFrameOverTheLastPicture) {
  auto& button = engine::CreateObject("Share").AddComponent<ShareScreenButton>();
  int reads = 0;
  // Captured by reference, so changing it to 7 later alters the next picture without a new
  // Install.
  std::uint8_t red = 200;
  engine::ScreenCapture::Install([&] {
    ++reads;
    return Screen(3, 2, red);
  });
  button.OnShareScreen();
  EXPECT_EQ(reads, 0) << "not before the frame has been laid out";
  Step();
  ASSERT_EQ(reads, 1);
  auto picture = ReadBack();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels[0], 200);

  red = 7;
  button.OnShareScreen();
  Step();
  picture = ReadBack();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels[0], 7) << "the earlier picture is replaced";
}

// No capture source is installed here, so the routine ends before it reaches the file.
TEST_F(ShareScreenButtonTest, WithoutAScreenNothingIsWritten) {
  engine::CreateObject("Share").AddComponent<ShareScreenButton>().OnShareScreen();
  Step();
  EXPECT_FALSE(fs::exists(Picture()));
}

}  // namespace
