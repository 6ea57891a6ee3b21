/*
 * Checks the suffix alone over a table of numbers, then the grouped number with its suffix
 * attached.
 */
#include "shell/ordinal_suffix.h"

#include <gtest/gtest.h>

namespace {

TEST(OrdinalSuffix, TeensTakeThAndOtherNumbersTheirLastDigit) {
  // 11 to 13 and 111 to 113 must not follow their last digit, while 21 and 101 must. Zero and
  // negatives get no suffix, so GetAppended leaves -5 as "-5".
  const std::pair<int, const char*> rows[] = {
      {1, "st"},   {21, "st"},  {101, "st"}, {1001, "st"}, {2, "nd"},   {22, "nd"},
      {3, "rd"},   {23, "rd"},  {4, "th"},   {10, "th"},   {11, "th"},  {12, "th"},
      {13, "th"},  {111, "th"}, {112, "th"}, {113, "th"},  {0, ""},     {-1, ""},
      {-21, ""},
  };
  for (const auto& [num, suffix] : rows) EXPECT_EQ(OrdinalSuffix::Get(num), suffix) << num;
}

TEST(OrdinalSuffix, AppendedFormGroupsTheNumber) {
  EXPECT_EQ(OrdinalSuffix::GetAppended(1), "1st");
  EXPECT_EQ(OrdinalSuffix::GetAppended(22), "22nd");
  EXPECT_EQ(OrdinalSuffix::GetAppended(113), "113th");
  EXPECT_EQ(OrdinalSuffix::GetAppended(1001), "1,001st");
  EXPECT_EQ(OrdinalSuffix::GetAppended(0), "0");
  EXPECT_EQ(OrdinalSuffix::GetAppended(-5), "-5");
}

}  // namespace
