/*
 * Saves and restores keno picks through real files, using the cards controller as a screen would.
 * Build creates a controller and its cards, which loads the game's file; Close deactivates the
 * controllers, which writes it. Tests either mark cards, close and build again, or write a file by
 * hand and check which cards come back marked and what is logged. A handmade file has to be
 * written after a pending Close, or the save would replace it.
 */
#include "keno/engine/keno_save_handler.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

class KenoSavedPicksTest : public KenoTest {
protected:
  static constexpr int kMaximumPicks = 10;
  // The cards a screen of that game builds, as at game start.
  std::vector<std::shared_ptr<KenoCard>> Build(Game game, int cards) {
    engine::SceneObject& object = engine::CreateObject("Cards" + std::to_string(++builds));
    auto& controller = object.AddComponent<KenoCardsController>();
    // Set before InitialiseCards, which needs the game to find its saved file.
    controller.game = game;
    controllers.push_back(&object);
    return controller.InitialiseCards(cards, nullptr, nullptr, kMaximumPicks);
  }
  // Closing the screen saves the picks.
  void Close() {
    // Deactivating is what triggers the save. The list is emptied afterwards, so the next Close
    // handles only controllers built since.
    for (engine::SceneObject* object : controllers) object->SetActive(false);
    controllers.clear();
  }
  static void Write(Game game, const std::string& text) {
    // ofstream does not create folders. The temporary stream below closes at the end of its
    // statement, so the text is written out before a Build reads it.
    std::filesystem::create_directories(KenoSaveHandler::GetSavePath());
    std::ofstream(KenoSaveHandler::FileFor(game)) << text;
  }
  static std::vector<int> Marked(const KenoCard& card) {
    std::vector<int> marked;
    for (const auto& value : card.Values)
      if (value->IsPicked) marked.push_back(value->Number);
    return marked;
  }
  int builds = 0;
  std::vector<engine::SceneObject*> controllers;
};

TEST_F(KenoSavedPicksTest, PicksSurviveAVisitAsOneCompactJsonFilePerGame) {
  auto cards = Build(Game::ClassicKeno, 1);
  EXPECT_EQ(Marked(*cards[0]), std::vector<int>{});
  cards[0]->GetBoardValue(7)->SetPicked(true, true);
  cards[0]->GetBoardValue(23)->SetPicked(true, true);
  Close();

  std::ifstream in(std::filesystem::path(KenoSaveHandler::GetSavePath()) / "ClassicKeno.json");
  const nlohmann::json file = nlohmann::json::parse(in);
  ASSERT_EQ(file["_cardData"].size(), 1u);
  const auto& values = file["_cardData"][0]["_values"];
  ASSERT_EQ(values.size(), 80u);
  // Number n sits at index n - 1, so index 6 is the marked 7 and index 7 the unmarked 8.
  EXPECT_EQ(values[6], (nlohmann::json{{"_number", 7}, {"_isPicked", true}}));
  EXPECT_EQ(values[7], (nlohmann::json{{"_number", 8}, {"_isPicked", false}}));

  // The vector returned by Build lives until the end of the full expression, so the reference to
  // its first card stays valid inside Marked.
  EXPECT_EQ(Marked(*Build(Game::ClassicKeno, 1)[0]), (std::vector<int>{7, 23}));
  // Another game keeps its own file.
  EXPECT_EQ(Marked(*Build(Game::FourCardKeno, 1)[0]), std::vector<int>{});
}

TEST_F(KenoSavedPicksTest, EachCardOfAMultiCardGameComesBackOnItsOwnIndex) {
  auto cards = Build(Game::FourCardKeno, 4);
  // Marks 10, 11, 12 and 13, one per card, so cards restored in the wrong order would show.
  for (int i = 0; i < 4; ++i) cards[static_cast<std::size_t>(i)]->GetBoardValue(10 + i)->SetPicked(true, true);
  Close();
  auto restored = Build(Game::FourCardKeno, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Marked(*restored[static_cast<std::size_t>(i)]), std::vector<int>{10 + i});
}

// A short, disordered or unreadable file must neither stop the game nor be read past its end.
TEST_F(KenoSavedPicksTest, ACardThatIsNotTheNumbersOneToEightyInOrderStartsUnmarked) {
  // The first card is valid with 5 marked, the second stops after 10 numbers, and the third holds
  // 1 twice and no 2.
  nlohmann::json good = nlohmann::json::array(), shortCard = nlohmann::json::array(), repeated = nlohmann::json::array();
  for (int n = 1; n <= 80; ++n) {
    good.push_back({{"_number", n}, {"_isPicked", n == 5}});
    if (n <= 10) shortCard.push_back({{"_number", n}, {"_isPicked", true}});
    repeated.push_back({{"_number", n == 2 ? 1 : n}, {"_isPicked", true}});
  }
  Write(Game::FourCardKeno, nlohmann::json{{"_cardData", {{{"_values", good}}, {{"_values", shortCard}}, {{"_values", repeated}}}}}.dump());
  engine::LogCapture log;
  auto cards = Build(Game::FourCardKeno, 4);
  EXPECT_EQ(Marked(*cards[0]), std::vector<int>{5});
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(Marked(*cards[static_cast<std::size_t>(i)]), std::vector<int>{}) << "card " << i;
    EXPECT_EQ(cards[static_cast<std::size_t>(i)]->Values.size(), 80u);
  }
  // Only the two refused cards are logged; the fourth card has no saved data, which is no error.
  EXPECT_EQ(log.Entries().size(), 2u);

  // The texts fail in different ways: nothing to parse, cut-off JSON, an array with no _cardData
  // key, and a value with no _isPicked key.
  for (const char* broken : {"", "{", "[1, 2]", "{\"_cardData\": [{\"_values\": [{\"_number\": \"x\"}]}]}"}) {
    Write(Game::EightCardKeno, broken);
    auto fresh = Build(Game::EightCardKeno, 1);
    EXPECT_EQ(Marked(*fresh[0]), std::vector<int>{}) << broken;
  }
}

TEST_F(KenoSavedPicksTest, AFileLargerThanAnySaveOrNestedTooDeepIsNotReadAndTheCardsStartUnmarked) {
  nlohmann::json values = nlohmann::json::array();
  for (int n = 1; n <= 80; ++n) values.push_back({{"_number", n}, {"_isPicked", n == 5}});
  const std::string sound = nlohmann::json{{"_cardData", {{{"_values", values}}}}}.dump();
  // Trailing spaces are valid JSON whitespace, so the padding brings the file to exactly the cap
  // without changing its content. One more space makes the first case below too large.
  Write(Game::ClassicKeno, sound + std::string(KenoSaveHandler::kMaxFileBytes - sound.size(), ' '));
  EXPECT_EQ(Marked(*Build(Game::ClassicKeno, 1)[0]), std::vector<int>{5}) << "a file at the cap is read";
  Close();

  const struct {
    const char* name;
    std::string text;
    const char* logged;
  } cases[] = {
      {"past the cap", sound + std::string(KenoSaveHandler::kMaxFileBytes - sound.size() + 1, ' '), "larger than 128 KiB"},
      {"too deep", std::string(50'000, '[') + std::string(50'000, ']'), "nested deeper than 64"},
  };
  for (const auto& c : cases) {
    Write(Game::ClassicKeno, c.text);
    engine::LogCapture log;
    EXPECT_EQ(Marked(*Build(Game::ClassicKeno, 1)[0]), std::vector<int>{}) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
    // Cleared without deactivating, so no save is triggered here and the next case starts from its
    // own text.
    controllers.clear();
  }
}

// The first card is sound and marks 5; the second is changed by the case.
nlohmann::json TwoCards(const std::function<void(nlohmann::json& values)>& change) {
  nlohmann::json sound = nlohmann::json::array();
  for (int n = 1; n <= 80; ++n) sound.push_back({{"_number", n}, {"_isPicked", n == 5}});
  nlohmann::json changed = sound;
  change(changed);
  return {{"_cardData", {{{"_values", sound}}, {{"_values", changed}}}}};
}

// TwoCards has already marked 5, which lies within the first numbers marked here, so a count of 10
// gives exactly 10 marks and 11 gives 11.
void MarkFirst(nlohmann::json& values, int count) {
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)]["_isPicked"] = true;
}

struct SavedCardCase {
  const char* name;
  std::function<void(nlohmann::json&)> change;
  bool restored;
};

TEST_F(KenoSavedPicksTest, ABadSavedCardIsRefusedWithALogAndStartsUnmarked) {
  // The integral float is written as 3.0 and read back as a float, so it is refused although its
  // value is whole.
  const std::vector<SavedCardCase> cases = {
      {"ten picks, the most a card may mark", [](auto& v) { MarkFirst(v, 10); }, true},
      {"eleven picks", [](auto& v) { MarkFirst(v, 11); }, false},
      {"every number picked", [](auto& v) { MarkFirst(v, 80); }, false},
      {"a fraction", [](auto& v) { v[2]["_number"] = 3.7; }, false},
      {"an integral float", [](auto& v) { v[2]["_number"] = 3.0; }, false},
      {"a number past any integer", [](auto& v) { v[2]["_number"] = 1e300; }, false},
      {"the largest unsigned", [](auto& v) { v[79]["_number"] = std::numeric_limits<std::uint64_t>::max(); }, false},
      {"a negative number", [](auto& v) { v[0]["_number"] = -1; }, false},
      {"zero", [](auto& v) { v[0]["_number"] = 0; }, false},
      {"eighty-one", [](auto& v) { v[79]["_number"] = 81; }, false},
      {"a number as text", [](auto& v) { v[2]["_number"] = "3"; }, false},
  };
  for (const SavedCardCase& c : cases) {
    Write(Game::FourCardKeno, TwoCards(c.change).dump());
    engine::LogCapture log;
    auto cards = Build(Game::FourCardKeno, 2);
    // The sound card comes back in each case, which shows that a refusal is limited to its own
    // card.
    EXPECT_EQ(Marked(*cards[0]), std::vector<int>{5}) << c.name;
    EXPECT_EQ(cards[1]->Values.size(), 80u) << c.name;
    for (int n = 1; n <= 80; ++n) EXPECT_NE(cards[1]->GetBoardValue(n), nullptr) << c.name << ": " << n;
    EXPECT_EQ(Marked(*cards[1]).empty(), !c.restored) << c.name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Saved keno card 1 of FourCardKeno"), !c.restored) << c.name;
    // Closing here lets this case's save happen before the next Write replaces the file.
    Close();
  }
}

}  // namespace
