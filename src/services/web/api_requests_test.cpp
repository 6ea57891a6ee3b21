/*
 * Pins the fields that the web requests put into their forms: which keys, in what order and with
 * what text. Each test fills a request, calls ToForm and compares the key list as a sequence, so a
 * missing, extra or reordered field fails as surely as a wrong value. Lists that name the app key
 * go through WithAppKey, so the tests hold in builds with and without one.
 */
#include "services/web/api_requests.h"

#include <gtest/gtest.h>

#include "services/web/api_endpoints.h"

namespace {

std::vector<std::string> Keys(const APIRequest::FormFields& form) {
  std::vector<std::string> keys;
  for (const auto& field : form) keys.push_back(field.first);
  return keys;
}

// An absent key gives "<absent>", which keeps it apart from a field that is present with empty
// text.
std::string Value(const APIRequest::FormFields& form, const std::string& key) {
  for (const auto& [name, value] : form)
    if (name == key) return value;
  return "<absent>";
}

std::vector<std::string> WithAppKey(std::vector<std::string> keys) {
  // The app key is left out of a form when the build has none.
  if (APIEndpoints::GetKWApp().empty()) std::erase(keys, "kw_app");
  return keys;
}

TEST(APIRequestsTest, ASingleSignOnFromAZeroRecordStillCarriesItsNumbers) {
  SingleSignOnRequest request;
  request.token = "t";
  request.credits = "0";
  request.handsWon = "0";
  const auto form = request.ToForm();
  EXPECT_EQ(Keys(form), (std::vector<std::string>{"token", "isSignup", "loginStamp", "kwid", "xp", "level", "credits",
                                                  "handsWon"}));
  for (const char* key : {"isSignup", "loginStamp", "kwid", "xp", "level", "credits"}) EXPECT_EQ(Value(form, key), "0");
}

TEST(APIRequestsTest, TheUserDetailsFormAlwaysCarriesTheTokenAndStatisticsButNoEmptyRoyalFlush) {
  UpdateUserDetailsRequest request;
  request.kwid = 77;
  const auto form = request.ToForm();
  EXPECT_EQ(Keys(form), WithAppKey({"platform", "kw_app", "kwid", "token", "xp", "level", "payer", "credits", "handsWon",
                                    "handsPlayed", "biggestWin", "vip", "debug"}));
  EXPECT_EQ(Value(form, "payer"), "false");
  EXPECT_EQ(Value(form, "debug"), "False");
  request.royalFlush = "2";
  // The size of the expected prefix is the index of the field after it, 6 with an app key and 5
  // without, so royalFlush must follow level directly.
  EXPECT_EQ(Keys(request.ToForm())[WithAppKey({"platform", "kw_app", "kwid", "token", "xp", "level"}).size()],
            "royalFlush");
}

TEST(APIRequestsTest, AGuestsPurchaseReportHasKwidZeroNoTokenAndAGroupedPrice) {
  PurchaseCoinRequest request;
  request.priceCents = 123450;
  request.coins = 1'200'000;
  request.transactionID = "GPA.1";
  const auto form = request.ToForm();
  EXPECT_EQ(Keys(form), WithAppKey({"platform", "kw_app", "store", "transactionID", "kwid", "price", "coins"}));
  EXPECT_EQ(Value(form, "kwid"), "0");
  EXPECT_EQ(Value(form, "price"), "1,234.50");
  // Small amounts are padded (5 cents give 0.05) and the whole part is grouped by thousands.
  for (const auto& [cents, text] : {std::pair{499, "4.99"}, {5, "0.05"}, {0, "0.00"}, {100000000, "1,000,000.00"}})
    EXPECT_EQ(PurchaseCoinRequest::FormatPrice(cents), text);
}

}  // namespace
