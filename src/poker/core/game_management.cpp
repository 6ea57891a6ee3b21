/*
 * Builds the list of games and answers which scene to load, and which paytable families to offer,
 * for a game and hand count. The family table is built first, on demand, because each catalog row
 * copies its families from it. Lookups then search the rows in order and hand out pointers into
 * the shared list or small copies. Choosing a scene starts from the row's base name and adds a
 * suffix only when the row offers several hand counts.
 */
#include "poker/core/game_management.h"

#include <algorithm>

#include "engine/log.h"

namespace {

GameData Row(Game game, std::string scene, std::string name, bool available = true,
             std::optional<std::vector<int>> hands = std::nullopt) {
  // The values follow the field order of GameData; false is HasProgressiveFeature, which only
  // SetProgressiveForTests turns on.
  GameData row{game, std::move(scene), std::move(name), false, available, std::move(hands), std::nullopt};
  // Games without an entry in the family table, such as the keno rows, keep Families unset. The
  // others hold their own copy.
  if (const GameFamilies* families = GameFamilyData::GetGameFamilies(game)) row.Families = *families;
  return row;
}

std::vector<GameData> BuildCatalog() {
  // The first count is the default, so these rows load the one-hand scene when no count is given
  // and the rows with threeCounts load the three-hand scene. The same counts must be keys in
  // BuildFamilyTable.
  const std::vector<int> fourCounts{1, 3, 5, 10};
  const std::vector<int> threeCounts{3, 5, 10};
  return {
      Row(Game::FourCardKenoNew, "FourCardOmbrisk", "Four Card Keno"),
      Row(Game::FourCardAmbrel, "FourCardAmbrel", "Four Card Ambrel Keno"),
      Row(Game::FourCardGorrow, "FourCardGorrow", "Four Card Gorrow"),
      // No play is defined for these two yet; their rows stay so stored games keep a name.
      Row(Game::FourCardVelmoraKeno, "FourCardVelmora", "Four Card Velmora", false),
      Row(Game::FourCardVLKeno, "FourCardVLKeno", "Four Card Varnel"),
      Row(Game::FourCardGLMKeno, "FourCardGlintmark", "Four Card Glintmark"),
      Row(Game::FourCardRistaneKeno, "FourCardRistane", "Four Card Ristane", false),
      Row(Game::Ondrith, "Ondrith", "Ondrith"),
      Row(Game::EightCardKeno, "EightCard", "Eight Card Keno"),
      Row(Game::SinglePlay, "Poker_SinglePlay", "Single Play Poker"),
      Row(Game::Trevane, "Poker_Trevane", "Trevane Three Hand"),
      Row(Game::Fenmore, "Poker_Fenmore", "Fenmore Five Hand"),
      Row(Game::Tamberly, "Poker_Tamberly", "Tamberly Ten Hand"),
      Row(Game::GLM, "GLM", "Glintmark Poker", true, fourCounts),
      Row(Game::DGLM, "DGLM", "Double Glintmark Poker", true, fourCounts),
      Row(Game::VL, "VL", "Varnel Poker", true, threeCounts),
      Row(Game::VLBonusStreak, "VLBonusStreak", "Varnel Bonus Streak", true, threeCounts),
      Row(Game::Corlith, "Corlith", "Corlith Hundred Hand"),
      Row(Game::Lumbreck100, "Lumbreck100", "Lumbreck Hundred Hand"),
      Row(Game::CorlithWheel, "CorlithWheel", "Corlith Wheel"),
      Row(Game::TovasqueHigh, "TovasqueHigh", "Tovasque High"),
      Row(Game::Quellmark, "Quellmark", "Quellmark Three Hand"),
      Row(Game::Bellquist, "Bellquist", "Bellquist Bingo Poker"),
      // Reel games.
      Row(Game::Spin, "Spin", "Spin Poker"),
      Row(Game::GLMSpin, "GLMSpin", "Glintmark Spin Poker"),
      Row(Game::VLSpin, "VLSpin", "Varnel Spin Poker"),
      Row(Game::Drumvane, "Drumvane", "Drumvane Spin Poker"),
      Row(Game::SpinMirevale, "SpinMirevale", "Mirevale Spin Poker"),
      Row(Game::Pellmire, "Pellmire", "Pellmire Wheel Poker"),
  };
}

std::vector<GameData>& Catalog() {
  // The list can be changed so that the test hooks can alter it; other callers see it as const
  // through Games.
  static std::vector<GameData> games = BuildCatalog();
  return games;
}

}  // namespace

const std::vector<GameData>& GameManagement::Games() { return Catalog(); }

void GameManagement::SetProgressiveForTests(Game game, bool progressive) {
  for (GameData& row : Catalog())
    if (row.game == game) row.HasProgressiveFeature = progressive;
}

// Replaces all rows, so pointers and references to rows obtained earlier must not be used
// afterwards.
void GameManagement::ResetForTests() { Catalog() = BuildCatalog(); }

const GameData* GameManagement::GetGameData(Game game) {
  const auto& games = Games();
  const auto found =
      std::find_if(games.begin(), games.end(), [game](const GameData& row) { return row.game == game; });
  // The pointer refers to the catalog's own row; the caller must not delete it.
  return found == games.end() ? nullptr : &*found;
}

std::optional<GameLoadInfo> GameManagement::GetGameLoadInfo(Game game) {
  const GameData* row = GetGameData(game);
  if (!row) return std::nullopt;
  return GetGameLoadInfo(*row);
}

GameLoadInfo GameManagement::GetGameLoadInfo(const GameData& row) {
  // For GLM the first count is 1, which gives "GLM_SinglePlay".
  if (row.MultipleHandsAvailable()) return GetGameLoadInfo(row, row.AvailableHands->front());
  return GameLoadInfo{row.game, row.SceneName};
}

std::optional<GameLoadInfo> GameManagement::GetGameLoadInfo(Game game, int hands) {
  const GameData* row = GetGameData(game);
  if (!row) return std::nullopt;
  return GetGameLoadInfo(*row, hands);
}

GameLoadInfo GameManagement::GetGameLoadInfo(const GameData& row, int hands) {
  // A row with one scene ignores the requested count and logs nothing: Corlith with 100 hands
  // loads "Corlith".
  if (!row.MultipleHandsAvailable()) return GameLoadInfo{row.game, row.SceneName};
  const std::vector<int>& counts = *row.AvailableHands;
  if (std::find(counts.begin(), counts.end(), hands) != counts.end())
    return GameLoadInfo{row.game, GetHandSpecificSceneName(row.SceneName, hands)};
  engine::Log::Error("This game does not contain a " + std::to_string(hands) + "H version.");
  // This goes back through the overload that passes the row's first count. That count is always
  // found above, so the two overloads can't call each other endlessly. VL with 1 hand logs an
  // error and loads "VL_Trevane".
  return GetGameLoadInfo(row);
}

std::string GameManagement::GetHandSpecificSceneName(const std::string& baseScene, int hands) {
  switch (hands) {
    case 1: return baseScene + "_SinglePlay";
    case 3: return baseScene + "_Trevane";
    case 5: return baseScene + "_Fenmore";
    case 10: return baseScene + "_Tamberly";
    case 100: return baseScene + "_Corlith";
    // A count without a suffix leaves the base name as it is.
    default: return baseScene;
  }
}

// Only base names match, with exact case: "GLM" finds its game, while "GLM_Trevane" gives no
// result.
std::optional<Game> GameManagement::GetGameFromSceneName(const std::string& sceneName) {
  for (const GameData& row : Games())
    if (row.SceneName == sceneName) return row.game;
  return std::nullopt;
}

// Looks at the flag alone, so an unavailable game can count here, whereas
// GetGamesWithProgressiveFeature also requires IsAvailable.
bool GameManagement::GameHasProgressives(Game game) {
  const auto& games = Games();
  return std::any_of(games.begin(), games.end(), [game](const GameData& row) {
    return row.game == game && row.HasProgressiveFeature;
  });
}

std::vector<Game> GameManagement::GetGamesWithProgressiveFeature() {
  std::vector<Game> games;
  for (const GameData& row : Games())
    if (row.IsAvailable && row.HasProgressiveFeature) games.push_back(row.game);
  return games;
}

// The count must be a key of the map. Games with a single scene are stored under 0, so asking for
// their real number of hands gives null.
const std::vector<Paytable::FamilyType>* GameFamilies::GetFamilies(int hands) const {
  const auto found = families.find(hands);
  return found == families.end() ? nullptr : &found->second;
}

namespace {

using Families = std::vector<Paytable::FamilyType>;

// Every pay schedule the draw screens carry, in their order.
Families DrawFamilies() {
  using P = Paytable;
  return {P::JacksBetter,  P::Bonus,          P::BonusDeluxe,         P::DoubleBonus,      P::DoubleDoubleBonus,
          P::TripleDoubleBonus, P::DeucesWild, P::DeucesWildBonus,     P::SuperDoubleDoubleBonus,
          P::WhiteHotAces, P::DeucesWildDoubleBonus, P::DeucesWildSuperBonus, P::SuperAcesBonus, P::JokerPokerKB,
          P::AcesAndFaces, P::RoyalAcesBonus, P::LooseDeuces,         P::TripleBonus,      P::BlackJackBonus,
          P::SuperDoubleBonus, P::USA,        P::TripleBonusPlus};
}

// These are the first eight entries of DrawFamilies in the same order, but written out separately,
// so a change to one list doesn't reach the other.
Families FirstEight() {
  using P = Paytable;
  return {P::JacksBetter, P::Bonus, P::BonusDeluxe, P::DoubleBonus, P::DoubleDoubleBonus, P::TripleDoubleBonus,
          P::DeucesWild, P::DeucesWildBonus};
}

GameFamilies SameAtEachCount(Game game, const std::vector<int>& counts, const Families& families) {
  GameFamilies entry{game, {}};
  // Each count gets its own copy of the list.
  for (int hands : counts) entry.families[hands] = families;
  return entry;
}

std::vector<GameFamilies> BuildFamilyTable() {
  using P = Paytable;
  const Families draw = DrawFamilies();
  Families varnel = FirstEight();
  // VL offers nine families: the first eight plus this one. VLBonusStreak takes a fresh FirstEight
  // and so stays at eight.
  varnel.push_back(P::JokerPokerKB);
  std::vector<GameFamilies> table;
  for (Game game : {Game::SinglePlay, Game::Trevane, Game::Fenmore, Game::Tamberly, Game::Corlith, Game::Lumbreck100,
                    Game::CorlithWheel, Game::TovasqueHigh, Game::Bellquist, Game::Pellmire, Game::Spin, Game::GLMSpin, Game::Drumvane})
    table.push_back(SameAtEachCount(game, {0}, draw));
  // These counts repeat those of the catalog row. A count offered there but absent here would make
  // GetFamilies return null for it.
  table.push_back(SameAtEachCount(Game::GLM, {1, 3, 5, 10}, draw));
  table.push_back(SameAtEachCount(Game::DGLM, {1, 3, 5, 10}, draw));
  table.push_back(SameAtEachCount(Game::VL, {3, 5, 10}, varnel));
  table.push_back(SameAtEachCount(Game::VLBonusStreak, {3, 5, 10}, FirstEight()));
  table.push_back(SameAtEachCount(Game::VLSpin, {0}, FirstEight()));
  // Has its own list of seven, without JacksBetter and with DoubleBonus ahead of BonusDeluxe, so
  // it can't be cut from FirstEight.
  table.push_back(SameAtEachCount(
      Game::Quellmark, {0},
      {P::Bonus, P::DoubleBonus, P::BonusDeluxe, P::DoubleDoubleBonus, P::TripleDoubleBonus, P::DeucesWild,
       P::DeucesWildBonus}));
  table.push_back(SameAtEachCount(Game::SpinMirevale, {0}, FirstEight()));
  return table;
}

}  // namespace

const std::vector<GameFamilies>& GameFamilyData::Families() {
  // Never changes once built, so the pointers from GetGameFamilies stay valid, and a catalog
  // rebuilt by ResetForTests copies the same families.
  static const std::vector<GameFamilies> families = BuildFamilyTable();
  return families;
}

const GameFamilies* GameFamilyData::GetGameFamilies(Game game) {
  for (const GameFamilies& entry : Families())
    if (entry.game == game) return &entry;
  return nullptr;
}
