#include "shell/input_validation.h"

#include <gtest/gtest.h>

namespace {

TEST(InputValidation, EmailAddressesFollowTheAcceptedShapes) {
  const std::pair<const char*, bool> rows[] = {
      {"", false},
      {"   ", false},
      {"player@localhost", false},          // domain without a dot
      {"player@example.games", false},      // top level longer than four letters
      {"player@a.com", false},              // one-character domain label
      {"player@1mail.com", false},          // label starting with a digit
      {"player@mail.c0m", false},           // top level with a digit
      {"1@mail.com", false},                // one character that is not a letter
      {".a@mail.com", false},
      {"a..b@mail.com", false},
      {"a@b@mail.com", false},
      {"a b@mail.com", false},
      {"ab@256.1.1.1", false},
      {"ab@300.1.1.1", false},
      {"ab@1.2.3", false},
      {"player@mail.com ", false},
      {"a@bc.de", true},                    // one-letter local part, two-letter labels
      {"first.last@mail.example.com", true},
      {"ab@192.168.0.1", true},
      {"ab@255.249.001.0", true},
      {"user_name-1@my-mail.co", true},
      {"-x@mail.info", true},
  };
  for (const auto& [email, valid] : rows) EXPECT_EQ(InputValidation::IsValidEmail(email), valid) << email;
}

TEST(InputValidation, LongTextIsJudgedWithoutFailing) {
  EXPECT_TRUE(InputValidation::IsValidEmail(std::string(100'000, 'a') + "@mail.com"));
  EXPECT_FALSE(InputValidation::IsValidEmail(std::string(100'000, 'a')));
}

}  // namespace
