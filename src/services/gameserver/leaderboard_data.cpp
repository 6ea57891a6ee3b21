/*
 * Turns names back into enumeration values by comparing the text with each value's own name, so no
 * second table needs keeping. Matching is exact, including case.
 */
#include "services/gameserver/leaderboard_data.h"

PokerGameType::Type FamilyTypeFromName(const std::string& name) {
  for (int type = 0; type < PokerGameType::kTypeCount; ++type) {
    const auto family = static_cast<PokerGameType::Type>(type);
    if (PokerGameType::Name(family) == name) return family;
  }
  throw std::invalid_argument("\"" + name + "\" is not a game type");
}

Game GameFromName(const std::string& name) {
  for (int index = 0; index < kGameCount; ++index) {
    const auto game = static_cast<Game>(index);
    if (GameName(game) == name) return game;
  }
  throw std::invalid_argument("\"" + name + "\" is not a game");
}
