/*
 * Sends one message through each LogManager level while a LogCapture is alive, then compares the
 * captured levels and texts in call order.
 */
#include "shell/log_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log.h"

namespace {

TEST(LogManagerTest, EachLevelReachesTheLogAtItsLevel) {
  engine::LogCapture capture;
  LogManager::Log("info");
  LogManager::LogWarning("warning");
  LogManager::LogError("broken");
  LogManager::LogException(std::runtime_error("thrown"), "while loading");
  const auto entries = capture.Entries();
  // The count must be fatal: the loop below indexes the four expected rows by the number of
  // captured entries.
  ASSERT_EQ(entries.size(), 4u);
  const std::pair<engine::LogLevel, std::string> expected[] = {
      {engine::LogLevel::Info, "info"},
      {engine::LogLevel::Warning, "warning"},
      {engine::LogLevel::Error, "broken"},
      {engine::LogLevel::Exception, "thrown while loading"},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].level, expected[i].first) << i;
    EXPECT_EQ(entries[i].message, expected[i].second) << i;
  }
}

}  // namespace
