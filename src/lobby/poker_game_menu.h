#pragma once

#include "engine/event.h"
#include "lobby/game.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable.h"

#include <functional>
#include <vector>

#include "engine/component.h"

// A group of the poker game menu: the game the player switches to.
struct GameMenuGroup {
  Game game = Game::SinglePlay;
  // The pay-table families the group offers for its selected hand count.
  std::vector<Paytable::FamilyType> families{};

  const std::vector<Paytable::FamilyType>& GetFamilies() const { return families; }
};

// An entry of a game menu; its highlight marks the game being played.
class GameMenuItem : public engine::Component {
public:
  engine::SceneObject* highlight = nullptr;
  void SetActiveGame(bool active);
};

// A family button of the poker game menu. A click override, when set, runs in place of the
// normal press.
class PokerGameMenuItem : public GameMenuItem {
public:
  Paytable::FamilyType familyType = Paytable::JacksBetter;
  std::function<void(PokerGameMenuItem&)> clickOverride;

  // The override when one is set; the menu's own family switch is not part of this menu yet.
  void OnPress() {
    if (clickOverride) clickOverride(*this);
  }
};

// The game menu of poker screens.
class PokerGameMenu : public GameMenu {
public:
  using GameGroupChangedHandler = engine::Event<const GameMenuGroup&>;
  // Raised with the group the player switched to.
  static GameGroupChangedHandler& OnGameGroupChanged();

  // The game menu when it is the poker one, else null.
  static PokerGameMenu* Instance() { return dynamic_cast<PokerGameMenu*>(GameMenu::Instance()); }
  // Once the default game has loaded: loads the family's paytable on the screen, closing the
  // menu when asked.
  void LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu);

  std::vector<GameMenuGroup> gameGroups;
  // Records that a game was started from the item.
  void LogGameStart(const PokerGameMenuItem& item);

};
