/*
 * Checks Base64 by round trips and a known value, then the URL form and the inputs each decoder
 * must refuse.
 */
#include "engine/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Base64Test, RoundTripsEveryPaddingLength) {
  // The explicit length 3 keeps the leading zero byte, which would otherwise end the string at
  // once.
  for (const std::string& bytes : std::vector<std::string>{"", "f", "fo", "foo", "foob", std::string("\0\xff\xfe", 3)}) {
    EXPECT_EQ(engine::FromBase64(engine::ToBase64(bytes)), bytes);
  }
  EXPECT_EQ(engine::ToBase64("fo"), "Zm8=");
}

TEST(Base64Test, UrlFormTakesItsAlphabetWithOrWithoutPadding) {
  EXPECT_EQ(engine::FromBase64Url("Zm8"), "fo");
  EXPECT_EQ(engine::FromBase64Url("Zm8="), "fo");
  EXPECT_EQ(engine::FromBase64Url("-_8"), engine::FromBase64("+/8="));
  // In order: a character of the standard alphabet, an impossible length, and a character of
  // neither alphabet.
  for (const char* bad : {"Zm8/", "Z", "Zm$8"}) EXPECT_FALSE(engine::FromBase64Url(bad)) << bad;
  EXPECT_FALSE(engine::FromBase64("Zm8")) << "the standard form needs its padding";
}

}  // namespace
