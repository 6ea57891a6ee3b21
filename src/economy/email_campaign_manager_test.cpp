/*
 * Drives campaign links through EmailCampaignManager and checks the coins, the claim key, the
 * dialogs and the log. Campaign and Base64 build a link's payload, and the fixture lists "spring"
 * and "summer" as live and records each dialog as "title / text" in shown. Most tests run on the
 * in-memory store. The last one writes to a real file and is killed on purpose, to show that coins
 * and claim stay together.
 */
#include "economy/email_campaign_manager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "economy/award_messages.h"
#include "economy/economy_test_fixture.h"
#include "engine/kill_while_writing.h"

namespace fs = std::filesystem;
using engine::StoredSettings;

namespace {

// Written out as stored on the device. If the manager's key changed, the stored address would no
// longer be found and the tests that pay would fail.
constexpr const char* kSignupKey = "email_signup_response";
constexpr const char* kClaimKey = "email_signup_bonus_id";

// A separate encoder, so the tests do not lean on the decoder they check. The last block is filled
// up with zero bits, which gives the canonical form the decoder demands.
std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t block = 0;
    for (std::size_t k = 0; k < 3; ++k)
      block = (block << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n bytes need n + 1 characters. For "hi", n is 2, so k = 0 to 2 give "aGk" and k = 3 gives
    // '='.
    for (std::size_t k = 0; k < 4; ++k) text += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

std::string Campaign(const std::string& user, const std::string& campaign) {
  return Base64(nlohmann::json{{"UserID", user}, {"CampaignID", campaign}}.dump());
}

class EmailCampaignTest : public EconomyTest {
protected:
  void SetUp() override {
    // Must come first: it resets the app constants and remote configuration that LiveCampaigns
    // fills below.
    EconomyTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    AwardMessages::SetOpenerForTests([this](const std::string& title, const std::string& text, std::function<void()>) {
      shown.push_back(title + " / " + text);
    });
    LiveCampaigns("email_campaigns", R"({"campaigns": ["spring", "summer"]})");
  }
  void TearDown() override {
    // The opener captures this fixture, so it has to go before the fixture does.
    AwardMessages::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  // key is the name the app looks up, while the list is stored under "email_campaigns" regardless.
  // An empty key thus tests a list that exists but is not configured.
  static void LiveCampaigns(const std::string& key, const std::string& list) {
    AppConfig config = AppConstants::Config();
    config.emailCampaignsRemoteKey = key;
    AppConstants::Configure(config);
    RemoteConfigManager::SetActivatedValues({{"email_campaigns", list}});
  }

  // Dialogs in the order they were opened.
  std::vector<std::string> shown;
};

TEST_F(EmailCampaignTest, OnlyStrictBase64Decodes) {
  EXPECT_EQ(EmailCampaignManager::DecodeBase64("aGk="), "hi");
  EXPECT_EQ(EmailCampaignManager::DecodeBase64("aGVsbG8h"), "hello!");
  // These fail on length ("aGk", the trailing newline), leftover bits ("aGl="), padding out of
  // place ("aG=k", "=aGk"), or characters outside the alphabet. In "a===" only two signs count as
  // padding, so the third is read as a character and refused.
  for (const char* bad : {"", "aGk", "aGl=", "aG=k", "a===", "aGk=\n", "aGk-", "aGk_", "aG k", "=aGk"})
    EXPECT_EQ(EmailCampaignManager::DecodeBase64(bad), std::nullopt) << bad;
}

TEST_F(EmailCampaignTest, TheSignUpAddressClaimsTheRewardOncePerDevice) {
  StoredSettings::SetString(kSignupKey, "ann@example.com");
  // Spaces and capitals around the address do not matter, since both sides are normalised.
  EmailCampaignManager::ProcessEmailCampaign(Campaign("  Ann@Example.COM ", "spring"));
  EXPECT_EQ(CreditManager::Credits(), 10);
  EXPECT_EQ(StoredSettings::GetString(kClaimKey), "spring");
  // A different live campaign is refused as well, because the claim belongs to the device and not
  // to the campaign.
  EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", "summer"));
  EXPECT_EQ(CreditManager::Credits(), 10);
  EXPECT_EQ(shown, (std::vector<std::string>{"Email Bonus Awarded! / You\u2019ve got 10 coins",
                                             "Offer Not Valid! / Email reward already claimed"}));
}

TEST_F(EmailCampaignTest, AnotherAddressIsToldWhyItDoesNotQualify) {
  StoredSettings::SetString(kSignupKey, "ann@example.com");
  EmailCampaignManager::ProcessEmailCampaign(Campaign("bob@example.com", "spring"));
  // An empty UserID gets the same answer as a wrong address.
  EmailCampaignManager::ProcessEmailCampaign(Campaign("", "spring"));
  // Signing in changes only the wording of the refusal, from a request to log in to an account
  // that does not qualify.
  SignIn(false);
  EmailCampaignManager::ProcessEmailCampaign(Campaign("bob@example.com", "spring"));
  EXPECT_EQ(shown, (std::vector<std::string>{"Offer Not Valid! / You need to be logged-in to claim this reward",
                                             "Offer Not Valid! / You need to be logged-in to claim this reward",
                                             "Offer Not Valid! / Your account does not qualify for this reward"}));
  EXPECT_EQ(CreditManager::Credits(), 0);
}

// Four ways not to be live: an unlisted campaign, an empty one, no configured key, and a list
// without "campaigns". The address matches except for nothing else, so the live check alone stops
// the payment.
TEST_F(EmailCampaignTest, OnlyACampaignTheRemoteListNamesPays) {
  StoredSettings::SetString(kSignupKey, "ann@example.com");
  const engine::LogCapture log;
  EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", "minted"));
  EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", ""));
  LiveCampaigns("", R"({"campaigns": ["spring"]})");
  EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", "spring"));
  LiveCampaigns("email_campaigns", "{}");
  EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", "spring"));
  EXPECT_EQ(CreditManager::Credits(), 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(StoredSettings::HasKey(kClaimKey));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not live"));
}

TEST_F(EmailCampaignTest, AnUnreadableCampaignIsLoggedWithoutADialog) {
  StoredSettings::SetString(kSignupKey, "ann@example.com");
  // In order: not base64, JSON that is not an object, a UserID that is not a string, a byte that
  // is not UTF-8, a record over the size limit, and a cut one. The cut keeps 40 characters, or 30
  // bytes, and ends inside the "UserID" key.
  const std::vector<std::string> unreadable = {
      "not base64!",
      Base64("[1, 2]"),
      Base64("{\"UserID\": 5, \"CampaignID\": \"spring\"}"),
      Base64("{\"UserID\": \"ann@example.com\", \"CampaignID\": \"spr\xFFng\"}"),
      Base64("{\"UserID\": \"ann@example.com\", \"CampaignID\": \"spring\", \"pad\": \"" + std::string(4096, 'x') + "\"}"),
      // The link grammar cuts a record at a "/" of its base64; the first part alone is no record.
      Campaign("ann@example.com", "spring").substr(0, 40),
  };
  for (const std::string& encoded : unreadable) {
    // A new capture for each text, so a message from an earlier one cannot satisfy the check.
    const engine::LogCapture log;
    EmailCampaignManager::ProcessEmailCampaign(encoded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Email Campaign Json")) << encoded;
    // The log may say that a record was bad, but not whose address it held.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("ann@"), std::string::npos) << entry.message;
  }
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(CreditManager::Credits(), 0);
}

// Killed at any moment, the next run finds the coins and the claim together or neither.
TEST_F(EmailCampaignTest, ACampaignIsNeverPaidTwiceAcrossAKill) {
  // The process id keeps test processes running side by side off each other's file.
  const fs::path file = fs::temp_directory_path() / ("email_campaign_kill_" + std::to_string(getpid()) + ".db");
  const auto remove = [&file] {
    // The store's companion files must go too, or an old log or backup could bring back earlier
    // data.
    for (const char* suffix : {"", "-wal", "-shm", ".last-good"}) fs::remove(file.string() + suffix);
  };
  remove();
  ASSERT_TRUE(engine::KillWhileWriting(
      file, [] { AwardMessages::SetOpenerForTests([](const std::string&, const std::string&, std::function<void()>) {}); },
      [](int) {
        StoredSettings::SetString(kSignupKey, "ann@example.com");
        EmailCampaignManager::ProcessEmailCampaign(Campaign("ann@example.com", "spring"));
        // Count the claim and release it in one step, so every payment stays countable.
        StoredSettings::Transaction transaction;
        StoredSettings::SetInt("released_claims", StoredSettings::GetInt("released_claims", 0) + 1);
        StoredSettings::DeleteKey(kClaimKey);
      }));
  // Opens the file as the next run would, and the resets below make the records load from it
  // again.
  StoredSettings::OpenAt(file);
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  // Claims already released plus one that may still be held. Killed after 7 releases with an
  // eighth paid, this gives 8 claims and 80 coins.
  const int claims = StoredSettings::GetInt("released_claims", 0) + (StoredSettings::HasKey(kClaimKey) ? 1 : 0);
  // Without a single claim the equation below would hold as 0 = 0 and prove nothing.
  EXPECT_GT(claims, 0);
  EXPECT_EQ(CreditManager::Credits(), 10 * claims);
  // Moves the store off the file before the file is deleted.
  StoredSettings::UseInMemory();
  remove();
}

}  // namespace
