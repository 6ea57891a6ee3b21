#include "scenes/game_menu_lists.h"

#include <set>
#include <string>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "lobby/game_management.h"
#include "lobby/keno_game_menu.h"
#include "lobby/poker_game_menu.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "shell/app_constants.h"

namespace scenes {
namespace {

constexpr float kTopPadding = 112.0f;

bool IsKenoGame(Game game) {
  const auto value = static_cast<int>(game);
  return value >= static_cast<int>(Game::ClassicKeno) && value <= static_cast<int>(Game::GorrowKeno);
}

bool KenoApp() { return AppConstants::App() == AppType::Keno || AppConstants::App() == AppType::Ombrisk; }

// A column over part of the panel's width, from the top padding down.
engine::SceneObject& AddArea(engine::SceneObject& panel, const std::string& name, float left, float right) {
  engine::SceneObject& area = engine::AddUiChild(panel, name);
  engine::RectTransform& rect = engine::UiRect(area);
  rect.SetAnchors({left, 0}, {right, 1});
  rect.SetOffsetMin({0, 20});
  rect.SetOffsetMax({0, -kTopPadding});
  Column(area, 6, engine::TextAnchor::UpperCenter);
  return area;
}

// The marker of the game in play, shown by the entry's item.
engine::SceneObject& AddHighlight(engine::SceneObject& button) {
  engine::SceneObject& highlight = engine::AddUiChild(button, "Highlight");
  engine::Stretch(highlight);
  highlight.AddComponent<engine::Image>().color = {1, 0.85f, 0.2f, 0.35f};
  highlight.SetActive(false);
  return highlight;
}

// The jackpot marker at the entry's right end; shown by the entry for a game with jackpots.
engine::SceneObject& AddProgressivesMarker(engine::SceneObject& button) {
  engine::SceneObject& marker = engine::AddUiChild(button, "Progressives");
  engine::RectTransform& rect = engine::UiRect(marker);
  rect.SetAnchors({0.88f, 0.2f}, {0.98f, 0.8f});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  marker.AddComponent<engine::Image>().color = {1, 0.85f, 0.2f, 1};
  marker.SetActive(false);
  return marker;
}

GameMenu& AddKenoMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  engine::SceneObject& list = AddArea(panel, "GameMenuList", 0, 1);
  auto& menu = canvas.AddComponent<KenoGameMenu>();
  for (const GameData& row : GameManagement::Games()) {
    if (!IsKenoGame(row.game)) continue;
    engine::Button& button =
        AddButton(list, "GameMenu_" + std::string(GameName(row.game)), row.FormattedName, "button_normal", 560, 72);
    auto& item = button.Object().AddComponent<KenoGameMenuItem>();
    item.game = row.game;
    item.highlight = &AddHighlight(button.Object());
    item.progressivesDisplay = &AddProgressivesMarker(button.Object());
    button.Object().AddComponent<ButtonBinding>().onClick = [&item] { item.ButtonPressed(); };
    menu.games.push_back(&item);
  }
  // The game-info dialog is not part of this app yet: the button stays hidden unless switched on.
  engine::SceneObject& info = engine::AddUiChild(panel, "GameInfoButton");
  info.SetActive(false);
  menu.GameInfoButton = &info;
  return menu;
}

std::set<Paytable::FamilyType> AllMenuFamilies() {
  std::set<Paytable::FamilyType> families;
  for (const GameFamilies& entry : GameFamilyData::Families())
    for (const auto& [hands, listed] : entry.families) families.insert(listed.begin(), listed.end());
  return families;
}

GameMenu& AddPokerMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  engine::SceneObject& tabs = AddArea(panel, "GameMenuTabs", 0, 0.45f);
  engine::SceneObject& right = AddArea(panel, "GameMenuRight", 0.45f, 1);
  engine::SceneObject& hands = engine::AddUiChild(right, "GameMenuHands");
  engine::AddPreferredSize(hands, 380, 56);
  engine::AddRow(hands, 6);
  engine::SceneObject& familyList = engine::AddUiChild(right, "GameMenuFamilies");
  engine::AddPreferredSize(familyList, 380, 1000);
  Column(familyList, 4, engine::TextAnchor::UpperCenter);

  auto& menu = canvas.AddComponent<PokerGameMenu>();
  for (const GameData& row : GameManagement::Games()) {
    if (IsKenoGame(row.game)) continue;
    engine::Button& button =
        AddButton(tabs, "GameMenuTab_" + std::string(GameName(row.game)), row.FormattedName, "button_normal", 300, 42);
    GameMenuGroup group{row.game};
    if (row.MultipleHandsAvailable()) group.availableHandCounts = *row.AvailableHands;
    group.tab = &button.Object();
    group.button = &button;
    group.tabImage = button.Object().GetComponent<engine::Image>();
    // The selected tab draws above the others.
    button.Object().AddComponent<engine::Canvas>();
    button.Object().AddComponent<SortOrderGameMenuGroup>();
    const int index = static_cast<int>(menu.gameGroups.size());
    button.Object().AddComponent<ButtonBinding>().onClick = [&menu, index] { menu.GameGroupButtonPressed(index); };
    menu.gameGroups.push_back(group);
  }
  for (int count : {1, 3, 5, 10}) {
    engine::Button& button =
        AddButton(hands, "GameMenuHands_" + std::to_string(count), std::to_string(count), "button_normal", 80, 52);
    button.Object().AddComponent<ButtonBinding>().onClick = [&menu, count] { menu.HandButtonPressed(count); };
    button.Object().SetActive(false);
    menu.handButtons.push_back({count, &button});
  }
  for (Paytable::FamilyType family : AllMenuFamilies()) {
    engine::Button& button = AddButton(familyList, "GameMenuFamily_" + Paytable::FamilyTypeName(family),
                                       Paytable::GetFamilyTypeString(family), "button_normal", 360, 40);
    auto& item = button.Object().AddComponent<PokerGameMenuItem>();
    item.familyType = family;
    item.highlight = &AddHighlight(button.Object());
    button.Object().AddComponent<ButtonBinding>().onClick = [&item] { item.OnPress(); };
    button.Object().SetActive(false);
    menu.games.push_back(&item);
  }
  return menu;
}

}  // namespace

GameMenu& AddGameMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  GameMenu& menu = KenoApp() ? AddKenoMenu(canvas, panel) : AddPokerMenu(canvas, panel);
  menu.container = &panel;
  return menu;
}

}  // namespace scenes
