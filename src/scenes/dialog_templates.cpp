#include "scenes/dialog_templates.h"

#include <array>
#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/bet_denom_select_dialog.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/game_interface.h"
#include "shell/dialog_system.h"

namespace scenes {
namespace {

using engine::SceneObject;


engine::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, int size) {
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

engine::Button& ChooserButton(SceneObject& parent, const std::string& name, const std::string& text) {
  SceneObject& object = engine::AddUiChild(parent, name);
  auto& element = object.AddComponent<engine::LayoutElement>();
  element.preferredWidth = 180;
  element.preferredHeight = 90;
  object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("button_normal");
  auto& button = object.AddComponent<engine::Button>();
  Label(object, "Label", text, 30);
  return button;
}

BetDenomSelectDialog* BuildBetDenomChooser(SceneObject& parent) {
  SceneObject& root = engine::AddUiChild(parent, "BetDenomSelectDialog");
  // Over the top of the table, clear of the hand the player is betting on.
  engine::RectTransform& rect = engine::UiRect(root);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0, -110});
  rect.SetSizeDelta({620, 520});
  root.AddComponent<engine::Image>().color = {0.05f, 0.1f, 0.25f, 1.0f};
  auto& dialog = root.AddComponent<BetDenomSelectDialog>();
  dialog.choiceSprite = engine::Sprite::Named("button_normal");
  dialog.currentChoiceSprite = engine::Sprite::Named("button_deal_normal");

  SceneObject& header = engine::AddUiChild(root, "BetDenomHeader");
  engine::RectTransform& headerRect = engine::UiRect(header);
  headerRect.SetAnchors({0, 1}, {1, 1});
  headerRect.SetPivot({0.5f, 1.0f});
  headerRect.SetSizeDelta({0, 90});
  Label(header, "BetDenomHeaderText", BetDenomSelectDialog::kHeader, 28);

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
    SceneObject& choice = ChooserButton(grid, "BetDenom" + name, name).Object();
    auto& select = choice.AddComponent<BetDenomSelectButton>();
    select.bet = denom;
    select.betDenomSelectDialog = &dialog;
  }

  SceneObject& close = ChooserButton(root, "BetDenomClose", "CLOSE").Object();
  engine::RectTransform& closeRect = engine::UiRect(close);
  closeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  closeRect.SetPivot({0.5f, 0});
  closeRect.SetAnchoredPosition({0, 16});
  closeRect.SetSizeDelta({180, 80});
  dialog.closeButton = close.GetComponent<engine::Button>();
  return &dialog;
}

}  // namespace

void RegisterDialogTemplates() {
  DialogSystem::RegisterTemplate<BetDenomSelectDialog>(BuildBetDenomChooser);
}

}  // namespace scenes
