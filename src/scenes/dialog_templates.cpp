#include "scenes/dialog_templates.h"

#include <array>
#include <string>
#include <type_traits>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/bet_denom_select_dialog.h"
#include "economy/out_of_coins_dialog.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/game_interface.h"
#include "scenes/ui_parts.h"
#include "shell/dialog_system.h"
#include "shell/dialog_testing.h"
#include "shell/startup_dialogs.h"

namespace scenes {
namespace {

using engine::SceneObject;


// A dialog's root fills the dialog layer; its panel sits in the middle.
SceneObject& DialogRoot(SceneObject& parent, const std::string& name) {
  SceneObject& root = engine::AddUiChild(parent, name);
  engine::Stretch(root);
  return root;
}

SceneObject& CentredPanel(SceneObject& root, engine::Vector2 size) {
  SceneObject& panel = engine::AddUiChild(root, "Panel");
  engine::RectTransform& rect = engine::UiRect(panel);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  panel.AddComponent<engine::Image>().color = {0.05f, 0.1f, 0.25f, 0.95f};
  return panel;
}

// A button at the middle of the panel's bottom edge.
engine::Button& BottomButton(SceneObject& panel, const std::string& name, const std::string& text, float margin) {
  engine::Button& button = AddTextButton(panel, name, text, {180, 80});
  engine::RectTransform& rect = engine::UiRect(button.Object());
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, margin});
  return button;
}

SceneObject& BuildBetDenomChooser(SceneObject& parent) {
  SceneObject& dialogRoot = DialogRoot(parent, "BetDenomSelectDialog");
  SceneObject& root = CentredPanel(dialogRoot, {620, 520});
  // Over the top of the table, clear of the hand the player is betting on.
  engine::RectTransform& rect = engine::UiRect(root);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0, -110});
  root.GetComponent<engine::Image>()->color = {0.05f, 0.1f, 0.25f, 1.0f};
  auto& dialog = dialogRoot.AddComponent<BetDenomSelectDialog>();
  dialog.choiceSprite = engine::Sprite::Named("button_normal");
  dialog.currentChoiceSprite = engine::Sprite::Named("button_deal_normal");

  SceneObject& header = engine::AddUiChild(root, "BetDenomHeader");
  engine::RectTransform& headerRect = engine::UiRect(header);
  headerRect.SetAnchors({0, 1}, {1, 1});
  headerRect.SetPivot({0.5f, 1.0f});
  headerRect.SetSizeDelta({0, 90});
  AddLabel(header, "BetDenomHeaderText", BetDenomSelectDialog::kHeader, 28);

  SceneObject& grid = engine::AddUiChild(root, "BetDenomChoices");
  engine::RectTransform& gridRect = engine::UiRect(grid);
  gridRect.SetAnchors({0, 0}, {1, 1});
  gridRect.SetOffsetMin({20, 110});
  gridRect.SetOffsetMax({-20, -100});
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {180, 90};
  layout.spacing = {16, 16};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 3;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  for (const int denom : BetDenomSelectDialog::Denominations()) {
    const std::string name = GameInterface::DenomImageName(denom);
    SceneObject& choice = AddTextButton(grid, "BetDenom" + name, name).Object();
    auto& select = choice.AddComponent<BetDenomSelectButton>();
    select.bet = denom;
    select.betDenomSelectDialog = &dialog;
  }

  dialog.closeButton = &BottomButton(root, "BetDenomClose", "CLOSE", 16);
  return dialogRoot;
}

// A title, a text and a close button.
template <typename T>
SceneObject& BuildMessageDialog(SceneObject& parent, const std::string& name, const std::string& title,
                                const std::string& description) {
  SceneObject& root = DialogRoot(parent, name);
  auto& dialog = root.AddComponent<T>();
  SceneObject& panel = CentredPanel(root, {600, 420});

  SceneObject& titleArea = engine::AddUiChild(panel, "TitleArea");
  engine::RectTransform& titleRect = engine::UiRect(titleArea);
  titleRect.SetAnchors({0, 1}, {1, 1});
  titleRect.SetPivot({0.5f, 1.0f});
  titleRect.SetSizeDelta({-40, 90});
  engine::Text& titleText = AddLabel(titleArea, "Title", title, 32);

  SceneObject& body = engine::AddUiChild(panel, "Body");
  engine::RectTransform& bodyRect = engine::UiRect(body);
  bodyRect.SetAnchors({0, 0}, {1, 1});
  bodyRect.SetOffsetMin({30, 120});
  bodyRect.SetOffsetMax({-30, -100});
  engine::Text& descriptionText = AddLabel(body, "Description", description, 26);

  dialog.closeButton = &BottomButton(panel, "CloseButton", "OK", 20);
  if constexpr (std::is_base_of_v<GenericDialog, T>) {
    dialog.titleLabel = &titleText;
    dialog.descriptionLabel = &descriptionText;
  }
  return root;
}

}  // namespace

void RegisterDialogTemplates() {
  engine::Prefab::Register("BetDenomSelectDialog", BuildBetDenomChooser);
  engine::Prefab::Register("GenericDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<GenericDialog>(parent, "GenericDialog", "", "");
  });
  engine::Prefab::Register("BannedPlayerDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<BannedPlayerDialog>(parent, "BannedPlayerDialog", "ACCOUNT SUSPENDED",
                                                  "This account has been suspended.");
  });
  engine::Prefab::Register("ForcedUpgradeDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<ForcedUpgradeDialog>(parent, "ForcedUpgradeDialog", "UPDATE REQUIRED",
                                                   "Please update the app to keep playing.");
  });
  engine::Prefab::Register("OutOfCoinsDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<OutOfCoinsDialog>(parent, "OutOfCoinsDialog", "OUT OF COINS!",
                                                "Your balance does not cover this bet.");
  });
#ifdef TRESMONTE_DEV_TOOLS
  engine::Prefab::Register("TestDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessageDialog<TestDialog>(parent, "TestDialog", "TEST", "A dialog for trying the manager.");
  });
#endif
}

}  // namespace scenes
