#include "services/telemetry/remote_config_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace {

struct Blacklist {
  std::vector<int> blacklist;
};
void from_json(const nlohmann::json& json, Blacklist& value) {
  json.at("blacklist").get_to(value.blacklist);
}

class RemoteConfigTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    RemoteConfigManager::ResetForTests();
  }
  void TearDown() override { RemoteConfigManager::ResetForTests(); }
};

TEST_F(RemoteConfigTest, BeforeInitialisationEveryReadAnswersItsFallback) {
  EXPECT_TRUE(RemoteConfigManager::GetBool("progressive_jackpot", true));
  EXPECT_EQ(RemoteConfigManager::GetInt("n", 7), 7);
  EXPECT_EQ(RemoteConfigManager::GetString("s", "x"), "x");
  EXPECT_FALSE(RemoteConfigManager::HasKey("s"));
  engine::LogCapture log;
  EXPECT_TRUE(RemoteConfigManager::TryToGetAndConvertJSON("j", Blacklist{{1}}).blacklist ==
              std::vector<int>{1});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before it is initialised"));
}

TEST_F(RemoteConfigTest, BoolReadsOnlyTheTwoWords) {
  struct Case {
    const char* text;
    bool fallback;
    bool expected;
  };
  const Case cases[] = {
      {"true", false, true},  {"TRUE", false, true},  {"False", true, false},
      {"1", true, true},      {"yes", false, false},  {" true", true, false},
      {"", true, true},
  };
  for (const Case& c : cases) {
    RemoteConfigManager::SetActivatedValues({{"flag", c.text}});
    EXPECT_EQ(RemoteConfigManager::GetBool("flag", c.fallback), c.expected) << '"' << c.text << '"';
  }
}

TEST_F(RemoteConfigTest, StringAndJsonGiveWayToANonEmptyFallbackOnlyWhenEmpty) {
  RemoteConfigManager::SetActivatedValues({{"empty", ""}, {"word", "V3"}});
  EXPECT_EQ(RemoteConfigManager::GetString("empty", "V2"), "V2");
  EXPECT_EQ(RemoteConfigManager::GetString("empty"), "");
  EXPECT_EQ(RemoteConfigManager::GetString("word", "V2"), "V3");
  EXPECT_EQ(RemoteConfigManager::GetString("missing", "V2"), "V2");
  EXPECT_EQ(RemoteConfigManager::GetJson("empty"), "{}");
}

TEST_F(RemoteConfigTest, JsonRecordsReadOrFallBack) {
  RemoteConfigManager::SetActivatedValues(
      {{"good", R"({"blacklist":[1,5]})"}, {"bad", "{not json"}, {"empty", "{}"}});
  const Blacklist fallback{{99}};
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("good", fallback).blacklist,
            (std::vector<int>{1, 5}));
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("empty", fallback).blacklist,
            std::vector<int>{99});
  engine::LogCapture log;
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("bad", fallback).blacklist,
            std::vector<int>{99});
  EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
