#pragma once

#include <string>
#include <vector>

#include "lobby/game.h"

namespace engine {
class Scene;
}

namespace scenes {

// One of the draw poker screens a player can choose from: the main hand takes the player's
// holds and the other hands follow it, each drawing from its own pack.
struct PokerScreen {
  Game game = Game::SinglePlay;
  int hands = 1;
  std::string sceneName;
};

// The base of the poker screens' scene names; each screen adds its hand-count suffix.
inline constexpr const char* kPokerSceneBase = "Poker";

// The one-, three-, five- and ten-hand screens.
const std::vector<PokerScreen>& PokerScreens();
// The screen with that many hands; null when there is none.
const PokerScreen* FindPokerScreen(int hands);

// Builds a poker screen for a 720x1280 portrait canvas: the round's states and dealer, the
// hands, the pay grid (one hand) or the rows of other hands, the control panel and the meters.
void BuildPokerScreen(engine::Scene& scene, const PokerScreen& screen);

}  // namespace scenes
