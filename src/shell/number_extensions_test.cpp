/*
 * Pins down the exact text of each ToCommaSeparated overload, first for numbers and then for
 * strings that do or do not parse.
 */
#include "shell/number_extensions.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberExtensions, NumbersAreWrittenInFullWithSeparators) {
  EXPECT_EQ(NumberExtensions::ToCommaSeparated(1'234'567), "1,234,567");
  // The explicit type selects the 64-bit overload; the value is far beyond 32 bits.
  EXPECT_EQ(NumberExtensions::ToCommaSeparated(std::int64_t{1'200'000'000'000}), "1,200,000,000,000");
  EXPECT_EQ(NumberExtensions::ToCommaSeparated(1234.5), "1,234.50");
  EXPECT_EQ(NumberExtensions::ToCommaSeparated(1234.5f, true), "1,234.50");
  // 1234.5 is exact in binary, so this is a true tie: it goes away from zero, where rounding to
  // even would give 1,234.
  EXPECT_EQ(NumberExtensions::ToCommaSeparated(1234.5f, false), "1,235");
}

TEST(NumberExtensions, TextIsParsedByItsForm) {
  struct Row {
    const char* text;
    bool isDecimal;
    const char* expected;
  };
  // A failed parse shows as "0" or "0.00" depending on isDecimal. "1,234" fails as an integer yet
  // reads as a double, and -0.125, another exact tie, becomes -0.13.
  const Row rows[] = {
      {"1234567", false, "1,234,567"},
      {" -42 ", false, "-42"},
      {"abc", false, "0"},
      {"1,234", false, "0"},  // integers are read without separators
      {"12.5", false, "0"},
      {"99999999999", false, "0"},  // past 32 bits
      {"+-5", false, "0"},
      {"1234.5", true, "1,234.50"},
      {"1,234.5", true, "1,234.50"},
      {"-0.125", true, "-0.13"},
      {"1e3", true, "1,000.00"},
      {"abc", true, "0.00"},
      {"", true, "0.00"},
      {"1.2.3", true, "0.00"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(NumberExtensions::ToCommaSeparated(std::string(row.text), row.isDecimal), row.expected)
        << row.text;
}

}  // namespace
