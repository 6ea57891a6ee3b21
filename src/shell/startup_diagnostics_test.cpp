/*
 * Checks both outcomes of a start, just under the threshold and exactly on it, by stepping the
 * engine's clock instead of waiting. Results are read from the diagnostics, the captured engine
 * log and the recorded crash reports.
 */
#include "shell/startup_diagnostics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "platform/crash_reporter.h"

namespace {

// Diagnostics and crash reports are static, so SetUp clears both before each test.
class StartupDiagnosticsTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    StartupDiagnostics::ResetForTests();
    platform::CrashReporter::ResetForTests();
  }
  void TearDown() override {
    StartupDiagnostics::ResetForTests();
    engine::EngineTest::TearDown();
  }
  // The cast holds only while the current reporter is the recording one.
  static auto& Crash() { return static_cast<platform::RecordingCrashReporter&>(platform::CrashReporter::Current()); }
  // Matches the beginning of a message only, since rfind from position 0 cannot find a later
  // occurrence.
  static bool Logged(const engine::LogCapture& capture, const std::string& start) {
    for (const auto& entry : capture.Entries())
      if (entry.message.rfind(start, 0) == 0) return true;
    return false;
  }
  // A start that took `seconds` of real time, 2 s of them out of focus.
  static void StartTaking(float seconds) {
    // The extra 2 s are subtracted again in the next line, so StartupTime comes out as `seconds`.
    Step(seconds + 2.0f);
    StartupDiagnostics::StopStartupTimer(2.0f);
  }
};

TEST_F(StartupDiagnosticsTest, AShortStartReleasesTheStepsAndReportsNothing) {
  StartupDiagnostics::AddLog("start_initialisation", 0.1f);
  StartTaking(9.9f);
  engine::LogCapture capture;
  StartupDiagnostics::OnStartupComplete(10);
  // Compared with a tolerance, because 9.9 + 2 - 2 need not come back exactly in float.
  EXPECT_NEAR(StartupDiagnostics::StartupTime(), 9.9f, 1e-4);
  EXPECT_TRUE(StartupDiagnostics::LogsReleased());
  EXPECT_TRUE(Crash().exceptions.empty());
  EXPECT_FALSE(Logged(capture, "Startup Data:"));
  // The steps are gone by now, so this must not bring them back.
  StartupDiagnostics::AddLog("later_step", 12);
  EXPECT_TRUE(StartupDiagnostics::LogsJson().empty());
}

TEST_F(StartupDiagnosticsTest, AStartAtTheThresholdWritesTheStepsAndReportsALongStart) {
  StartupDiagnostics::AddLog("start_initialisation", 0.5f);
  StartupDiagnostics::AddLog("analytics_start", 1.5f);
  StartupDiagnostics::AddLog("start_initialisation", 3.0f);  // the first time stays
  // Exactly the threshold, which pins the comparison as "at or above".
  StartTaking(10.0f);
  engine::LogCapture capture;
  StartupDiagnostics::OnStartupComplete(10);
  // The closing brace-open is the first character of the JSON, showing that the steps follow the
  // time.
  EXPECT_TRUE(Logged(capture, "Startup Data:\nActual Startup time until load menu = 10\n{"));
  EXPECT_EQ(Crash().exceptions, std::vector<std::string>{"Long Startup Time"});

  StartupDiagnostics::AddLog("after_start", 11);  // kept after a long start
  // Parsed as ordered JSON so that the order of the steps is compared too.
  const auto logs = nlohmann::ordered_json::parse(StartupDiagnostics::LogsJson());
  EXPECT_EQ(logs, nlohmann::ordered_json::parse(R"({"start_initialisation":0.5,"analytics_start":1.5,"after_start":11})"));
}

}  // namespace
