/*
 * Checks version parsing, ordering and the combined verdict with tables of cases run against
 * remote values set in the test. RemoteConfigManager is reached through static calls, so the
 * fixture resets it around each test to keep values from leaking into the next.
 */
#include "services/telemetry/version_check.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

// Console logging is off during a test because the refused two-part versions log an exception on
// purpose. TearDown switches it back on for whatever runs next in the same process.
class VersionCheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    RemoteConfigManager::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    RemoteConfigManager::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
};

TEST_F(VersionCheckTest, VersionsCompareByNumberPartByPart) {
  struct Case {
    const char* version;
    const char* other;
    bool less;
  };
  const Case cases[] = {
      {"2.9.5", "2.10.0", true},  {"2.10.0", "2.9.5", false}, {"2.9.5", "2.9.5", false},
      {"1.99.99", "2.0.0", true}, {"2.0.1", "2.0.0", false},  {"3.0.0", "3.0.0.7", false},
      {"3.0.0", "3.x.1", true},   {" 3 . 1 . 2 ", "3.1.3", true}, {"-1.0.0", "0.0.0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " < " + c.other);
    EXPECT_EQ(VersionCheck::Version(c.version).IsVersionLessThan(VersionCheck::Version(c.other)), c.less);
  }
  const VersionCheck::Version lenient("3.x.1");
  EXPECT_EQ(lenient.major, 3);
  EXPECT_EQ(lenient.minor, 0);
  EXPECT_EQ(lenient.hotfix, 1);
  EXPECT_THROW(VersionCheck::Version("2.9"), std::invalid_argument);
}

TEST_F(VersionCheckTest, TheAppMustReachTheMinimumAndNotBeListedAsCritical) {
  struct Case {
    const char* what;
    const char* app;
    std::map<std::string, std::string> remote;
    bool valid;
  };
  const std::string critical = R"({"criticalVersions":["2.9.5","3.1.0"]})";
  const std::vector<Case> cases{
      {"above the minimum by number, not text", "2.10.0", {{"minimum_version", "2.9.5"}}, true},
      {"below the minimum", "2.9.5", {{"minimum_version", "2.10.0"}}, false},
      {"equal to the minimum", "2.9.5", {{"minimum_version", "2.9.5"}}, true},
      {"a fourth part of the minimum is ignored", "3.0.0", {{"minimum_version", "3.0.0.7"}}, true},
      {"a minimum part that is no number is 0", "3.0.1", {{"minimum_version", "3.x.1"}}, true},
      {"listed as critical", "2.9.5", {{"minimum_version", "2.0.0"}, {"critical_versions", critical}}, false},
      {"critical means the exact text", "2.9.50", {{"critical_versions", critical}}, true},
      {"no minimum and no list", "2.9.5", {}, true},
      {"an empty list", "2.9.5", {{"critical_versions", R"({"criticalVersions":[]})"}}, true},
      {"a malformed list", "2.9.5", {{"critical_versions", "[1,2"}}, true},
      {"a minimum of two parts", "2.9.5", {{"minimum_version", "2.9"}}, false},
      {"an app version of two parts", "2.9", {{"minimum_version", "2.9.5"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row depends on this call replacing the earlier values: the row without settings follows
    // rows that list 2.9.5 as critical, yet expects 2.9.5 to be valid.
    RemoteConfigManager::SetActivatedValues(c.remote);
    EXPECT_EQ(VersionCheck::IsAppVersionValid(c.app), c.valid);
  }
}

// Nothing is activated after the reset in SetUp, so even a very low version passes. The second
// call checks the build's own version, whatever its text is.
TEST_F(VersionCheckTest, WithoutRemoteConfigurationEveryVersionIsValid) {
  EXPECT_TRUE(VersionCheck::IsAppVersionValid("0.0.1"));
  EXPECT_TRUE(VersionCheck::IsAppVersionValid());
}

}  // namespace
