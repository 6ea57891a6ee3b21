/*
 * Sends sample events through the analytics facade from test scenes. Two components start the
 * facade in Start and offer methods that each log one event with fixed values; the third builds a
 * screen of buttons from the facade's operation table, and a click logs the operation's parameter
 * types and then invokes it with default values.
 */
#include "services/telemetry/analytics_samples.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/button.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "services/telemetry/velkrin.h"
#include "services/telemetry/velkrin_operations.h"

void GameExampleTestDialog::Start() { Velkrin::Init(TestTag); }

void GameExampleTestDialog::LogLevelUp() { Velkrin::LogLevelUpPlayer(5); }

void GameExampleTestDialog::LogAchievement() { Velkrin::LogAchievementComplete("SampleAchievement"); }

void GameExampleTestDialog::LogDoubleUpGame() { Velkrin::LogDoubleUpGame(200, 3, 800); }

void GameExampleTestDialog::LogDialogShow() { Velkrin::LogDialogShow("SampleDialog", "sample"); }

void GameExampleTestDialog::LogPokerGame() {
  Velkrin::LogGame("SinglePlay", "JacksBetter", 1, 5, 10, 1, false, 1, 5, 10);
}

void GameExampleTestDialog::LogKenoGame() { Velkrin::LogKenoGame("ClassicKeno", 4, 12, 1, 1); }

void GameExampleTestDialog::LogAllEvents() {
  LogLevelUp();
  LogAchievement();
  LogDoubleUpGame();
  LogDialogShow();
  LogPokerGame();
}

void MerrovakTestScript::Start() { Velkrin::Init(sdkKey); }

void MerrovakTestScript::LogLevelUp() { Velkrin::LogLevelUpPlayer(1); }

namespace {

// Members the test screen leaves out: the start-up hook and the version query.
constexpr std::array<std::string_view, 2> kLeftOut{"Init", "PluginVersion"};

// Names are compared exactly, so a renamed operation must be renamed in kLeftOut too.
bool LeftOut(std::string_view name) { return std::find(kLeftOut.begin(), kLeftOut.end(), name) != kLeftOut.end(); }

void CallWithDefaults(const VelkrinOperation& operation) {
  for (std::string_view type : operation.parameterTypes) engine::Log::Info(std::string(type));
  operation.invokeWithDefaults();
}

}  // namespace

void MerrovakEventTestDialog::Start() {
  // The click handlers hold a reference to operation, so the table's elements must outlive the
  // subscriptions kept in clicks_.
  for (const VelkrinOperation& operation : VelkrinOperations()) {
    const std::string name(operation.name);
    // Recorded before the filter, so eventMap holds left-out operations as well, while eventList
    // gets copies of the rest.
    eventMap[name] = EventCountInfo{name};
    if (LeftOut(name)) continue;
    eventList.push_back(eventMap[name]);
    // Without a template or grid both collections are still filled; just the buttons are missing.
    if (!testButtonTemplate || !gridArea) continue;
    engine::SceneObject& button = testButtonTemplate->Instantiate(*gridArea);
    button.SetName(name);
    if (auto* label = button.GetComponentInChildren<engine::Text>(true)) label->text = name;
    if (auto* click = button.GetComponent<engine::Button>())
      clicks_.push_back(click->onClick.Subscribe([&operation] { CallWithDefaults(operation); }));
  }
}

void MerrovakEventTestDialog::MyAction() { engine::Log::Info("Do Stuff"); }
