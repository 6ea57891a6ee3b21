/*
 * Tries texts on both sides of the nesting limit and checks that the throwing and discarding
 * readers agree on them. Further tests cover extreme depth, the reported error position and the
 * member order of the two document types.
 */
#include "engine/json_text.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::JsonText;

// Nested(2) gives "[[1]]"; an object or array passed as inner adds its own levels.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTextTest, NestingPastTheLimitIsRefusedAndBracketsInsideStringsDoNotCount) {
  // The object around the arrays is a level itself: with 63 arrays inside it reaches exactly 64
  // and is read, with 64 it reaches 65 and is refused.
  const struct {
    std::string text;
    bool readable;
  } cases[] = {
      {Nested(JsonText::MaxDepth), true},
      {Nested(JsonText::MaxDepth + 1), false},
      {R"({"a":)" + Nested(JsonText::MaxDepth - 1) + "}", true},
      {R"({"a":)" + Nested(JsonText::MaxDepth) + "}", false},
      // Brackets in texts, an escaped quote among them, are no nesting.
      {R"({"t":")" + std::string(500, '[') + R"(\"{{{{"})", true},
      {"[" + std::string(200, '"') + "]", false},  // unreadable for its own sake
      {"", false},
      {"3", true},
  };
  for (const auto& c : cases) {
    // Cut short so that a failure does not print hundreds of brackets.
    SCOPED_TRACE(c.text.substr(0, 80));
    EXPECT_EQ(!JsonText::TryParse(c.text).is_discarded(), c.readable);
    EXPECT_EQ(!JsonText::TryParseOrdered(c.text).is_discarded(), c.readable);
    if (c.readable)
      EXPECT_NO_THROW(JsonText::Parse(c.text));
    else
      EXPECT_THROW(JsonText::Parse(c.text), nlohmann::json::parse_error);
  }
}

TEST(JsonTextTest, ADocumentAHundredThousandLevelsDeepIsRefusedWithoutWalkingIt) {
  const std::string deep = Nested(100'000, R"({"a":1})");
  EXPECT_TRUE(JsonText::NestsDeeperThan(deep, JsonText::MaxDepth));
  EXPECT_TRUE(JsonText::TryParse(deep).is_discarded());
  try {
    JsonText::ParseOrdered(deep);
    // Reached only if nothing was thrown, since the catch below would otherwise take over.
    FAIL() << "parsed";
  } catch (const nlohmann::json::parse_error& error) {
    EXPECT_NE(std::string(error.what()).find("nested deeper than 64"), std::string::npos) << error.what();
    // The 65th bracket is the first one too deep: index 64, reported as byte 65.
    EXPECT_EQ(error.byte, static_cast<std::size_t>(JsonText::MaxDepth) + 1);
  }
}

TEST(JsonTextTest, TheOrderedFormKeepsEachObjectsMembersAsListed) {
  const auto document = JsonText::ParseOrdered(R"({"z": {"m": null, "b": 1}, "a": 2})");
  EXPECT_EQ(document.dump(), R"({"z":{"m":null,"b":1},"a":2})");
  // The plain form sorts members by key, which is the contrast to the ordered one.
  EXPECT_EQ(JsonText::Parse(R"({"z": 1, "a": 2})").dump(), R"({"a":2,"z":1})");
}

}  // namespace
