#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/event.h"
#include "lobby/game_menu.h"
#include "lobby/keno_game_menu.h"
#include "poker/core/paytable.h"
#include "shell/game.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}

// A tab of the poker game menu: the game it switches to and its hand counts, the first being the
// default (scene data). `families` stands in when the catalog lists none for the game.
struct GameMenuGroup {
  Game game = Game::SinglePlay;
  std::vector<Paytable::FamilyType> families{};
  std::vector<int> availableHandCounts{};
  engine::SceneObject* tab = nullptr;
  engine::Button* button = nullptr;
  engine::Image* tabImage = nullptr;

  bool MultipleHandCountsAvailable() const { return availableHandCounts.size() > 1; }
  // The families offered at the count (0 for a tab with one count); empty, logged, when the
  // catalog and the scene data list none.
  std::vector<Paytable::FamilyType> GetFamilies(int hands) const;
  // At the menu's active hand count.
  std::vector<Paytable::FamilyType> GetFamilies() const;
  // Selected: not pressable and drawn white; the others grey.
  void Enable(bool selected) const;
};

// A hand-count button of the tab row (scene data).
struct GameMenuHandButton {
  int hands = 1;
  engine::Button* btn = nullptr;
};

// On a tab's object: each frame the selected tab (the one not pressable) draws above its siblings.
class SortOrderGameMenuGroup : public engine::Component {
public:
  static constexpr int kSortingOrder = 25;
  static constexpr int kSelectedSortingOrder = 26;

  void Update() override;
};

// Shows the logo of the selected tab's game; hidden for a game without one.
class GameMenuGroupLogoImage : public engine::Component {
public:
  struct GameMenuGroupLogoPair {
    Game game = Game::SinglePlay;
    std::shared_ptr<const engine::Sprite> logo;
  };
  std::vector<GameMenuGroupLogoPair> gameGroups;
  engine::Image* img = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void ShowLogoOf(Game game) const;
  engine::Subscription groupChanged_;
};

// One family button of the poker game menu. A click override, when set, runs in place of the
// normal press.
class PokerGameMenuItem : public GameMenuItem {
public:
  Paytable::FamilyType familyType = Paytable::JacksBetter;
  std::function<void(PokerGameMenuItem&)> clickOverride;

  // The override when one is set, else the poker menu's press (ignored while a load runs).
  void OnPress();
};

// The game menu of the poker apps: a tab a game, a hand-count row for tabs with several counts,
// and a button a family under the selected tab.
class PokerGameMenu : public GameMenu {
public:
  using GameGroupChangedHandler = engine::Event<const GameMenuGroup&>;
  // Raised with the tab when the player switches tab or hand count.
  static GameGroupChangedHandler& OnGameGroupChanged();

  // The tabs, the hand-count buttons and the family buttons (scene data).
  std::vector<GameMenuGroup> gameGroups;
  std::vector<GameMenuHandButton> handButtons;
  std::vector<PokerGameMenuItem*> games;
  // Replaces games on screens that are not widescreen, when the scene has them.
  std::optional<std::vector<PokerGameMenuItem*>> tabletGames;
  // Index into gameGroups of the selected tab; none before the first selection.
  int activeGameTab = -1;
  // The selected hand count; 0 while the selected tab has one count.
  int activeHands = 0;
  PokerGameMenuItem* ActiveGameItem = nullptr;

  // The game menu when it is the poker one, else null.
  static PokerGameMenu* Instance() { return dynamic_cast<PokerGameMenu*>(GameMenu::Instance()); }
  static int ActiveHands();

  void Start() override;
  // Moves the tabs of the game order's games first, in that order.
  void SetGameGroupOrder();
  // Index of the first tab of the game; -1 when none.
  int GetGameGroupForGame(Game game) const;
  void GameGroupActivated(int group);
  void SetAvailableGameFamiliesForGameGroup(int group);
  // At start: tells the parts that follow the selected tab about it (the bingo game's picture).
  void SetCustomElements(int group);
  // Selects the tab and offers its families. Ignored while a load runs.
  void GameGroupButtonPressed(int group);
  void HandButtonPressed(int hands);
  void UpdateHighlightedGameMenuItem() override;
  // Hides the tabs of games without an available row or a built screen.
  void DisableUnavailableGames() override;
  // Once the default game has loaded: loads the family's paytable on the screen, closing the
  // menu when asked.
  void LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu);
  // Plays the family on the selected tab's game: in place when that scene is loaded, else after
  // loading its screen. Never changes the player's default game. Ignored while a load runs.
  void GameMenuItemPressed(PokerGameMenuItem& item);
  // Records that a game was started from the item.
  void LogGameStart(const PokerGameMenuItem& item);
  PokerGameMenuItem* GetGameItem(Paytable::FamilyType family) const;
  std::string GetLastPlayedLog() const override;
  // The most families any tab offers at any of its hand counts.
  int GetMaximumNumberOfActiveGameButtons() const override;

private:
  void EnableGameFamilyObjects(const std::vector<Paytable::FamilyType>& families);
  void ShowHandButtons(const GameMenuGroup& group);
  void HighlightFamily(const PokerGameMenuItem* item);
};
