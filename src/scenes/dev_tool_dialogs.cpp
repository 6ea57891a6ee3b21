/*
 * Registers the admin dialog's template in development builds; in other builds the same function
 * is empty, so callers need no condition of their own. The dialog's buttons come from a table that
 * pairs an object name and a label with a member function of AdminDialog. A click travels from the
 * button to its AdminOperationButton, which finds the dialog among its parents and calls that
 * function on it.
 */
#include "scenes/dev_tool_dialogs.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_failure_dialog.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/admin_dialog.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;


// Both anchors sit at the parent's centre, so the size delta is the panel's actual size and does
// not follow the screen.
SceneObject& CentredPanel(SceneObject& root, engine::Vector2 size) {
  SceneObject& panel = engine::AddUiChild(root, "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  return panel;
}

// The preferred size is there for the column layout of the parent, which places the line.
engine::Text& Line(SceneObject& parent, const std::string& name, const std::string& text, int size) {
  SceneObject& line = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(line, 600.0f, 48.0f);
  return AddText(line, text, size);
}

// One row of the button table. The operation must take no arguments and return nothing.
struct AdminButton {
  const char* name;
  const char* label;
  void (AdminDialog::*operation)();
};

// Calls its operation on the admin dialog above it when the button on its object is clicked.
// It binds at start, as copies of the template are made in a running scene.
class AdminOperationButton : public engine::Component {
public:
  // Assigned after the component is added and read in Start. If it is still null by then, the
  // button gets no click handler.
  void (AdminDialog::*operation)() = nullptr;

  void Start() override {
    auto* button = GetComponent<engine::Button>();
    if (!button || !operation) return;
    // std::invoke, as GCC 12's unoptimised vptr check misreads a member-pointer call written in a
    // lambda and stops the program.
    click_ = button->onClick.Subscribe([this] {
      // The dialog is looked up at click time from the button's own place in the tree, so a copy
      // acts on the dialog it belongs to and not on the template. Without a dialog above it the
      // click does nothing.
      if (auto* dialog = Object().GetComponentInParent<AdminDialog>()) std::invoke(operation, dialog);
    });
  }

private:
  // The handler captures this, so its subscription is kept together with the component.
  engine::Subscription click_;
};

// Built on the first call and shared afterwards. The order here is the order in the grid.
const std::vector<AdminButton>& AdminButtons() {
  static const std::vector<AdminButton> buttons{
      {"AdminPurchaseSuccess", "PURCHASE OK", &AdminDialog::ShowPurchaseSuccess},
      {"AdminPurchaseFailure", "PURCHASE FAIL", &AdminDialog::ShowPurchaseFailure},
      {"AdminLevelUp", "LEVEL UP", &AdminDialog::ShowLevelUp},
      {"AdminPlayTutorial", "TUTORIAL", &AdminDialog::OnPlayTutorial},
      {"AdminResetRating", "RESET RATING", &AdminDialog::ResetRating},
      {"AdminResetSessions", "RESET SESSIONS", &AdminDialog::ResetSessions},
      {"AdminAdd5Sessions", "+5 SESSIONS", &AdminDialog::Add5Sessions},
      {"AdminResetHourlyBonus", "RESET HOURLY", &AdminDialog::ResetHourlyBonus},
      {"AdminDailyBonus", "DAILY BONUS", &AdminDialog::DoDailyBonus},
      {"AdminIncrementStreak", "STREAK +1", &AdminDialog::IncrementDailyBonusStreak},
      {"AdminAddCoins", "+1000 COINS", &AdminDialog::OnAddCoins},
      {"AdminLowCredits", "LOW CREDITS", &AdminDialog::OnSetLowCredits},
      {"AdminRateInStore", "RATE", &AdminDialog::RateInStore},
  };
  return buttons;
}

SceneObject& BuildAdminDialog(SceneObject& parent) {
  SceneObject& root = engine::AddUiChild(parent, "AdminDialog");
  engine::Stretch(root);
  auto& dialog = root.AddComponent<AdminDialog>();
  SceneObject& panel = CentredPanel(root, {680, 940});
  Column(panel, 12.0f, engine::TextAnchor::UpperCenter).padding = {20, 20, 24, 24};
  Line(panel, "AdminTitle", "ADMIN", 36);
  dialog.sessionCount = &Line(panel, "AdminSessionText", "", 26);
  dialog.daysSinceInstall = &Line(panel, "AdminDaysText", "", 26);
  dialog.dailyBonusStreak = &Line(panel, "AdminStreakText", "", 26);

  SceneObject& grid = engine::AddUiChild(panel, "AdminButtons");
  // A row takes 74 plus 12 of spacing, or 86. The 13 buttons in two columns need 7 rows, which
  // leaves one free cell; a fifteenth button needs the 7 raised to 8.
  engine::AddPreferredSize(grid, 640.0f, 7 * 86.0f);
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {300, 74};
  layout.spacing = {16, 12};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 2;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  for (const AdminButton& entry : AdminButtons()) {
    engine::Button& button = AddTextButton(grid, entry.name, "", {300, 74});
    // The caption is set on the label itself because its font size has to be lowered too, to suit
    // the 300 wide cells.
    if (auto* label = button.Object().GetComponentInChildren<engine::Text>()) {
      label->text = entry.label;
      label->fontSize = 24;
    }
    button.Object().AddComponent<AdminOperationButton>().operation = entry.operation;
  }
  // Handed to the dialog through its field instead of being bound to an operation like the grid's
  // buttons.
  dialog.closeButton = &AddTextButton(panel, "AdminClose", "CLOSE");
  return root;
}

}  // namespace

void RegisterDevToolDialogTemplates() {
  // The name is the key under which the template is found, so it must match the one used to open
  // the dialog.
  engine::Prefab::Register("AdminDialog", BuildAdminDialog);
}

}  // namespace scenes

#else

namespace scenes {

void RegisterDevToolDialogTemplates() {}

}  // namespace scenes

#endif
