/*
 * Builds a fixed table that pairs each listed operation's name and parameter types with a
 * captureless lambda that makes the call. The type texts and the lambda's arguments are written
 * separately, so a change to an operation's signature has to be carried into both by hand.
 */
#include "services/telemetry/velkrin_operations.h"

#include "services/telemetry/velkrin.h"

std::span<const VelkrinOperation> VelkrinOperations() {
  // Built on the first call and kept until the process ends, so the returned span and the rows it
  // points to outlive the call.
  static const std::vector<VelkrinOperation> operations{
      {"LogLevelUpPlayer", {"int32"}, [] { Velkrin::LogLevelUpPlayer(0); }},
      {"LogGame",
       {"string", "string", "int32", "int64", "int64", "int32", "bool", "int32", "int64", "int64"},
       [] { Velkrin::LogGame({}, {}, 0, 0, 0, 0, false, 0, 0, 0); }},
      {"LogKenoGame", {"string", "int32", "int32", "int32", "int64"}, [] { Velkrin::LogKenoGame({}, 0, 0, 0, 0); }},
      {"LogDoubleUpGame", {"int32", "int32", "int32"}, [] { Velkrin::LogDoubleUpGame(0, 0, 0); }},
      {"LogAchievementComplete", {"string"}, [] { Velkrin::LogAchievementComplete({}); }},
      {"LogDialogShow", {"string", "string"}, [] { Velkrin::LogDialogShow({}, {}); }},
      {"Init", {"string"}, [] { Velkrin::Init({}); }},
      {"LogStartupStep", {"string"}, [] { Velkrin::LogStartupStep({}); }},
      {"SetUserProperty", {"string", "string"}, [] { Velkrin::SetUserProperty({}, {}); }},
      {"LogPlayerData", {"string", "string", "int32", "string"}, [] { Velkrin::LogPlayerData({}, {}, 0, {}); }},
      {"LogLocalNotificationClick", {"string", "string", "bool"},
       [] { Velkrin::LogLocalNotificationClick({}, {}, false); }},
  };
  return operations;
}
