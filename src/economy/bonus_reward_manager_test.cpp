/*
 * Tests free-coin grants by id, for rewards and campaigns, and the stored string list in which
 * paid campaigns are marked. A test puts JSON into the remote configuration, calls a manager with
 * an id, then checks the coin balance, the stored mark or queue, and the dialog texts. The fixture
 * fixes the clock and records dialogs, so these tests need no screen. The last test exercises the
 * string list alone.
 */
#include "economy/bonus_reward_manager.h"

#include <vector>

#include "economy/award_messages.h"
#include "economy/bonus_campaign_manager.h"
#include "economy/bonus_clock_test_fixture.h"
#include "economy/stored_string_array.h"
#include "engine/stored_settings.h"

using engine::StoredSettings;

namespace {

struct Shown {
  std::string title;
  std::string description;
  std::function<void()> onClose;
};

// Free-coin grants outside play, with the message dialogs recorded instead of opened.
class FreeCoinGrantTest : public BonusClockTest {
protected:
  void SetUp() override {
    BonusClockTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    BonusRewardManager::ResetForTests();
    // The recorder captures this, so it must not be called once the fixture is gone.
    AwardMessages::SetOpenerForTests([this](const std::string& title, const std::string& description,
                                            std::function<void()> onClose) {
      shown.push_back({title, description, std::move(onClose)});
    });
    At(Utc(10, 12));
  }
  void TearDown() override {
    AwardMessages::ResetForTests();
    BonusRewardManager::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
    BonusClockTest::TearDown();
  }
  static void Configure(const std::string& key, const std::string& json) {
    RemoteConfigManager::SetActivatedValues({{key, json}});
  }
  // Gives an empty text before the first dialog, so a missing dialog fails the comparison instead
  // of reading from an empty list.
  std::string LastTitle() const { return shown.empty() ? "" : shown.back().title; }

  std::vector<Shown> shown;
};

TEST_F(FreeCoinGrantTest, ABonusLinkPaysOnceAndAnExpiredOneNever) {
  const std::string future = std::to_string(TimerUtils::ToUnixTimestamp(Utc(11, 0)));
  // Equal to the fixture's clock, which tests the boundary: a link is already expired in its
  // expiry second, not one second after.
  const std::string past = std::to_string(TimerUtils::ToUnixTimestamp(Utc(10, 12)));
  Configure(BonusRewardManager::RemoteKey,
            R"({"rewards": [{"id": "spring", "coins": 750, "expiry": )" + future + R"(, "message": "Happy spring!"},
                            {"id": "plain", "coins": 20, "expiry": )" + future + R"(},
                            {"id": "old", "coins": 999, "expiry": )" + past + R"(}]})");
  BonusRewardManager::Verify("spring");
  EXPECT_EQ(LastTitle(), "Bonus Awarded!");
  EXPECT_EQ(shown.back().description, "Happy spring! 750 coins.");
  BonusRewardManager::Verify("plain");
  EXPECT_EQ(shown.back().description, "You've been awarded 20 coins.");
  BonusRewardManager::Verify("spring");
  EXPECT_EQ(LastTitle(), "OFFER CLAIMED");
  BonusRewardManager::Verify("old");
  EXPECT_EQ(LastTitle(), "OFFER EXPIRED");
  // 750 + 20: neither the repeated spring nor the 999 of old was paid.
  EXPECT_EQ(CreditManager::Credits(), 770);
  EXPECT_EQ(StoredSettings::GetInt(BonusRewardManager::GetPrefKey("spring")), 1);
}

TEST_F(FreeCoinGrantTest, ALinkBeforeTheConfigurationIsPaidAtTheUpdateThatHasIt) {
  BonusRewardManager::Verify("early");
  EXPECT_EQ(BonusRewardManager::QueuedBonusIds(), std::vector<std::string>{"early"});
  // An update without the id must leave it queued; dropping it here would lose the player's link.
  Configure(BonusRewardManager::RemoteKey, R"({"rewards": []})");
  BonusRewardManager::OnUpdatedRemoteConfigFetched();
  EXPECT_EQ(BonusRewardManager::QueuedBonusIds(), std::vector<std::string>{"early"}) << "still unknown";
  Configure(BonusRewardManager::RemoteKey, R"({"rewards": [{"id": "early", "coins": 5, "expiry": 2000000000}]})");
  BonusRewardManager::OnUpdatedRemoteConfigFetched();
  EXPECT_TRUE(BonusRewardManager::QueuedBonusIds().empty());
  EXPECT_EQ(CreditManager::Credits(), 5);
}

// Paid and marked before the dialog shows: closing it pays nothing more.
TEST_F(FreeCoinGrantTest, ACampaignIsPaidAndMarkedBeforeItsDialogShows) {
  // Three shapes of entry: a complete one, an empty object that falls back to a stock text and
  // amount 0, and a number where an object is expected.
  Configure(BonusCampaignManager::RemoteKey,
            R"({"spring": {"amount": 5000, "title": "Spring!", "message": "Here are"}, "bare": {}, "odd": 3})");
  BonusCampaignManager::ProcessBonusCampaign("spring");
  EXPECT_EQ(CreditManager::Credits(), 5000);
  EXPECT_EQ(StoredStringArray::Get(BonusCampaignManager::CompletedKey), std::vector<std::string>{"spring"});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Spring!");
  EXPECT_EQ(shown[0].description, "Here are 5000");
  shown[0].onClose();
  EXPECT_EQ(CreditManager::Credits(), 5000);

  BonusCampaignManager::ProcessBonusCampaign("spring");
  EXPECT_EQ(LastTitle(), "OFFER CLAIMED!");
  BonusCampaignManager::ProcessBonusCampaign("gone");
  EXPECT_EQ(LastTitle(), "OFFER EXPIRED");
  BonusCampaignManager::ProcessBonusCampaign("bare");
  EXPECT_EQ(shown.back().description, "You've been awarded: 0");
  // The balance alone would not show a stray dialog, so the number of dialogs is compared too.
  const std::size_t before = shown.size();
  BonusCampaignManager::ProcessBonusCampaign("odd");
  EXPECT_EQ(shown.size(), before) << "not an object: only logged";
  EXPECT_EQ(CreditManager::Credits(), 5000);
}

TEST_F(FreeCoinGrantTest, ACampaignIdOverTheStoredLimitIsRefusedAndTheListKept) {
  const std::string longId(256, 'x');
  Configure(BonusCampaignManager::RemoteKey, R"({"a": {"amount": 1}, ")" + longId + R"(": {"amount": 100}})");
  BonusCampaignManager::ProcessBonusCampaign("a");
  BonusCampaignManager::ProcessBonusCampaign(longId);
  // Had the long id been paid although it cannot be marked, it could be claimed again; the balance
  // stays at 1, not 101.
  EXPECT_EQ(CreditManager::Credits(), 1);
  EXPECT_EQ(StoredStringArray::Get(BonusCampaignManager::CompletedKey), std::vector<std::string>{"a"});
}

TEST(StoredStringArrayTest, RoundTripsAndReadsDamageAsEmpty) {
  engine::StoredSettings::UseInMemory();
  engine::Log::SetConsoleEnabled(false);
  // Edge cases: an empty text, one holding the bar that also ends the header, the longest allowed,
  // and multi-byte characters.
  const std::vector<std::string> texts{"", "a|b", std::string(255, 'z'), "ünï"};
  ASSERT_TRUE(StoredStringArray::Set("list", texts));
  EXPECT_EQ(StoredStringArray::Get("list"), texts);
  EXPECT_EQ(StoredStringArray::Encode({}), "Aw==|");
  // The texts follow the bar with no separator between them, so the part before it has to tell
  // where each one ends.
  EXPECT_EQ(StoredStringArray::Encode({"ab", "c"}), "AwIB|abc");

  EXPECT_FALSE(StoredStringArray::Set("list", {std::string(256, 'z')}));
  EXPECT_EQ(StoredStringArray::Get("list"), texts) << "a refused write keeps the stored list";

  // Among these are a body one character shorter than the AwIB|abc above, a header without its
  // padding and a text with no bar.
  for (const std::string damaged : {"AwIB|ab", "Aw|", "no bar", "BAIB|abc", "A*==|"}) {
    engine::StoredSettings::SetString("list", damaged);
    EXPECT_TRUE(StoredStringArray::Get("list").empty()) << damaged;
  }
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
