/*
 * Assembles the level-up dialog in code and registers the builder as "LevelUpDialog", the name it
 * is later instantiated by. The builder adds LevelUpDialog to the root first, then points the
 * component's fields at the panel lines as it creates them. Nothing here reads the player's level:
 * the dialog fills in the varying texts once it is created.
 */
#include "scenes/level_up_dialog_template.h"

#include <string>

#include "engine/button.h"
#include "engine/layout_element.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/level_up_dialog.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr float kLineWidth = 540.0f;

engine::Text& LineText(SceneObject& panel, const std::string& name, const std::string& text, int size, float height) {
  return AddPanelLine(panel, name, text, size, {kLineWidth, height});
}

// For lines whose wording stays fixed: the caller gets the object, which it can switch on and off,
// instead of the text.
SceneObject& Line(SceneObject& panel, const std::string& name, const std::string& text, int size, float height) {
  return LineText(panel, name, text, size, height).Object();
}

// The level, its coins, the max-level or level-up caption, and the hint of the first level-up.
SceneObject& BuildLevelUpDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "LevelUpDialog");
  auto& dialog = root.AddComponent<LevelUpDialog>();
  SceneObject& panel = AddDialogPanel(root, {600, 560}, kDialogPanelColour, 10, {30, 30, 24, 24});
  Line(panel, "LevelUpTitle", "LEVEL UP!", 40, 70);
  dialog.levelUpText = &Line(panel, "LevelUpText", "YOU REACHED LEVEL", 26, 40);
  dialog.maxLevelText = &Line(panel, "MaxLevelText", "YOU REACHED THE TOP LEVEL", 26, 40);
  dialog.maxLevelText->SetActive(false);
  // The number and the reward start empty, so a level missing from the level table shows blanks
  // instead of a wrong figure.
  dialog.levelNumber = &LineText(panel, "LevelNumber", "", 64, 90);
  dialog.reward = &LineText(panel, "LevelUpReward", "", 34, 60);
  dialog.TutorialMessage = &Line(panel, "TutorialMessage", "Every bet earns experience, and every new level pays coins.", 22, 70);
  dialog.TutorialMessage->SetActive(false);
  dialog.closeButton = &AddTextButton(panel, "LevelUpClose", "OK", {180, 80});
  return root;
}

}  // namespace

void RegisterLevelUpDialogTemplate() { engine::Prefab::Register("LevelUpDialog", BuildLevelUpDialog); }

}  // namespace scenes
