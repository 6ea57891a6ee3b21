#include "scenes/four_card_ambrel_keno_screen.h"

#include <string>

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game.h"
#include "keno/games/ambrel_screen_safe_area.h"
#include "keno/games/four_card_ambrel_bonus_animation.h"
#include "keno/games/four_card_ambrel_game_interface.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "keno/games/scarab_animate.h"
#include "scenes/screen_widgets.h"

namespace scenes {

using engine::Color;
using engine::SceneObject;

namespace {

// The bonus door over the whole table, its artworks and the bonus win on it, and the large
// multiplier above it; it stands open and off until the bonus closes it.
void BuildFourCardAmbrelDoor(SceneObject& canvas) {
  SceneObject& holder = engine::AddUiChild(canvas, "BonusDoorLayer");
  engine::Stretch(holder);
  auto& animation = holder.AddComponent<FourCardAmbrelBonusAnimation>();
  SceneObject& door = engine::AddUiChild(holder, "BonusDoor");
  engine::Stretch(door);
  engine::UiRect(door).SetAnchoredPosition({0.0f, FourCardAmbrelBonusAnimation::OpenPosition});
  auto& image = door.AddComponent<engine::Image>();
  image.color = Color{0.22f, 0.14f, 0.05f, 1.0f};
  animation.bonusPanel = &image;
  auto artwork = [&door](const std::string& name, const std::string& caption) {
    SceneObject& object = engine::AddUiChild(door, name);
    engine::Stretch(object);
    AddLabel(object, name + "Text", caption, 48).color = Color{1.0f, 0.82f, 0.3f, 1.0f};
    return &object;
  };
  animation.startSprite = artwork("DoorStart", "12 FREE GAMES");
  animation.finalWinSprite = artwork("DoorWin", "BONUS WIN");
  animation.finalNoWinSprite = artwork("DoorNoWin", "NO BONUS WIN");
  SceneObject& win = engine::AddUiChild(door, "DoorWinBox");
  engine::UiRect(win).SetAnchors({0.0f, 0.3f}, {1.0f, 0.4f});
  engine::UiRect(win).SetSizeDelta({0, 0});
  animation.winLabel = &AddLabel(win, "DoorWinText", "", 64);
  SceneObject& multiplier = engine::AddUiChild(holder, "LargeMultiplier");
  engine::UiRect(multiplier).SetAnchors({0.0f, 0.55f}, {1.0f, 0.75f});
  engine::UiRect(multiplier).SetSizeDelta({0, 0});
  animation.largeMultiplier = &AddLabel(multiplier, "LargeMultiplierText", "", 160);
}

}  // namespace

void AddAmbrelScreenSafeArea(SceneObject& content) {
  auto& safeArea = content.AddComponent<AmbrelScreenSafeArea>();
  safeArea.canvas = content.GetComponentInParent<engine::Canvas>();
}

void AddFourCardAmbrelBonusParts(engine::Scene& scene) {
  AddAmbrelScreenSafeArea(*scene.Find("KenoCanvas")->FindChild("Content"));
  auto* game = scene.Find("KenoGame")->GetComponent<FourCardAmbrelKenoGame>();
  for (int card = 0; card < FourCardAmbrelKenoGame::kCards; ++card) {
    SceneObject* button = scene.Find("CardButton" + std::string(1, KenoCard::kLetters[card]));
    if (!button) continue;
    SceneObject& dimmer = engine::AddUiChild(*button, "CardDimmer");
    dimmer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::Stretch(dimmer);
    dimmer.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    dimmer.SetActive(false);
    game->cardDimmers[static_cast<std::size_t>(card)] = &dimmer;
  }
  // In the play bar's place during the bonus: rounds played and remaining, and the bonus win.
  SceneObject& buttons = *scene.Find("Buttons");
  SceneObject& group = engine::AddUiChild(*buttons.Parent(), "BonusGroup");
  group.SetSiblingIndex(buttons.SiblingIndex() + 1);
  engine::AddPreferredSize(group, kPortraitContentWidth, 96.0f);
  engine::AddRow(group, 8.0f);
  auto counter = [&group](const std::string& name, const std::string& caption) -> engine::Text& {
    SceneObject& cell = engine::AddUiChild(group, name + "Cell");
    engine::AddPreferredSize(cell, 200.0f, 96.0f);
    AddLabel(cell, name + "Caption", caption, 18).alignment = engine::TextAnchor::UpperCenter;
    return AddLabel(cell, name, "0", 34);
  };
  auto& panel = *scene.Find("Game")->GetComponent<FourCardAmbrelGameInterface>();
  panel.bonusPlayedLabel = &counter("BonusPlayedText", "PLAYED");
  panel.bonusRemainingLabel = &counter("BonusRemainingText", "REMAINING");
  panel.bonusWinLabel = &counter("BonusWinText", "BONUS WIN");
  panel.bonusUIGroup = &group;
  panel.playBar = &buttons;
  group.SetActive(false);
  BuildFourCardAmbrelDoor(*scene.Find("KenoCanvas"));
  auto& board = *scene.Find("Game")->GetComponent<FourCardAmbrelKenoCardDisplayController>();
  for (int number = 1; number <= KenoGame::kBoardSize; ++number) {
    SceneObject* cell = scene.Find("Cell" + std::to_string(number));
    if (!cell) continue;
    SceneObject& scarab = engine::AddUiChild(*cell, "Scarab" + std::to_string(number));
    scarab.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::Stretch(scarab);
    auto& image = scarab.AddComponent<engine::Image>();
    image.sprite = FolderSprite("ambrel", "scarab");
    image.raycastTarget = false;
    image.preserveAspect = true;
    // The art has one picture so far; more frames flip through at the component's speed.
    scarab.AddComponent<ScarabAnimate>().animatedImages = {image.sprite};
    scarab.SetActive(false);
    board.scarabs.push_back(&scarab);
  }
}

}  // namespace scenes
