#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_paytable.h"
#include "scenes/keno_scene_test_fixture.h"

namespace {

// The exact return per credit bet of every keno title, from the title's rules and odds written
// out here (not read from the game code), the table its screen pays from and the spot counts the
// screen offers. Every chance is a ratio of counts of equally likely draws.

constexpr int kNumbers = 80;
constexpr int kDrawn = 20;

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  double result = 1.0;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// hits of spots among the 20 numbers drawn of 80.
double HitChance(int spots, int hits) {
  return Choose(spots, hits) * Choose(kNumbers - spots, kDrawn - hits) / Choose(kNumbers, kDrawn);
}

// Of `pool` numbers `drawn` are drawn: the chance that `hit` of `placed` numbers put among them
// at random are drawn.
double PlacedHitChance(int pool, int drawn, int placed, int hit) {
  return Choose(placed, hit) * Choose(pool - placed, drawn - hit) / Choose(pool, drawn);
}

// The return per credit at spots, given what a game with hits pays per credit.
double Expected(int spots, const std::function<double(int hits)>& pays) {
  double total = 0.0;
  for (int hits = 0; hits <= spots; ++hits) total += HitChance(spots, hits) * pays(hits);
  return total;
}

using Rule = std::function<double(const KenoPaytable&, int spots)>;

double Plain(const KenoPaytable& table, int spots) {
  return Expected(spots, [&](int hits) { return table.PayFor(spots, hits); });
}

// A multiplier for the whole game, drawn without regard to the hits, with these chances.
Rule WholeGameMultiplier(std::vector<std::pair<double, int>> chances) {
  double mean = 0.0;
  for (const auto& [chance, multiplier] : chances) mean += chance * multiplier;
  return [mean](const KenoPaytable& table, int spots) { return Plain(table, spots) * mean; };
}

// Eggs placed at random on numbers the card did not pick; the count of eggs drawn sets the
// multiplier (by eggs hit, from none).
Rule Eggs(int eggs, std::vector<int> multiplierByEggsHit) {
  return [eggs, multiplierByEggsHit](const KenoPaytable& table, int spots) {
    return Expected(spots, [&](int hits) {
      double multiplier = 0.0;
      for (int hit = 0; hit <= eggs; ++hit)
        multiplier += PlacedHitChance(kNumbers - spots, kDrawn - hits, eggs, hit) *
                      multiplierByEggsHit[static_cast<std::size_t>(hit)];
      return table.PayFor(spots, hits) * multiplier;
    });
  };
}

// A paying card whose picks hold the last of the 20 numbers drawn (each of them equally likely
// the last) plays `rounds` free draws on the same spots at a multiplier of these chances.
Rule Scarab(int rounds, std::vector<std::pair<double, int>> chances) {
  double mean = 0.0;
  for (const auto& [chance, multiplier] : chances) mean += chance * multiplier;
  return [rounds, mean](const KenoPaytable& table, int spots) {
    const double trigger =
        Expected(spots, [&](int hits) { return table.PayFor(spots, hits) > 0 ? static_cast<double>(hits) / kDrawn : 0.0; });
    return Plain(table, spots) * (1.0 + trigger * rounds * mean);
  };
}

// Next-game multipliers by picks and hits; in steady play on one configuration each game pays at
// the multiplier the one before earned, which does not depend on this game's hits.
const std::array<std::array<int, 9>, 9> kNextGameMultipliers{{{1, 1, 1, 1, 1, 1, 1, 1, 1},
                                                               {1, 1, 1, 1, 1, 1, 1, 1, 1},
                                                               {1, 1, 1, 1, 1, 1, 1, 1, 1},
                                                               {1, 2, 5, 7, 1, 1, 1, 1, 1},
                                                               {1, 1, 4, 9, 10, 1, 1, 1, 1},
                                                               {1, 1, 3, 5, 11, 12, 1, 1, 1},
                                                               {1, 1, 2, 5, 7, 12, 12, 1, 1},
                                                               {1, 1, 2, 3, 6, 12, 12, 12, 1},
                                                               {1, 1, 1, 2, 8, 12, 12, 12, 12}}};

double NextGameMultipliers(const KenoPaytable& table, int spots) {
  const auto& row = kNextGameMultipliers.at(static_cast<std::size_t>(spots));
  return Plain(table, spots) * Expected(spots, [&](int hits) { return row[static_cast<std::size_t>(hits)]; });
}

// In 106 games of 1000 every card with a missed pick gains one hit.
double ExtraBall(const KenoPaytable& table, int spots) {
  constexpr double kChance = 106.0 / 1000.0;
  return Expected(spots, [&](int hits) {
    return (1.0 - kChance) * table.PayFor(spots, hits) + kChance * table.PayFor(spots, std::min(hits + 1, spots));
  });
}

const Rule kGlintmarkBall = WholeGameMultiplier({{55.0 / 64, 1}, {3.0 / 64, 2}, {3.0 / 64, 3}, {2.0 / 64, 4}, {1.0 / 64, 5}});
const Rule kThreeEggs = Eggs(3, {1, 1, 4, 8});
const Rule kFourEggsACard = Eggs(4, {1, 1, 2, 6, 12});
const Rule kScarabAtTwo = Scarab(12, {{1.0, 2}});
const Rule kScarabAtThreeFourOrFive = Scarab(12, {{10.0 / 60, 3}, {40.0 / 60, 4}, {10.0 / 60, 5}});

struct Title {
  const char* scene;
  Rule rule;
};

const std::vector<Title>& Titles() {
  static const std::vector<Title> titles{
      {"ClassicKeno", Plain},
      {"EightCard", Plain},
      {"FourCardOmbrisk", Plain},
      {"FourCardKeno", Plain},
      {"MultiCardKeno", Plain},
      {"Ondrith", ExtraBall},
      {"AmbrelKeno", kScarabAtTwo},
      {"FourCardAmbrel", kScarabAtThreeFourOrFive},
      {"GorrowKeno", kThreeEggs},
      {"FourCardGorrow", kFourEggsACard},
      {"VLKeno", NextGameMultipliers},
      {"FourCardVLKeno", NextGameMultipliers},
      {"FourCardGlintmark", kGlintmarkBall},
  };
  return titles;
}

class KenoTitleReturnTest : public KenoSceneTest {
protected:
  // The tables the loaded screen pays from: as it opens, and with every card at the maximum bet
  // (the eight-card screen's bonus table).
  static std::vector<const KenoPaytable*> TablesInPlay() {
    std::vector<const KenoPaytable*> tables{KenoGameConfig::ActivePaytable()};
    KenoBetManager::Instance()->MultiMaxBet();
    Step(2);
    if (KenoGameConfig::ActivePaytable() != tables.front()) tables.push_back(KenoGameConfig::ActivePaytable());
    return tables;
  }
};

TEST_F(KenoTitleReturnTest, EveryTitleReturnsNinetyToOneHundredPercentAtEverySpotCountItOffers) {
  for (const Title& title : Titles()) {
    LoadScene(title.scene);
    const KenoGame* game = KenoGame::Instance();
    ASSERT_NE(game, nullptr) << title.scene;
    for (const KenoPaytable* table : TablesInPlay()) {
      ASSERT_NE(table, nullptr) << title.scene;
      std::string figures;
      for (int spots = game->minimumPicks; spots <= game->maximumPicks; ++spots) {
        const double percent = 100.0 * title.rule(*table, spots);
        EXPECT_GE(percent, 90.0) << title.scene << " at " << spots << " spots";
        EXPECT_LE(percent, 100.0) << title.scene << " at " << spots << " spots";
        char figure[32];
        std::snprintf(figure, sizeof figure, " %d:%.2f", spots, percent);
        figures += figure;
      }
      const bool builtIn = table == KenoPaytableValues::GetPaytable(table->key);
      std::printf("%s (%s%s):%s\n", title.scene, builtIn ? "" : "its own table from ",
                  KenoPaytable::KeyName(table->key).c_str(), figures.c_str());
    }
  }
}

// The rules find what the titles paid before their tables were set: the egg titles and the
// Varnel and four-card scarab titles above 100%, a table paying nothing on 2 spots below 90%.
TEST_F(KenoTitleReturnTest, TheRulesRefuseTheTablesTheTitlesPaidFromBefore) {
  const auto table = [](KenoPaytable::Key key) { return *KenoPaytableValues::GetPaytable(key); };
  using K = KenoPaytable::Key;
  EXPECT_NEAR(kFourEggsACard(table(K::KenoTable00), 4), 1.2943, 1e-4);
  EXPECT_NEAR(NextGameMultipliers(table(K::KenoTable10), 3), 1.2058, 1e-4);
  EXPECT_NEAR(kScarabAtThreeFourOrFive(table(K::KenoTable09), 10), 1.4507, 1e-4);
  EXPECT_NEAR(kThreeEggs(table(K::KenoTable09), 10), 0.6127, 1e-4);
  EXPECT_EQ(Plain(table(K::KenoTable31), 2), 0.0);
  // Without their features the same rules are the table's own return.
  EXPECT_NEAR(Plain(table(K::KenoTable00), 5), 0.9495, 1e-4);
  EXPECT_NEAR(kScarabAtTwo(table(K::KenoTable09), 5), 0.9505, 1e-4);
  EXPECT_NEAR(ExtraBall(table(K::KenoTable10), 3), 0.9683, 1e-4);
  EXPECT_NEAR(kGlintmarkBall(table(K::KenoTable02), 2), 0.9603, 1e-4);
}

}  // namespace
