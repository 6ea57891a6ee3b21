/*
 * Checks which picture the binding returns for a card and the order in which Start requests them.
 * The fixture has two pairs, only one of them with a wild variant, and no paytable is made active.
 * Pictures are told apart by their names.
 */
#include "poker/core/card_sprite_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/picture_preload.h"
#include "engine/scene_object.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"

namespace {

CardSpriteBinding::Picture Pic(const char* name) { return engine::Sprite::Named(name); }

class CardSpriteBindingTest : public ::testing::Test {
protected:
  void SetUp() override {
    binding.spritePairs.push_back({Card::Two, Card::Hearts, Pic("2h"), Pic("2h_wild"), Pic("mini/2h"), nullptr});
    binding.spritePairs.push_back({Card::Ace, Card::Spades, Pic("As"), nullptr, Pic("mini/As"), nullptr});
  }
  // UseWild reads the shared controller, so it is reset to keep one test from affecting the next.
  void TearDown() override { PaytableController::ResetInstance(); }
  CardSpriteBinding binding;
};

TEST_F(CardSpriteBindingTest, PicksTheFaceOfTheCardsRankAndSuit) {
  EXPECT_EQ(binding.GetCardSprite(Card(Card::Ace, Card::Spades), false)->name, "As");
  EXPECT_EQ(binding.GetCardSprite(Card(Card::Ace, Card::Spades), true)->name, "mini/As");
  EXPECT_EQ(binding.GetCardSprite(Card::Two, Card::Hearts)->name, "2h");
  // No pair has this rank and suit, so the lookup gives null rather than a substitute face.
  EXPECT_EQ(binding.GetCardSprite(Card(Card::King, Card::Clubs), false), nullptr);
}

TEST_F(CardSpriteBindingTest, WithoutAWildPaytableTheWildVariantIsNotUsed) {
  EXPECT_FALSE(CardSpriteBinding::UseWild());
  // This pair does have a wild variant, so the plain face here comes from UseWild being false.
  EXPECT_EQ(binding.GetCardSprite(Card(Card::Two, Card::Hearts), false)->name, "2h");
}

TEST_F(CardSpriteBindingTest, StartHasEveryFaceReadInAheadSmallFacesFirst) {
  std::vector<std::string> requested;
  engine::PicturePreload::Install([&requested](const std::vector<std::shared_ptr<const engine::Sprite>>& sprites) {
    for (const auto& sprite : sprites) requested.push_back(sprite ? sprite->name : "(none)");
  });
  binding.Start();
  // The installed function refers to the local vector, so it is replaced before that vector goes
  // out of scope.
  engine::PicturePreload::Install(nullptr);
  // Two pairs give eight pictures, three of them null, which leaves five.
  EXPECT_EQ(requested, (std::vector<std::string>{"mini/2h", "mini/As", "2h", "2h_wild", "As"}));
}

}  // namespace
