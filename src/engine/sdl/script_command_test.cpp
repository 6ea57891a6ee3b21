/*
 * Runs the "screenshot" script line without a handler, with a registered one, and after clearing,
 * to show that the command depends on registration and that a handler's error reaches the result.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/engine.h"
#include "engine/script_runner.h"

namespace engine {
namespace {

TEST(ScriptCommandTest, ScreenshotFailsHeadlessAndRunsTheWindowsCommandWhenRegistered) {
  Engine::Reset();
  std::ostringstream out, notes;
  ScriptRunner runner(out, notes);
  ScriptRunner::Result result = runner.RunLine("screenshot shot.png", 3);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("headless"), std::string::npos) << result.message;

  std::vector<std::string> seen;
  ScriptRunner::RegisterCommand("screenshot", [&](const std::vector<std::string>& args, std::string& error) {
    seen = args;
    error = "disk full";
    // args holds the command name first, so 2 means exactly one argument; the quoted "a b.png"
    // counts as one.
    return args.size() == 2;
  });
  EXPECT_TRUE(runner.RunLine("screenshot \"a b.png\"", 4).ok);
  EXPECT_EQ(seen, (std::vector<std::string>{"screenshot", "a b.png"}));
  result = runner.RunLine("screenshot", 5);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "line 5: disk full");
  // The handler refers to this test's locals, so it must not stay registered after they are gone.
  ScriptRunner::ClearCommands();
  EXPECT_FALSE(runner.RunLine("screenshot shot.png", 6).ok);
}

}  // namespace
}  // namespace engine
