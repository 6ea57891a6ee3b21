/*
 * Checks how reply texts become records and how endpoint paths are put together. The first test
 * runs a table of texts through Build and compares the three flags; the second builds its expected
 * paths from AppType, so they follow the app key of the build.
 */
#include "services/web/api_response.h"

#include <gtest/gtest.h>

#include "services/web/api_endpoints.h"

namespace {

TEST(APIResponseTest, NoUsableReplyIsAFailedRequestAndAMissingKeyStaysZero) {
  struct Case {
    const char* text;
    bool failed;
    bool success;
    bool maint;
  };
  // A value of the wrong type fails the entire record: "yes" is no boolean, so the read throws. A
  // missing success only stays false.
  const Case cases[] = {
      {"FAIL", true, false, false},
      {"", true, false, false},
      {"{\"success\": tru", true, false, false},
      {"[1, 2]", true, false, false},
      {R"({"success": "yes"})", true, false, false},
      {R"({"maint": true})", false, false, true},
      {R"({"success": true, "extra": [1]})", false, true, false},
  };
  for (const Case& c : cases) {
    const auto reply = APIResponse::Build<SuccessValidationResponse>(c.text);
    EXPECT_EQ(reply.requestFailed, c.failed) << c.text;
    EXPECT_EQ(reply.success, c.success) << c.text;
    EXPECT_EQ(reply.maint, c.maint) << c.text;
  }
}

TEST(APIEndpointsTest, TheDialogConnectionTestsDifferOnlyInTheSuffixOnTheAppKey) {
  const std::string plain = APIEndpoints::ConnectionTest();
  EXPECT_EQ(plain, "/kw_api/site/connectiontest/?" + APIEndpoints::AppType());
  EXPECT_EQ(APIEndpoints::ConnectionTest_TournamentDialog(), plain + "_Nakama_TournamentDialog");
  EXPECT_EQ(APIEndpoints::ConnectionTest_RoyalFlushDialog(), plain + "_Nakama_RoyalFlushDialog");
  EXPECT_EQ(APIEndpoints::UpdateUserDetails(), "/kw_api/users/details_set/?platform=android&" + APIEndpoints::AppType());
}

}  // namespace
