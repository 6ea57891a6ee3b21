/*
 * Checks which folders Paths picks, by changing environment variables and comparing the returned
 * paths and the folders made on disk. The fixture gives each test a scratch folder, clears the
 * variables in kNames and points HOME inside it, so the defaults land there too. Variables, the
 * test root and the working folder belong to the whole process, so what a test changes has to be
 * put back.
 */
#include "engine/paths.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Points every variable the folders depend on into a scratch folder, and restores them after.
class PathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer, and
    // pattern is the real path only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An empty optional records that the variable was unset, which TearDown must tell apart from
      // one set to an empty string.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    // Has to follow the loop, which unsets HOME as well.
    setenv("HOME", (scratch_ / "home").c_str(), 1);
    Paths::ResetForTests();
  }
  void TearDown() override {
    Paths::ResetForTests();
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    fs::remove_all(scratch_);
  }

  static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                           "TRESMONTE_DATA_DIR"};
  fs::path scratch_;
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(PathsTest, DefaultsToTheHomeFoldersAndCreatesThem) {
  EXPECT_EQ(Paths::UserData(), scratch_ / "home" / ".local" / "share" / "tresmonte");
  EXPECT_EQ(Paths::Cache(), scratch_ / "home" / ".cache" / "tresmonte");
  EXPECT_TRUE(fs::is_directory(Paths::UserData()));
  EXPECT_TRUE(fs::is_directory(Paths::Cache()));
}

TEST_F(PathsTest, XdgFoldersAreUsedOnlyWhenAbsolute) {
  setenv("XDG_DATA_HOME", (scratch_ / "xdg-data").c_str(), 1);
  // A relative value is passed over, so the cache falls back to the folder under HOME.
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(Paths::UserData(), scratch_ / "xdg-data" / "tresmonte");
  EXPECT_EQ(Paths::Cache(), scratch_ / "home" / ".cache" / "tresmonte");
}

TEST_F(PathsTest, DataDirVariableOverridesXdgAndTestRootOverridesBoth) {
  setenv("XDG_DATA_HOME", (scratch_ / "xdg-data").c_str(), 1);
  setenv("TRESMONTE_DATA_DIR", (scratch_ / "run1").c_str(), 1);
  EXPECT_EQ(Paths::UserData(), scratch_ / "run1");
  EXPECT_EQ(Paths::Cache(), scratch_ / "run1" / "cache");

  Paths::SetRootForTests(scratch_ / "root");
  EXPECT_EQ(Paths::UserData(), scratch_ / "root" / "data");
  EXPECT_EQ(Paths::Cache(), scratch_ / "root" / "cache");
  EXPECT_TRUE(fs::is_directory(scratch_ / "root" / "data"));

  Paths::ResetForTests();
  EXPECT_EQ(Paths::UserData(), scratch_ / "run1");
}

TEST_F(PathsTest, ARelativeDataDirIsTakenFromTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::create_directories(scratch_ / "work");
  fs::current_path(scratch_ / "work");
  setenv("TRESMONTE_DATA_DIR", "./runs/../mine", 1);
  const fs::path data = Paths::UserData();
  // Goes back before the checks, so the folder TearDown removes is no longer the working one. The
  // path still has to match from here, so it must be absolute, with "./runs/.." folded away.
  fs::current_path(before);
  EXPECT_EQ(data, scratch_ / "work" / "mine");
  EXPECT_TRUE(fs::is_directory(scratch_ / "work" / "mine"));
}

}  // namespace
}  // namespace engine
