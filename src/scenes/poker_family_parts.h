#pragma once

// Building blocks a poker family's scene data shares with the plain screens.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene_object.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "scenes/poker_screen.h"
#include "shell/game.h"

namespace scenes {

// The round's states in their order; a family swaps in its own state classes.
template <typename IdleState = Idle, typename DealState = States::Deal, typename HoldState = Hold,
          typename DrawState = States::Draw, typename RollupState = States::Rollup>
std::vector<State*> RoundStates(engine::SceneObject& states) {
  return {
      &states.AddChild("Idle").AddComponent<IdleState>(),
      &states.AddChild("Deal").AddComponent<DealState>(),
      &states.AddChild("Hold").AddComponent<HoldState>(),
      &states.AddChild("Draw").AddComponent<DrawState>(),
      &states.AddChild("Evaluate").AddComponent<Evaluate>(),
      &states.AddChild("Rollup").AddComponent<RollupState>(),
      &states.AddChild("BonusGame").AddComponent<BonusGame>(),
  };
}

// One bet for every hand on the one-hand screen; the others choose hands and bet per hand.
template <typename HandsBets>
BetManager& AddBets(engine::SceneObject& game, const PokerScreen& screen, std::int32_t bonusBetPerHand) {
  BetManager& bets =
      screen.hands <= 1 ? game.AddComponent<BetManager>() : static_cast<BetManager&>(game.AddComponent<HandsBets>());
  bets.maximumBonusBetPerHand = bonusBetPerHand;
  return bets;
}

// The plain hand displays: full cards for the main hand, small ones for the others.
HandInterface& AddPlainHandDisplay(engine::SceneObject& object, bool mainHand);

// A picture laid over the screen at a fixed place, outside every layout.
engine::SceneObject& AddFloatingImage(engine::SceneObject& parent, const std::string& name, engine::Vector2 anchor,
                                      engine::Vector2 size);

// The round-multiplier games' card-pick tool, with the button that forces the next round's
// multiplier.
Pick::CardPickPanel& AddGlintmarkCardPick(engine::SceneObject& object);

// A family's one-, three-, five- and ten-hand screens, named from its scene base.
std::vector<PokerScreen> FamilyScreens(Game game, const PokerFamily& family);

// A game's screen and its portrait twin, named after the game, the twin with "_Portrait" added.
std::vector<PokerScreen> LandscapeAndPortraitScreens(Game game, int hands, const PokerFamily& landscape,
                                                     const PokerFamily& portrait);

}  // namespace scenes
