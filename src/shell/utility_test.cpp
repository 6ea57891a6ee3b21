/*
 * Checks how the build number is read from manifests of different quality and how the store link
 * is built and opened. The fixture gives each test its own folder and restores the shared static
 * state on both sides, so the tests do not depend on their order.
 */
#include "shell/utility.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/url_opener.h"

namespace {

class UtilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    Utility::ResetForTests();
    platform::UrlOpener::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    // The seed and the test's name go into the folder name, which keeps the tests of a run from
    // sharing a manifest.
    folder = std::filesystem::temp_directory_path() /
             ("utility_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // Removes the folder together with the manifest a test wrote.
    std::filesystem::remove_all(folder);
    Utility::ResetForTests();
    platform::UrlOpener::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  std::filesystem::path Manifest(const std::string& text) {
    const auto path = folder / "build_manifest.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned.
    std::ofstream(path) << text;
    return path;
  }
  std::filesystem::path folder;
};

TEST_F(UtilityTest, TheBuildNumberComesFromTheManifestOrStaysAtItsDefault) {
  struct Case {
    const char* what;
    std::optional<std::string> manifest;
    const char* buildNumber;
  };
  const Case cases[] = {
      {"missing manifest", std::nullopt, "42"},
      {"text number", R"({"buildNumber":"1187"})", "1187"},
      {"numeric number", R"({"buildNumber":905})", "905"},
      {"no such key", R"({"commit":"abc"})", "42"},
      {"not JSON", "build 7", "42"},
      {"not an object", "[1]", "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this reset, the number read by an earlier case, such as "1187", would survive into
    // the cases that expect the default.
    Utility::ResetForTests();
    // A case without text points to a file that is never written.
    const auto path = c.manifest ? Manifest(*c.manifest) : folder / "absent.json";
    Utility::ProcessBuildManifest(path);
    EXPECT_EQ(Utility::buildNumber, c.buildNumber);
  }
}

TEST_F(UtilityTest, TheRatePageIsTheStorePageOfThisPackageOverHttps) {
  // The recording opener stores the address, so the test can inspect it without launching
  // anything.
  auto opener = std::make_shared<platform::RecordingUrlOpener>();
  platform::UrlOpener::Install(opener);
  Utility::OpenRatePage();
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0], "https://play.google.com/store/apps/details?id=com.orrindale.tresmonte");

  // A package name cannot add parameters or break out of the address.
  EXPECT_EQ(Utility::MakeAndroidStoreRatingsLinkWith("a.b&x=1 c#d"),
            "https://play.google.com/store/apps/details?id=a.b%26x%3D1%20c%23d");
}

}  // namespace
