/*
 * Builds a sample screen for trying out the Kx popup manager, its HUD, fly-off texts, a recycling
 * list and a follower label. The templates are first registered as prefabs under names, and the
 * scene then loads them by those names, so registration has to come first. Button clicks go to
 * SampleController, which asks the manager to open or queue popups or counts up the coins in the
 * current HUD, and writes the manager's open and queued counts to the status line each frame. A
 * popup closes itself by finding its own dialog and handing it to the manager.
 */
#include "scenes/kx_popup_sample.h"

#include <cmath>
#include <string>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/recycling_grid.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "lobby/kx_ui_manager.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "shell/grid_scroll_adapter.h"
#include "shell/kx_asset_manager.h"
#include "shell/kx_hud.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace Morrowick;

// The templates are registered under the resources folder plus the name but loaded by the bare
// name, so both sides share these constants.
constexpr const char* kHudName = "SampleHud";
constexpr const char* kFlyOffName = "FlyOffText";
constexpr const char* kCellName = "SampleCell";
constexpr const char* kMiddleLayerName = "ModalMiddleLayer";

// Both anchors are the same point, so the size delta is the full size whatever the parent
// measures: {560, 320} gives 560 by 320.
SceneObject& Place(SceneObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size) {
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  return object;
}

// A popup's own close button closes it through the manager.
class SampleCloseButton : public KxButtonCloseDialog {
public:
  // Popups are made in a running scene, so the button is bound as this component is enabled.
  void OnEnable() override {
    if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
  }
  // The handler captures this, so it must not outlive the enabled component; enabling again
  // subscribes afresh.
  void OnDisable() override { click_.Reset(); }
  // The manager and the dialog are looked up at the click, because the popup's template knows
  // neither. If one is missing, nothing is closed.
  void OnClick() override {
    KxButtonCloseDialog::OnClick();
    KxUIManager* manager = KxUIManager::Instance();
    auto* popup = Object().GetComponentInParent<KxDialog>();
    if (manager && popup) manager->CloseDialog(*popup);
  }

private:
  // Empty while disabled, or when the object has no Button.
  engine::Subscription click_;
};

SceneObject& BuildPopup(SceneObject& parent, const std::string& name) {
  SceneObject& root = Place(parent, name, {0.5f, 0.5f}, {560, 320});
  root.AddComponent<engine::Image>().color = {0.1f, 0.15f, 0.35f, 1};
  auto& popup = root.AddComponent<KxDialog>();
  popup.dialogIdentifier = name;
  popup.openDuration = 0.3f;
  SceneObject& title = Place(root, "PopupTitle", {0.5f, 0.75f}, {520, 80});
  AddLabel(title, "PopupTitleText", name, 30);
  SceneObject& close = AddTextButton(root, "PopupCloseButton", "CLOSE").Object();
  engine::RectTransform& closeRect = engine::UiRect(close);
  closeRect.SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  // Goes on the button's own object, where OnEnable looks for the Button, and below root, where
  // the search through the parents finds the KxDialog.
  close.AddComponent<SampleCloseButton>();
  return root;
}

SceneObject& BuildHud(SceneObject& parent) {
  SceneObject& root = Place(parent, kHudName, {0.5f, 1.0f}, {600, 80});
  // The pivot at the top edge hangs the HUD down from the parent's top; with a centred pivot, half
  // of its 80 units would stand above it.
  engine::UiRect(root).SetPivot({0.5f, 1.0f});
  auto& hud = root.AddComponent<KxHud>();
  SceneObject& coins = Place(root, "CoinsDisplay", {0.5f, 0.5f}, {300, 70});
  auto& display = coins.AddComponent<KxHudResourceDisplay>();
  // Must match the name that SampleController::Coins asks for, or the coins are neither set nor
  // counted up.
  display.ResourceName = "coins";
  display.AmountLabel = &AddLabel(coins, "CoinsText", "0", 40);
  hud.ResourceDisplays.push_back(&display);
  return root;
}

// The label starts empty; CountUp passes the text to show to SpawnText.
SceneObject& BuildFlyOff(SceneObject& parent) {
  SceneObject& root = Place(parent, kFlyOffName, {0.5f, 0.5f}, {200, 60});
  AddLabel(root, "FlyOffLabel", "", 36);
  return root;
}

class SampleCell : public GridScrollItemCell<std::string> {
public:
  engine::Text* label = nullptr;
  void SetData(const std::string& item) override {
    // The label is null until BuildCell sets it, just after adding the component; data arriving
    // earlier is dropped.
    if (label) label->text = item;
  }
};

SceneObject& BuildCell(SceneObject& parent) {
  SceneObject& root = engine::AddUiChild(parent, "Cell");
  root.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.2f, 0.8f};
  SceneObject& content = engine::AddUiChild(root, "GRP_Content");
  engine::Stretch(content);
  // The cell component sits on the stretched child, not on the root that carries the background.
  auto& cell = content.AddComponent<SampleCell>();
  cell.label = &AddLabel(content, "CellText", "", 24);
  return root;
}

class SampleListAdapter : public GridScrollAdapter<ItemViewHolder<SampleCell>, std::string, SampleCell> {
public:
  // The optional is filled on each call, with "Item 1" to "Item 40" in order.
  std::optional<std::vector<std::string>> GetData() override {
    std::vector<std::string> items;
    for (int i = 1; i <= 40; ++i) items.push_back("Item " + std::to_string(i));
    return items;
  }
};

// Moves the follower's target to and fro across the screen's edge.
class SampleMover : public engine::Component {
public:
  void Update() override {
    engine::RectTransform& rect = *Object().Rect();
    const float span = static_cast<float>(engine::Screen::Width());
    // The sine runs from -1 to 1, so the target swings 0.6 of the screen width to either side of
    // its centre anchor. The edge is 0.5 away: on a screen 1000 wide it reaches 600 and passes the
    // edge by 100. The width is read each frame, so a resized screen is followed.
    rect.SetAnchoredPosition({std::sin(static_cast<float>(engine::Time::Now()) * 0.8f) * span * 0.6f, 0});
  }
};

// Wires the sample's buttons and shows what the manager holds.
class SampleController : public engine::Component {
public:
  // BuildKxPopupSample sets these pointers, and the controller does not own them. The manager and
  // flyOff are used without a null check, so they must be set before Start or a click; status may
  // stay null.
  KxUIManager* manager = nullptr;
  KxFlyOffTextManager* flyOff = nullptr;
  engine::Text* status = nullptr;
  std::shared_ptr<const engine::Prefab> hud;

  void Start() override {
    manager->LoadPopupTemplates();
    manager->SwitchHUD(hud);
    // Has to follow SwitchHUD, since Coins looks in the manager's current HUD and gives null while
    // there is none.
    if (auto* coins = Coins()) coins->SetAmount(1000);
  }
  void Update() override {
    if (status)
      status->text = "open " + std::to_string(manager->ActiveDialogCount()) + " queued " +
                     std::to_string(manager->QueuedCount());
  }
  KxHudResourceDisplay* Coins() const {
    return manager->CurrentHud() ? manager->CurrentHud()->GetHudDisplayForResourceName("coins") : nullptr;
  }
  // Opens the first of the custom dialogs and does nothing while the list is empty.
  void OpenPopup() {
    if (!manager->CustomDialogs.empty()) manager->OpenDialog(manager->CustomDialogs.front(), "sample");
  }
  // Queues the help popup before the about popup. Prefab names carry the resources folder in
  // front, so the folder is added before comparing; a name without a match is passed over.
  void QueueTwo() {
    for (const char* name : {"HelpDialog", "AboutDialog"})
      for (const auto& popup : manager->CustomDialogs)
        if (popup.prefab->Name() == std::string(KxAssetManager::ResourcesFolder) + name) {
          manager->ChainOpenDialog(popup);
          // One match per name is enough; going on could queue a second popup of the same name.
          break;
        }
  }
  // Counts from the display's Amount, so the first press after Start asks for 1250. The text
  // starts at the coin display's position, and its "+250" is written separately from the number
  // added, so change both together.
  void CountUp() {
    if (auto* coins = Coins()) {
      coins->SetDisplayAmount(coins->Amount + 250);
      flyOff->SpawnText("+250", coins->Object().Rect()->Position(), 1.5f, {1, 0.85f, 0.2f, 1});
    }
  }
};

}  // namespace

void RegisterKxPopupSampleTemplates() {
  const std::string folder(KxAssetManager::ResourcesFolder);
  for (std::string_view name : PopupDialogConfig::PopupNames) {
    const std::string popupName(name);
    // The factory runs after this loop has moved on, so it captures its own copy of the name.
    engine::Prefab::Register(folder + popupName,
                             [popupName](SceneObject& parent) -> SceneObject& { return BuildPopup(parent, popupName); });
  }
  engine::Prefab::Register(folder + kMiddleLayerName, [](SceneObject& parent) -> SceneObject& {
    SceneObject& layer = engine::AddUiChild(parent, kMiddleLayerName);
    engine::Stretch(layer);
    layer.AddComponent<engine::Image>().color = engine::Color::Clear();
    return layer;
  });
  engine::Prefab::Register(folder + kHudName, BuildHud);
  engine::Prefab::Register(folder + kFlyOffName, BuildFlyOff);
  engine::Prefab::Register(folder + kCellName, BuildCell);
}

void BuildKxPopupSample(engine::Scene& scene) {
  RegisterKxPopupSampleTemplates();
  SceneObject& root = scene.CreateObject("KxPopupSample");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::Image>().color = {0.02f, 0.2f, 0.1f, 1};

  // World units are screen pixels: the camera sits at the screen's centre.
  SceneObject& eye = engine::AddUiChild(root, "Main Camera");
  engine::Stretch(eye);
  auto& camera = eye.AddComponent<engine::Camera>();
  // The orthographic size is half the visible height: a screen 1280 high gives 640 around a centre
  // at y 640, so the view spans 0 to 1280.
  camera.orthographicSize = engine::Screen::Height() * 0.5f;
  camera.position = {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, -10};

  SceneObject& hudPanel = engine::AddUiChild(root, "HudPanel");
  engine::Stretch(hudPanel);

  SceneObject& buttons = Place(root, "Buttons", {0.5f, 0.15f}, {900, 100});
  auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // The click handlers below hold a reference to this controller. Its manager and flyOff are
  // filled in at the end of the function, which is soon enough because the handlers read them at
  // the click.
  auto& controller = root.AddComponent<SampleController>();
  AddTextButton(buttons, "OpenPopupButton", "POPUP", {200, 90}).Object().AddComponent<ButtonBinding>().onClick =
      [&controller] { controller.OpenPopup(); };
  AddTextButton(buttons, "QueuePopupButton", "QUEUE 2", {200, 90}).Object().AddComponent<ButtonBinding>().onClick =
      [&controller] { controller.QueueTwo(); };
  AddTextButton(buttons, "CountUpButton", "+250", {200, 90}).Object().AddComponent<ButtonBinding>().onClick =
      [&controller] { controller.CountUp(); };

  SceneObject& statusArea = Place(root, "Status", {0.5f, 0.05f}, {600, 50});
  controller.status = &AddLabel(statusArea, "PopupStatus", "", 26);

  SceneObject& list = Place(root, "GridList", {0.15f, 0.55f}, {220, 500});
  auto& grid = list.AddComponent<engine::RecyclingGrid>();
  grid.cellPrefab = KxAssetManager::Load(kCellName);
  // A row takes 60 plus 8, so the list's 500 units hold seven rows (7 x 68 = 476) and the 40 items
  // have to scroll.
  grid.cellSize = {200, 60};
  grid.spacing = {0, 8};
  list.AddComponent<SampleListAdapter>();

  SceneObject& target = Place(root, "FollowTarget", {0.5f, 0.55f}, {60, 60});
  target.AddComponent<engine::Image>().color = {0.9f, 0.3f, 0.3f, 1};
  target.AddComponent<SampleMover>();
  SceneObject& follower = Place(root, "Follower", {0.5f, 0.55f}, {160, 40});
  auto& follow = follower.AddComponent<KxUIFollowTarget>();
  // The target reaches 30 above its centre and the 40-high label 20 below its own, so 60 leaves a
  // gap of 10.
  follow.Offset = {0, 60, 0};
  follow.SetTarget(&target);
  AddLabel(follower, "FollowerLabel", "FOLLOWING", 24);

  SceneObject& safeArea = engine::AddUiChild(root, "ScreenSafeArea");
  engine::Stretch(safeArea);
  SceneObject& modal = engine::AddUiChild(safeArea, "ModalLayer");
  engine::Stretch(modal);
  modal.AddComponent<engine::Image>().color = engine::Color::Clear();
  // Starts inactive, so the modal layer is absent until it is switched on; the manager is handed
  // it below.
  modal.SetActive(false);

  auto& manager = root.AddComponent<KxUIManager>();
  manager.HudPanel = &hudPanel;
  manager.ScreenSafeArea = &safeArea;
  manager.canvasModalLayer = &modal;
  manager.canvasModalMiddleLayerTemplate = KxAssetManager::Load(kMiddleLayerName);
  manager.DialogOpenDuration = 0.3f;
  manager.DialogCloseDuration = 0.3f;
  auto& flyOff = root.AddComponent<KxFlyOffTextManager>();
  flyOff.FlyOffTextTemplate = KxAssetManager::Load(kFlyOffName);
  // Completes the controller added earlier; its Start uses both the manager and the HUD template.
  controller.manager = &manager;
  controller.flyOff = &flyOff;
  controller.hud = KxAssetManager::Load(kHudName);
}

}  // namespace scenes
