#include "shell/log_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log.h"

namespace {

TEST(LogManagerTest, OnlyErrorsAndExceptionsReachTheLog) {
  engine::LogCapture capture;
  LogManager::Log("info");
  LogManager::LogWarning("warning");
  LogManager::LogError("broken");
  LogManager::LogException(std::runtime_error("thrown"), "while loading");
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
  EXPECT_EQ(entries[0].message, "broken");
  EXPECT_EQ(entries[1].level, engine::LogLevel::Exception);
  EXPECT_EQ(entries[1].message, "thrown while loading");
}

}  // namespace
