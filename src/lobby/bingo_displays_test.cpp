/*
 * Runs the bingo displays and dialogs on a test canvas against the real BellquistManager. A test
 * builds its components by hand, then feeds them with marked hands or raised events and reads back
 * the texts, colours and active flags a player would see. The manager, the pop-up queue and the
 * credits are static state, so the fixture resets them around the tests. Components that start up
 * from their fields must be wired before they are activated, which MakeCard does.
 */
#include "lobby/bingo_displays.h"

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "lobby/bet_denom_select_dialog.h"
#include "lobby/bingo_dialogs.h"
#include "lobby/poker_game_menu.h"
#include "poker/core/paytable.h"

namespace Bellquist {
namespace {

using engine::SceneObject;
using M = BellquistManager;

class BellquistDisplayTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::StoredSettings::UseInMemory();
    CreditManager::ResetForTests();
    // Clears the manager's event lists, so it has to run before a test makes its displays; a
    // display made earlier would stop hearing events.
    M::ResetForTests();
    BellquistPopUpDisplay::ResetForTests();
    canvas_ = &MakeCanvas();
  }
  void TearDown() override {
    // Subscribers are dropped from the manager's events before the fixture takes the scene down.
    M::ResetForTests();
    BellquistPopUpDisplay::ResetForTests();
    UiTest::TearDown();
  }

  // A card display with all thirteen squares.
  template <typename Display = BellquistCardDisplay>
  Display& MakeCard(M::CardState card) {
    SceneObject& object = engine::AddUiChild(*canvas_, std::string("Card") + M::StateName(card));
    // Kept inactive while it is wired, because OnEnable chooses its jackpot event by cardId and
    // Start writes into the labels.
    object.SetActive(false);
    auto& display = object.AddComponent<Display>();
    display.cardId = card;
    display.valueLabel = &engine::AddUiChild(object, "Value").AddComponent<engine::Text>();
    display.cardLabel = &engine::AddUiChild(object, "Label").AddComponent<engine::Text>();
    // Takes the ranks from the fixed template, so the display gets a square for each rank the
    // manager will ask for.
    for (const auto& target : BellquistTargetHands::TargetHands()) {
      SceneObject& square = engine::AddUiChild(object, "Rank" + Card::GetRankIdentifier(target.GetRank()));
      auto& status = square.AddComponent<BellquistRankStatusCard>();
      status.rank = target.GetRank();
      status.background = &square.AddComponent<engine::Image>();
      status.label = &engine::AddUiChild(square, "Label").AddComponent<engine::Text>();
      display.rankCards.push_back(&status);
    }
    object.SetActive(true);
    // One frame lets Start run, so the texts are in place when the caller reads them.
    Frames(1);
    return display;
  }

  // Judges by the painted colour and not by the manager's state, so a square that was never
  // repainted fails the test.
  static bool Won(const BellquistCardDisplay& display, Card::Ranks rank) {
    for (const auto* square : display.rankCards)
      if (square->rank == rank) return square->background->color == BellquistRankStatusCard::WonColor;
    return false;
  }

  // Deals a natural four of a kind and a fifth card of another rank, a Two or, for the Twos, a
  // Three. It calls MarkHand directly, so neither a maximum bet nor the draw state is needed.
  static void Mark(Card::Ranks rank) {
    std::vector<CardPtr> hand;
    for (auto suit : {Card::Clubs, Card::Spades, Card::Hearts, Card::Diamonds}) hand.push_back(std::make_shared<Card>(rank, suit));
    hand.push_back(std::make_shared<Card>(rank == Card::Two ? Card::Three : Card::Two, Card::Clubs));
    M::MarkHand(hand);
  }

  SceneObject* canvas_ = nullptr;
};

TEST_F(BellquistDisplayTest, TheJackpotShowsTheStartValueAtTheDenominationUntilAGameCounts) {
  // Set before the card is made, since with no counted game its first text uses this denomination:
  // 120000 * 25 / 100 is 30,000.
  CreditManager::SetDenom(25);
  auto& display = MakeCard(M::CardOneUnlocked);
  EXPECT_EQ(display.cardLabel->text, "BINGO CARD A");
  EXPECT_EQ(display.valueLabel->text, "JACKPOT: <color=green>$30,000</color>");
  BetDenomSelectDialog::OnDenomChanged().Raise(100);
  EXPECT_EQ(display.valueLabel->text, "JACKPOT: <color=green>$120,000</color>");

  // One counted game at 25: the value times its average, whatever the denomination does next.
  M::JackpotManager.jackpots[0].OnHandEval(false);
  // The inactive jackpot lost nothing, so it is still 120000 credits, now times the average of
  // 0.25 dollars.
  EXPECT_EQ(display.valueLabel->text, "JACKPOT: <color=green>$30,000</color>");
  BetDenomSelectDialog::OnDenomChanged().Raise(5);
  // Following the selector would have given 120000 * 5 / 100, which is $6,000.
  EXPECT_EQ(display.valueLabel->text, "JACKPOT: <color=green>$30,000</color>");
}

TEST_F(BellquistDisplayTest, CardBShowsOnlyTheRanksMarkedTwice) {
  // The marks are made before the displays exist, so this checks what Start paints and not the
  // events.
  Mark(Card::Queen);
  Mark(Card::Queen);
  Mark(Card::Four);
  auto& a = MakeCard(M::CardOneUnlocked);
  auto& b = MakeCard(M::CardTwoUnlocked);
  EXPECT_EQ(b.cardLabel->text, "BINGO CARD B");
  EXPECT_TRUE(Won(a, Card::Queen));
  EXPECT_TRUE(Won(a, Card::Four));
  EXPECT_FALSE(Won(a, Card::Ace));
  EXPECT_TRUE(Won(b, Card::Queen));
  EXPECT_FALSE(Won(b, Card::Four));
}

TEST_F(BellquistDisplayTest, TheGameCardLightsNewMarksAndOffersTheCollectWhenComplete) {
  auto& card = MakeCard<BellquistGameCardDisplay>(M::CardOneUnlocked);
  SceneObject& collect = engine::AddUiChild(*canvas_, "Collect");
  // Assigned after the display is enabled; the completion handler looks the button up when it
  // runs.
  card.collectBtn = &collect.AddComponent<engine::Button>();
  Mark(Card::Jack);
  EXPECT_TRUE(Won(card, Card::Jack));
  EXPECT_FALSE(Won(card, Card::Ten));
  // Gives the Jack its second mark and the other ranks their first, so card A becomes complete
  // with the Ace, the last rank of the loop.
  for (int rank = Card::Two; rank <= Card::Ace; ++rank) Mark(static_cast<Card::Ranks>(rank));
  EXPECT_TRUE(collect.ActiveSelf());
}

TEST_F(BellquistDisplayTest, ThreeQuickMarksShowThePopUpThreeTimesInARow) {
  SceneObject& popUpObject = engine::AddUiChild(*canvas_, "PopUp");
  auto& popUp = popUpObject.AddComponent<BellquistPopUp>();
  popUpObject.SetActive(false);
  auto& display = engine::AddUiChild(*canvas_, "PopUpDisplay").AddComponent<BellquistPopUpDisplay>();
  // The display reads popUp when a mark arrives, so it can be set after the component was added.
  display.popUp = &popUp;
  Frames(1);

  // The first mark starts a showing and the other two raise the queue to 2.
  Mark(Card::Ace);
  Mark(Card::King);
  Mark(Card::Queen);
  // Each showing fades in and out again; the object itself may stay up between two of them.
  int shown = 0;
  bool wasVisible = false;
  // Six hundred frames, ten seconds at sixty a second, leave time for three showings one after the
  // other.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    const bool visible = popUpObject.ActiveSelf() && popUp.Group()->alpha > 0.5f;
    // Counts the step from hidden to visible, so a banner that stays up for many frames counts
    // once.
    if (visible && !wasVisible) ++shown;
    wasVisible = visible;
    Frames(1);
  }
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(popUpObject.ActiveSelf());
  EXPECT_EQ(BellquistPopUpDisplay::_delayedAchievementsQueue, 0);
}

TEST_F(BellquistDisplayTest, TheTutorialButtonsStopAtTheFirstAndLastPage) {
  SceneObject& root = engine::AddUiChild(*canvas_, "Tutorial");
  auto& dialog = root.AddComponent<BellquistTutorialDialog>();
  dialog.nextPage = &engine::AddUiChild(root, "Next").AddComponent<engine::Button>();
  dialog.previousPage = &engine::AddUiChild(root, "Previous").AddComponent<engine::Button>();
  for (int i = 0; i < 3; ++i) {
    dialog.pages.push_back(&engine::AddUiChild(root, "Page" + std::to_string(i)));
    dialog.activePageDisplays.push_back(&engine::AddUiChild(root, "Dot" + std::to_string(i)).AddComponent<engine::Image>());
  }
  // Called by hand, because the dialog is not opened through DialogSystem here.
  dialog.OnCreated();
  EXPECT_FALSE(dialog.previousPage->interactable);
  EXPECT_TRUE(dialog.nextPage->interactable);
  EXPECT_TRUE(dialog.pages[0]->ActiveSelf());
  EXPECT_EQ(dialog.activePageDisplays[0]->color, BellquistTutorialDialog::EnabledColor);
  // Four presses on three pages: the index goes 1, 2 and then stays at 2.
  for (int i = 0; i < 4; ++i) dialog.NextPageButtonClicked();
  EXPECT_EQ(dialog.Index(), 2);
  EXPECT_TRUE(dialog.pages[2]->ActiveSelf());
  EXPECT_FALSE(dialog.pages[0]->ActiveSelf());
  EXPECT_FALSE(dialog.nextPage->interactable);
  EXPECT_TRUE(dialog.previousPage->interactable);
  EXPECT_EQ(dialog.activePageDisplays[0]->color, BellquistTutorialDialog::DisabledColor);
  EXPECT_EQ(dialog.activePageDisplays[2]->color, BellquistTutorialDialog::EnabledColor);
}

TEST_F(BellquistDisplayTest, TheMenuPictureShowsForTheBingoGroupInPlaceOfThePots) {
  SceneObject& pots = engine::AddUiChild(*canvas_, "Pots");
  SceneObject& picture = engine::AddUiChild(*canvas_, "Picture");
  // Added to the same object as the enabler, which looks for its image there.
  auto& image = picture.AddComponent<engine::Image>();
  auto& enabler = picture.AddComponent<BellquistImageEnabler>();
  enabler.progressiveJackpotDisplay = &pots;
  SceneObject& leftover = engine::AddUiChild(*canvas_, "Counter");
  leftover.AddComponent<BellquistGameCounter>();
  // Gives the enabler its Start, which hides the picture, and lets the leftover's object go away.
  Frames(1);
  EXPECT_EQ(BellquistImageEnabler::Instance(), &enabler);
  EXPECT_FALSE(image.Enabled());
  PokerGameMenu::OnGameGroupChanged().Raise(GameMenuGroup{Game::Bellquist});
  EXPECT_TRUE(image.Enabled());
  EXPECT_FALSE(pots.ActiveSelf());
  PokerGameMenu::OnGameGroupChanged().Raise(GameMenuGroup{Game::SinglePlay});
  EXPECT_FALSE(image.Enabled());
  EXPECT_EQ(canvas_->FindChild("Counter"), nullptr);
}

TEST_F(BellquistDisplayTest, TheWarningIsForTheDeucesWildAndJokerGamesOnly) {
  for (int type = 0; type < Paytable::kFamilyTypeCount; ++type) {
    // The list is written out apart from the code under test, so a change to either one shows up.
    // Types not listed are expected to be false.
    const bool wild = type == 6 || type == 7 || type == 11 || type == 12 || type == 14 || type == 15 || type == 16 ||
                      type == 19;
    EXPECT_EQ(BellquistDialog::IsWildCardFamily(type), wild) << type;
  }
}

TEST_F(BellquistDisplayTest, DialogTextsNameTheCardAndTheCoins) {
  EXPECT_EQ(BellquistCollectConfirmationDialog::InfoText(3000000, 1200),
            "Either collect Card 1 Jackpot:\n$3,000,000 coins\nor continue and try to win the Card 2 Jackpot:\n$1,200 coins");
  EXPECT_EQ(BellquistWinnerDialog::CategoryText(M::CardTwoUnlocked, 812, 1500000),
            "CONGRATULATIONS! YOU HAVE WON CARD B IN BELLQUIST IN 812 GAMES AND HAVE BEEN AWARDED\n1,500,000 COINS!");
  // Has to exist before the calls below, so that it catches the errors they log.
  engine::LogCapture log;
  EXPECT_EQ(BellquistWinnerDialog::GetCategoryAsString(M::Locked), "Error, should not be in Locked state at this point.");
  // 7 is none of the three card states, so it reaches the fallback text.
  EXPECT_EQ(BellquistWinnerDialog::GetCategoryAsString(7), "Error, unlock state not accounted for in switch statement.");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "should not be in Locked state"));
}

}  // namespace
}  // namespace Bellquist
