/*
 * Holds the table of playable games and answers lookups by game, by scene name and by progressive
 * feature. The table is built on first use and shared by all the lookups, which scan it in order.
 * A game without a row is an ordinary case, reported as null, an empty optional or false.
 */
#include "lobby/game_management.h"

#include <algorithm>

namespace {

// The enum name, scene name and display name are independent: FourCardKenoNew loads the scene
// FourCardOmbrisk and is shown as Four Card Keno. Lookups return the first match, so games and
// scene names should stay unique.
std::vector<GameData> BuildCatalog() {
  auto row = [](Game game, std::string scene, std::string name, bool progressive, bool available) {
    return GameData{game, std::move(scene), std::move(name), progressive, available};
  };
  return {
      row(Game::FourCardKenoNew, "FourCardOmbrisk", "Four Card Keno", false, true),
      row(Game::FourCardAmbrel, "FourCardAmbrel", "Four Card Ambrel Keno", false, true),
      row(Game::FourCardGorrow, "FourCardGorrow", "Four Card Gorrow", false, true),
      row(Game::FourCardVelmoraKeno, "FourCardVelmora", "Four Card Velmora", false, true),
      row(Game::FourCardVLKeno, "FourCardVLKeno", "Four Card Varnel", false, true),
      row(Game::FourCardGLMKeno, "FourCardGlintmark", "Four Card Glintmark", false, true),
      row(Game::FourCardRistaneKeno, "FourCardRistane", "Four Card Ristane", false, true),
      row(Game::Ondrith, "Ondrith", "Ondrith", false, true),
      row(Game::EightCardKeno, "EightCard", "Eight Card Keno", false, true),
      row(Game::SinglePlay, "Poker_SinglePlay", "Single Play Poker", false, true),
      row(Game::Trevane, "Poker_Trevane", "Trevane Three Hand", false, true),
      row(Game::Fenmore, "Poker_Fenmore", "Fenmore Five Hand", false, true),
      row(Game::Tamberly, "Poker_Tamberly", "Tamberly Ten Hand", false, true),
  };
}

// A function-local static, so the table exists whenever it is first asked for, whatever the order
// of static initialisation.
std::vector<GameData>& Catalog() {
  static std::vector<GameData> games = BuildCatalog();
  return games;
}

}  // namespace

const std::vector<GameData>& GameManagement::Games() { return Catalog(); }

void GameManagement::SetProgressiveForTests(Game game, bool progressive) {
  for (GameData& row : Catalog())
    if (row.game == game) row.HasProgressiveFeature = progressive;
}

// Replaces the whole table, so pointers and references to rows obtained earlier must not be used
// afterwards.
void GameManagement::ResetForTests() { Catalog() = BuildCatalog(); }

// The pointer leads into the shared table and is not owned by the caller.
const GameData* GameManagement::GetGameData(Game game) {
  const auto& games = Games();
  const auto found =
      std::find_if(games.begin(), games.end(), [game](const GameData& row) { return row.game == game; });
  return found == games.end() ? nullptr : &*found;
}

std::optional<GameLoadInfo> GameManagement::GetGameLoadInfo(Game game) {
  const GameData* row = GetGameData(game);
  if (!row) return std::nullopt;
  return GameLoadInfo{row->game, row->SceneName};
}

// The match is exact and case-sensitive: EightCard is found, eightcard is not.
std::optional<Game> GameManagement::GetGameFromSceneName(const std::string& sceneName) {
  for (const GameData& row : Games())
    if (row.SceneName == sceneName) return row.game;
  return std::nullopt;
}

// Unlike the list below, this does not ask whether the game is available.
bool GameManagement::GameHasProgressives(Game game) {
  const auto& games = Games();
  return std::any_of(games.begin(), games.end(), [game](const GameData& row) {
    return row.game == game && row.HasProgressiveFeature;
  });
}

// Empty with the table as built, because every row starts without the feature.
std::vector<Game> GameManagement::GetGamesWithProgressiveFeature() {
  std::vector<Game> games;
  for (const GameData& row : Games())
    if (row.IsAvailable && row.HasProgressiveFeature) games.push_back(row.game);
  return games;
}
