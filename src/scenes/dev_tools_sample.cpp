/*
 * Builds one screen that gathers the development tools and samples, so that they can be tried by
 * hand or by a script. The tools stand in rows of a single column, with a separate top bar and
 * debug canvas. Buttons either call a component through a bound callback or are handed to the tool
 * that uses them. A status component at the column's root rewrites four text lines in LateUpdate,
 * from global state, a recorder of analytics calls and weak handles to the watched tools.
 */
#include "scenes/dev_tools_sample.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/bonus_set_valid_tests.h"
#include "economy/credit_manager.h"
#include "economy/input_field_tests.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "lobby/debug_canvas.h"
#include "lobby/masthead_controller.h"
#include "platform/social_network_sdk.h"
#include "poker/round/pick_button.h"
#include "poker/round/pick_enabler.h"
#include "scenes/button_binding.h"
#include "scenes/dialog_host.h"
#include "scenes/masthead_drop_down.h"
#include "scenes/screen_widgets.h"
#include "services/telemetry/analytics_samples.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "shell/demo_cube.h"
#include "shell/dev_menu.h"
#include "shell/empty_dev_components.h"
#include "shell/game_manager.h"
#include "shell/snapscreen.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "shell/crash_button.h"
#endif

namespace scenes {
namespace {

using engine::SceneObject;

// Used both to register the template and to make an object from it, so the two names always agree.
constexpr const char* kEventButtonTemplate = "DevToolsSample/EventButton";

// Adds a row of fixed height to the column; its children are centred and 12 apart.
SceneObject& Section(SceneObject& parent, const std::string& name, float height) {
  SceneObject& section = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(section, kPortraitContentWidth, height);
  engine::AddRow(section, 12.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  return section;
}

// Starts empty; DevToolsSampleStatus writes the text once its pointer to the line is set.
engine::Text& StatusLine(SceneObject& parent, const std::string& name) {
  SceneObject& line = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(line, kPortraitContentWidth, 36.0f);
  return AddText(line, "", 22);
}

// An empty onClick adds no ButtonBinding. Callers pass {} where a tool component on the button, or
// one that is given the button, deals with the click.
engine::Button& SmallButton(SceneObject& parent, const std::string& name, const std::string& text,
                            std::function<void()> onClick, float width = 200.0f) {
  engine::Button& button = AddTextButton(parent, name, "", {width, 64});
  if (auto* label = button.Object().GetComponentInChildren<engine::Text>()) {
    label->text = text;
    label->fontSize = 20;
  }
  if (onClick) button.Object().AddComponent<ButtonBinding>().onClick = std::move(onClick);
  return button;
}

// Shows the balance, the analytics events sent, the time scale and which watched tools are still
// there, so a script can read what the tools did.
class DevToolsSampleStatus : public engine::Component {
public:
  engine::Text* coins = nullptr;
  engine::Text* events = nullptr;
  engine::Text* timeScale = nullptr;
  engine::Text* toolsLeft = nullptr;
  // The name is stored beside the handle, and the handle is weak, so watching a tool does not keep
  // it alive.
  std::vector<std::pair<std::string, engine::Weak<SceneObject>>> watched;
  // Counts what the samples send, beside the configured services.
  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> recorder =
      Tolvane::RecordingVelkrinAdapter::Add(Tolvane::RecordingVelkrinAdapter::TypedName);

  // A text whose pointer is null is skipped, which covers the time before the lines are built.
  void LateUpdate() override {
    if (coins) coins->text = "Coins " + std::to_string(CreditManager::Credits());
    // This is the recorder's running total, not the number of events in this frame.
    if (events) events->text = "Events " + std::to_string(recorder->calls.size());
    // The cast drops the fraction, so a scale of 0.5 shows as 0.
    if (timeScale) timeScale->text = "Time scale " + std::to_string(static_cast<int>(engine::Time::TimeScale()));
    if (!toolsLeft) return;
    std::string left;
    // A tool counts as left only if its handle still reaches an object and that object is not
    // marked destroyed. With DevMenu and PickButton remaining the line reads "Left: DevMenu
    // PickButton"; with none it is just "Left: ".
    for (const auto& [name, object] : watched)
      if (object && !object->IsDestroyed()) left += (left.empty() ? "" : " ") + name;
    toolsLeft->text = "Left: " + left;
  }
};

// The sign-in library's own screen, shown and hidden by hand.
class SignInScreenToggle : public engine::Component {
public:
  void Toggle() {
    shown_ = !shown_;
    if (auto* standIn = dynamic_cast<platform::SocialNetworkSdkStandIn*>(&platform::SocialNetworkSdk::Current()))
      standIn->ShowOwnScreen(shown_);
  }

private:
  bool shown_ = false;
};

// Hides the screenshot window while the capture runs.
class SnapscreenWindow : public engine::Component {
public:
  Snapscreen* snapscreen = nullptr;
  SceneObject* window = nullptr;
  void Update() override {
    // Copied anew in each update, so the window returns by itself as soon as hideGUI is cleared.
    if (snapscreen && window) window->SetActive(!snapscreen->hideGUI);
  }
};

// The bar is anchored to both top corners with its pivot on the top edge, so a size delta of {0,
// 100} means full width and 100 high. The column's padding of 110 keeps the tools clear of it.
void AddTopBar(engine::Scene& scene) {
  SceneObject& canvas = AddPortraitCanvas(scene, "DevToolsTopBar", 10);
  SceneObject& bar = engine::AddUiChild(canvas, "Masthead");
  engine::RectTransform& rect = engine::UiRect(bar);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 100});
  bar.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.2f, 1};
  AddLabel(bar, "MastheadTitle", "DEV TOOLS", 30);
  AddMastheadDropDown(bar, bar.AddComponent<MastheadController>());
}

// Tool must be a component with an input member that can point to an InputField. The field gets
// its text component before the tool receives it, and the tool is returned so that the caller can
// watch its object.
template <typename Tool>
Tool& AddInputFieldTest(SceneObject& parent, const std::string& name) {
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(object, 150.0f, 60.0f);
  object.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
  auto& field = object.AddComponent<engine::InputField>();
  field.SetTextComponent(&AddLabel(object, name + "Text", "", 20));
  auto& tool = object.AddComponent<Tool>();
  tool.input = &field;
  return tool;
}

// The template's button has no caption or action of its own. It must be registered before
// BuildDevToolsSample calls Prefab::Make with the same name.
void AddEventButtonTemplate() {
  engine::Prefab::Register(kEventButtonTemplate, [](SceneObject& parent) -> SceneObject& {
    engine::Button& button = SmallButton(parent, "EventButton", "", {}, 210.0f);
    // Event names are long: they shrink to fit their button.
    if (auto* label = button.Object().GetComponentInChildren<engine::Text>()) {
      label->resizeTextForBestFit = true;
      label->resizeTextMinSize = 10;
      label->resizeTextMaxSize = 18;
    }
    return button.Object();
  });
}

}  // namespace

void BuildDevToolsSample(engine::Scene& scene) {
  // Scripts open the sample without the start-up sequence, so it counts the launch as start-up
  // does: the admin dialog then sees the session count of a started app.
  FederatedUserSystem::GetUser().StartSession();
  EnsureDialogSystem();
  AddEventButtonTemplate();
  SceneObject& content = AddPortraitTable(scene, "DevToolsSample", 10.0f, {20, 20, 110, 20});
  auto& status = content.AddComponent<DevToolsSampleStatus>();
  // Takes the object's name now, while it surely exists, for use in the status line later.
  const auto watch = [&status](SceneObject& object) { status.watched.emplace_back(object.Name(), object.Handle()); };

  // The development menu and the crash button.
  SceneObject& devRow = Section(content, "DevMenu", 70.0f);
  auto& devMenu = devRow.AddComponent<DevMenu>();
  // The button has no callback; the menu receives it through this field.
  devMenu.resetSettingsButton = &SmallButton(devRow, "ResetSettingsButton", "RESET SETTINGS", {}, 240.0f);
  watch(devRow);
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  SmallButton(devRow, "CrashButton", "CRASH", {}).Object().AddComponent<CrashButton>();
#endif

  // The bonus-timer buttons.
  SceneObject& bonusRow = Section(content, "BonusTimers", 70.0f);
  engine::Button& daily = SmallButton(bonusRow, "DailyBonusSetValid", "", {}, 320.0f);
  // The test gets the button's own label, which starts empty.
  daily.Object().AddComponent<DailyBonusSetValidTest>().label = daily.Object().GetComponentInChildren<engine::Text>();
  engine::Button& hourly = SmallButton(bonusRow, "HourlyBonusSetValid", "", {}, 320.0f);
  hourly.Object().AddComponent<HourlyBonusSetValidTest>().label = hourly.Object().GetComponentInChildren<engine::Text>();

  // Tools that remove themselves as they come up.
  SceneObject& selfRemoving = Section(content, "SelfRemovingTools", 70.0f);
  watch(AddInputFieldTest<AddExperienceTest>(selfRemoving, "AddExperienceTest").Object());
  watch(AddInputFieldTest<DailyBonusStreakTest>(selfRemoving, "DailyBonusStreakTest").Object());
  watch(AddInputFieldTest<DailyBonusTicksTest>(selfRemoving, "DailyBonusTicksTest").Object());
  watch(AddInputFieldTest<RecallAssetarioTest>(selfRemoving, "RecallAssetarioTest").Object());
  // Has its own canvas, sorted at 20 and so above the top bar at 10.
  SceneObject& debugCanvas = AddPortraitCanvas(scene, "DebugCanvas", 20);
  auto& debug = debugCanvas.AddComponent<DebugCanvas>();
  debug.versionNumber = &AddLabel(debugCanvas, "DebugVersionText", "", 18);
  watch(debugCanvas);
  SceneObject& pickEnabler = engine::AddUiChild(selfRemoving, "PickEnabler");
  pickEnabler.AddComponent<PickEnabler>();
  watch(pickEnabler);
  SceneObject& pickButton = SmallButton(selfRemoving, "PickButton", "PICK", {}, 100.0f).Object();
  pickButton.AddComponent<PickButton>();
  watch(pickButton);

  // The analytics samples.
  SceneObject& analytics = Section(content, "AnalyticsSamples", 70.0f);
  // The buttons below capture this component by reference. It sits on the row that is their
  // parent, so it is there as long as they are.
  auto& example = analytics.AddComponent<GameExampleTestDialog>();
  analytics.AddComponent<MerrovakTestScript>();
  SmallButton(analytics, "LogAllEventsButton", "LOG ALL", [&example] { example.LogAllEvents(); });
  SmallButton(analytics, "LogKenoGameButton", "LOG KENO", [&example] { example.LogKenoGame(); });
  SceneObject& eventGrid = engine::AddUiChild(content, "EventButtons");
  // Three rows of 64 with gaps of 10 take 212 of the 230, enough for nine buttons in three
  // columns.
  engine::AddPreferredSize(eventGrid, kPortraitContentWidth, 230.0f);
  auto& grid = eventGrid.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {210, 64};
  grid.spacing = {12, 10};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  auto& eventTest = eventGrid.AddComponent<MerrovakEventTestDialog>();
  // The test dialog is given one button to copy and the grid as the place for its buttons.
  eventTest.testButtonTemplate = engine::Prefab::Make(kEventButtonTemplate);
  eventTest.gridArea = &eventGrid;

  // The sign-in sample, the demonstration object and the screenshot window.
  SceneObject& others = Section(content, "OtherSamples", 90.0f);
  others.AddComponent<GameManager>();
  others.AddComponent<ConsoleController>();
  auto& toggle = others.AddComponent<SignInScreenToggle>();
  SmallButton(others, "SignInScreenButton", "SIGN-IN SCREEN", [&toggle] { toggle.Toggle(); }, 240.0f);
  SceneObject& cube = engine::AddUiChild(others, "DemoCube");
  engine::AddPreferredSize(cube, 60.0f, 60.0f);
  cube.AddComponent<engine::Image>().color = {0.9f, 0.5f, 0.1f, 1};
  cube.AddComponent<DemoCube>();
  SceneObject& window = engine::AddUiChild(others, "SnapscreenWindow");
  engine::AddPreferredSize(window, 226.0f, 87.0f);
  window.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.2f, 0.9f};
  auto& snapscreen = others.AddComponent<Snapscreen>();
  // Called before the button that leads to TakePressed exists, so no press can come ahead of it.
  snapscreen.Reset();
  engine::Button& take = SmallButton(window, "SnapscreenTake", "Take", [&snapscreen] { snapscreen.TakePressed(); });
  engine::RectTransform& takeRect = engine::UiRect(take.Object());
  // TakeButtonRect holds x, y, width and height, with y counted downwards from the window's top.
  // Anchoring and pivoting at the top left makes x usable as it is, while y is negated because UI
  // positions grow upwards: a y of 20 becomes -20.
  takeRect.SetAnchors({0, 1}, {0, 1});
  takeRect.SetPivot({0, 1});
  takeRect.SetSizeDelta({Snapscreen::TakeButtonRect[2], Snapscreen::TakeButtonRect[3]});
  takeRect.SetAnchoredPosition({Snapscreen::TakeButtonRect[0], -Snapscreen::TakeButtonRect[1]});
  // Placed on the row and not on the window, since a component on the window would stop updating
  // once the window is inactive and could not show it again.
  auto& windowFollower = others.AddComponent<SnapscreenWindow>();
  windowFollower.snapscreen = &snapscreen;
  windowFollower.window = &window;
  // Stands outside the window, so it can still be pressed while the window is hidden.
  SmallButton(others, "SnapscreenUnhide", "UNHIDE", [&snapscreen] { snapscreen.UnhideGUI(); }, 140.0f);

  // Added last so that the status lines come at the foot of the column, below the tools they
  // report on.
  status.coins = &StatusLine(content, "CoinsText");
  status.events = &StatusLine(content, "EventsText");
  status.timeScale = &StatusLine(content, "TimeScaleText");
  status.toolsLeft = &StatusLine(content, "ToolsLeftText");
  AddTopBar(scene);
}

}  // namespace scenes
