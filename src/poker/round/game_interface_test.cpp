/*
 * Tests the control panel in a running scene. The fixture builds an inactive screen with states, a
 * dealer and the panel, fills in the references, then activates it and runs a frame so that
 * Initialise has wired the buttons. The tests call hooks and handlers or raise events, then check
 * controls, counters, stored settings, sounds and dialogs. Enter only marks a state as current, so
 * the panel's response to it is seen without the state's own actions; Frame and Run move time on
 * for tweens, delays and card waits.
 */
#include "poker/round/game_interface.h"

#include <gtest/gtest.h>

#include "economy/bonus_ready_dialog.h"
#include "economy/hourly_bonus_system.h"
#include "engine/rect_transform.h"
#include "engine/stored_settings.h"
#include "lobby/game_menu.h"
#include "poker/round/bet_button.h"
#include "poker/round/bonus_game.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/game_audio.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/rollup.h"
#include "shell/app_audio.h"
#include "shell/credit_counter.h"

namespace {

// A poker screen's panel with its required controls, a state machine and a dealer.
class GameInterfaceTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    // 10'000 coins at 25 coins per credit make 400 credits or $100.00, the balance the tests start
    // from.
    CreditManager::SetCoins(10'000);
    CreditManager::SetDenom(25);
    NewPool();
    engine::SceneObject& app = engine::CreateObject("AppAudio");
    // Clicks counts the plays of this clip by its name.
    app.AddComponent<AppAudio>().click = Clip("click", 0.1f);

    engine::SceneObject& screen = engine::CreateObject("Screen");
    // Kept inactive while it is built, so the panel does not wake and wire itself before the
    // references below are set.
    screen.SetActive(false);
    machine = &screen.AddComponent<StateManager>();
    idle = &screen.AddChild("Idle").AddComponent<Idle>();
    deal = &screen.AddChild("Deal").AddComponent<States::Deal>();
    hold = &screen.AddChild("Hold").AddComponent<Hold>();
    rollup = &screen.AddChild("Rollup").AddComponent<States::Rollup>();
    bonus = &screen.AddChild("Bonus").AddComponent<BonusGame>();
    machine->gameStates = {idle, deal, hold, rollup, bonus};
    dealer = &screen.AddChild("Dealer").AddComponent<Dealer>();

    engine::SceneObject& object = engine::AddUiChild(screen, "Panel");
    panel = &object.AddComponent<GameInterface>();
    // Turbo and the highest level fall together here, at level 2.
    panel->timeBetweenCards = {0.3f, 0.1f, 0.0f};
    panel->dealBtn = &NewButton(object, "Deal");
    panel->drawBtn = &NewButton(object, "Draw");
    panel->jamBtn = &NewButton(object, "Jam");
    panel->moreGamesBtn = &NewButton(object, "MoreGames");
    panel->optionsBtn = &NewButton(object, "Options");
    for (const char* name : {"BetOne", "BetMax"}) {
      engine::SceneObject& bet = object.AddChild(name);
      bet.AddComponent<engine::Button>();
      panel->betBtns.push_back(&bet.AddComponent<BetButton>());
    }
    panel->winCounter = &NewCounter<CreditCounter>(object, "Win");
    panel->creditsCounter = &NewCounter<CreditLabelCreditCounter>(object, "Credits");
    // Initialise looks for a button on the counter's own object and wires CreditsLabelPressed to
    // it.
    panel->creditsCounter->Object().AddComponent<engine::Button>();

    engine::SceneObject& speed = engine::AddUiChild(object, "Speed");
    speed.Rect()->SetLocalPosition({40, -20, 0});
    speed.AddComponent<engine::Button>();
    speed.AddComponent<engine::Image>();
    panel->speedBtn = &speed.AddComponent<MultiStageButton>();
    // As many stages as timeBetweenCards has entries, so each speed level has a picture.
    panel->speedBtn->stages = {engine::Sprite::Named("s0"), engine::Sprite::Named("s1"),
                               engine::Sprite::Named("s2")};
    screen.SetActive(true);
    Frame();  // Start: Initialise
  }

  static engine::Button& NewButton(engine::SceneObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<engine::Button>();
  }
  // Serves both counter types. The canvas group is there before the counter, whose visibility the
  // hooks test reads from the group's alpha, and the text child receives the number.
  template <typename T>
  static T& NewCounter(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = parent.AddChild(name);
    object.AddComponent<engine::CanvasGroup>();
    T& counter = object.AddComponent<T>();
    counter.counter = &object.AddChild("Text").AddComponent<engine::Text>();
    return counter;
  }
  // Makes state current without running its start.
  void Enter(State* state) {
    // CurrentStateInfo needs the state's index as well, so the list is searched for it; a state
    // that is not in the list changes nothing.
    for (int i = 0; i < static_cast<int>(machine->gameStates.size()); ++i)
      if (machine->gameStates[static_cast<std::size_t>(i)] == state)
        machine->SetStateInfo(StateManager::CurrentStateInfo(state, i));
  }
  // Reads the setting as text, so 64-bit counts compare directly with a literal; a missing key
  // reads as 0.
  static std::string Stored(const char* key) { return engine::StoredSettings::GetString(key, "0"); }
  int Clicks() const {
    int clicks = 0;
    // The comparison adds 1 for a click and 0 for another clip, such as the roll-up sound.
    for (const auto& clip : Device().PlayedClips()) clicks += clip == "click";
    return clicks;
  }

  StateManager* machine = nullptr;
  Idle* idle = nullptr;
  States::Deal* deal = nullptr;
  Hold* hold = nullptr;
  States::Rollup* rollup = nullptr;
  BonusGame* bonus = nullptr;
  Dealer* dealer = nullptr;
  GameInterface* panel = nullptr;
};

TEST_F(GameInterfaceTest, ClosingTheGameMenuOffersTheBonusDialogExactlyWhileABonusIsReady) {
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  // LoadBonusReady pushes the dialog through DialogSystem, so both the system and a template must
  // exist before a bonus is due.
  DialogSystem::RegisterDefaultTemplate<BonusReadyDialog>();
  struct Case {
    const char* what;
    bool hourlyReady;
    int sessions;
    bool offered;
  };
  for (const Case& c : {Case{"nothing ready", false, 1, false}, Case{"the hourly bonus", true, 1, true},
                        Case{"the rating award", false, 5, true}}) {
    // Starts each case without the bonus the one before made ready. The rating award depends on
    // the session count: ready at 5, not at 1.
    HourlyBonusSystem::ResetForTests();
    if (c.hourlyReady) HourlyBonusSystem::SetValidNow();
    engine::StoredSettings::SetInt("session", c.sessions);
    // Raises a whole visit to the menu; the close is the event that schedules the dialog.
    GameMenu::OnStateChanged().Raise(true);
    GameMenu::OnStateChanged().Raise(false);
    // The delay is 1 second: the first check comes at 0.5 seconds, before it, and the second at
    // 1.5, after it.
    Run(0.5f);
    EXPECT_EQ(DialogSystem::Find<BonusReadyDialog>(), nullptr) << c.what << ": not before its second";
    Run(1.0f);
    EXPECT_EQ(DialogSystem::Find<BonusReadyDialog>() != nullptr, c.offered) << c.what;
    // Closes the dialog and gives it time to go, so Find in the next case cannot meet it.
    DialogSystem::CloseAll();
    Run(1.0f);
  }
  // Both keep static state that would otherwise reach the tests that follow.
  HourlyBonusSystem::ResetForTests();
  DialogSystem::ResetForTests();
}

TEST_F(GameInterfaceTest, TheTrainerSettingShowsOrHidesThePanelAndItsInfoTargets) {
  panel->CheckTrainerSettings();  // without a trainer panel nothing changes
  engine::SceneObject& trainer = engine::CreateObject("Trainer");
  trainer.AddComponent<StoplightInterface>();
  engine::SceneObject& info = engine::CreateObject("InfoTargets");
  panel->infoTargets = &info;
  // Off, on and off again, so the switch is seen in both directions.
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    AppSettings::SetGoldTrainer(on);
    panel->CheckTrainerSettings();
    EXPECT_EQ(trainer.ActiveSelf(), on);
    EXPECT_EQ(info.ActiveSelf(), on);
  }
  // The loop ended with the trainer hidden and the setting alone shows nothing, so only
  // IdleStateBegins can bring it back.
  AppSettings::SetGoldTrainer(true);
  panel->IdleStateBegins();
  EXPECT_TRUE(trainer.ActiveSelf()) << "every idle phase looks at the setting again";
}

TEST_F(GameInterfaceTest, TheSharedSpeedIsClampedToThisScreensTable) {
  struct Case {
    int stored;
    float interval;
    bool max, turbo;
  };
  // Another screen with a longer table may have stored 4.
  for (const Case c : {Case{0, 0.3f, false, false}, Case{1, 0.1f, false, false}, Case{2, 0.0f, true, true},
                       Case{4, 0.0f, true, true}, Case{-1, 0.3f, false, false}}) {
    engine::StoredSettings::SetInt("PokerSpeed", c.stored);
    EXPECT_FLOAT_EQ(panel->TimeBetweenCard(), c.interval) << c.stored;
    EXPECT_EQ(panel->IsMaxSpeed(), c.max) << c.stored;
    EXPECT_EQ(GameInterface::IsTurbo(), c.turbo) << c.stored;
  }
  EXPECT_EQ(engine::StoredSettings::GetInt("PokerSpeed", 0), -1) << "reading never rewrites the setting";

  // An empty table answers interval 0, yet does not count as maximum speed.
  panel->timeBetweenCards.clear();
  EXPECT_FLOAT_EQ(panel->TimeBetweenCard(), 0.0f);
  EXPECT_FALSE(panel->IsMaxSpeed());
}

TEST_F(GameInterfaceTest, TheSpeedButtonStartsAtTheStoredLevelAndStoresEachPress) {
  EXPECT_EQ(panel->speedBtn->Index, 0);
  panel->speedBtn->Btn->onClick.Raise();
  // The fallback of -1 tells a stored level from a missing one: the press moved the button from 0
  // to 1.
  EXPECT_EQ(engine::StoredSettings::GetInt("PokerSpeed", -1), 1);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(GameInterfaceTest, TheSpeedUpEndsTheCurrentCardWaitOnTheNextFrame) {
  // With 10 seconds per card, neither the single second nor the single frame run below could end
  // the wait by itself.
  panel->timeBetweenCards = {10.0f};
  bool waited = false;
  // The pointers are parameters, not captures: a coroutine copies its parameters into its own
  // frame, while captures stay in the lambda object.
  auto wait = [](Dealer* d, bool* done) -> engine::Routine {
    co_await d->TimeUntilNextCard(1.0f);
    *done = true;
  };
  dealer->ActiveGameRoutine = dealer->StartRoutine(wait(dealer, &waited));
  Enter(hold);
  panel->JamPressed();
  Run(1.0f);
  EXPECT_FALSE(waited) << "the speed-up does nothing while holding";

  Enter(deal);
  panel->JamPressed();
  // The press does not resume the routine itself; that happens in the next frame, so the flag is
  // still false here.
  EXPECT_FALSE(waited);
  Frame();
  EXPECT_TRUE(waited);
}

TEST_F(GameInterfaceTest, AWinCountsUpAndIsRecorded) {
  Enter(rollup);
  int completed = 0;
  panel->Rollup(10, 1.0f, [&] { ++completed; });
  EXPECT_EQ(panel->previousWin, 10);
  EXPECT_EQ(Stored("video_poker_hands_won"), "1");
  EXPECT_EQ(Stored("video_poker_biggest_win"), "250") << "in coins at 25 coins per credit";
  // Runs past the 1-second count, so both counters have landed.
  Run(1.2f);
  EXPECT_EQ(panel->winCounter->counter->text, "10");
  // The test pays nothing out: Rollup only counts towards the balance it finds and does not add
  // the win to it.
  EXPECT_EQ(panel->creditsCounter->CurrentValue, CreditManager::DenominatedCredits());
  EXPECT_EQ(completed, 1);

  // 4 credits are 100 coins, below the 250 on record. The null callback shows that a completion is
  // optional.
  panel->Rollup(4, 0.5f, nullptr);
  EXPECT_EQ(Stored("video_poker_hands_won"), "2");
  EXPECT_EQ(Stored("video_poker_biggest_win"), "250") << "only a larger win replaces it";

  // A round without a win clears the amount on offer and leaves the count of hands at 2.
  panel->Rollup(0, 0.5f, nullptr);
  EXPECT_EQ(panel->previousWin, 0);
  EXPECT_EQ(Stored("video_poker_hands_won"), "2");

  machine->SetBonusGameActive(true);
  // 20 credits at 25 are 500 coins, so this win sets a new record although previousWin stays 0.
  panel->Rollup(20, 0.5f, nullptr);
  EXPECT_EQ(panel->previousWin, 0) << "a double-up's own win is not offered again";
  EXPECT_EQ(Stored("video_poker_hands_won"), "3");
  EXPECT_EQ(Stored("video_poker_biggest_win"), "500");
}

TEST_F(GameInterfaceTest, TheSpeedUpDuringARollupLandsBothCountersAndCompletes) {
  auto& audio = engine::CreateObject("GameAudio").AddComponent<GameAudio>();
  audio.rollup = Clip("rollup", 0.2f);
  audio.rollupComplete = Clip("rollupComplete", 0.2f);
  Enter(rollup);
  int completed = 0;
  panel->Rollup(50, 5.0f, [&] { ++completed; });
  audio.PlayRollup(5.0f);
  // Half a second into a 5-second count, so neither counter can have landed by itself.
  Run(0.5f);
  panel->JamPressed();
  EXPECT_EQ(panel->winCounter->counter->text, "50");
  EXPECT_EQ(panel->creditsCounter->CurrentValue, CreditManager::DenominatedCredits());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.rollup));
  // Passes the count's planned end, to show that the completion does not run a second time.
  Run(6.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(GameInterfaceTest, ARollupOwnsTheCreditsCounterUntilItLands) {
  const std::int64_t shown = panel->creditsCounter->CurrentValue;
  for (State* state : std::vector<State*>{rollup, bonus}) {
    Enter(state);
    // The change in balance reaches SetCredits through onCreditsChange, which must leave the
    // number alone in these states.
    CreditManager::AddCredits(40);
    EXPECT_EQ(panel->creditsCounter->CurrentValue, shown);
  }
  Enter(idle);
  // Enter runs no hook and raises no event, so the test asks for the refresh itself.
  panel->SetCredits();
  EXPECT_EQ(panel->creditsCounter->CurrentValue, CreditManager::DenominatedCredits());
}

TEST_F(GameInterfaceTest, TappingTheCreditsSwitchesFormsOutsideContests) {
  Enter(idle);
  EXPECT_EQ(panel->creditsCounter->counter->text, std::to_string(CreditManager::DenominatedCredits()));
  panel->CreditsLabelPressed();
  EXPECT_FALSE(panel->ShowDenom);
  EXPECT_EQ(panel->creditsCounter->counter->text, "$100.00");
  EXPECT_EQ(Clicks(), 1);

  // A session puts the panel in contest mode, where the tap must change neither the form nor the
  // click count, still 1 from the tap before.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  panel->CreditsLabelPressed();
  EXPECT_FALSE(panel->ShowDenom);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(GameInterfaceTest, DenominationImagesAreFoundByName) {
  struct Case {
    int denom;
    const char* name;
  };
  // 99 and 100 lie on either side of the change from cents to dollars; 250 shows that the
  // remainder is dropped.
  for (const Case c : {Case{1, "1c"}, Case{25, "25c"}, Case{99, "99c"}, Case{100, "$1"}, Case{250, "$2"}})
    EXPECT_EQ(GameInterface::DenomImageName(c.denom), c.name) << c.denom;

  engine::Image& image = panel->Object().AddChild("Denom").AddComponent<engine::Image>();
  // A name that matches no denomination, so finding 25c afterwards proves the image was replaced.
  image.sprite = engine::Sprite::Named("old");
  panel->betDenomImage = &image;
  panel->denomImages = {engine::Sprite::Named("5c"), engine::Sprite::Named("25c")};
  panel->SetBetDenomAmount();
  EXPECT_EQ(image.SpriteName(), "25c");
  // 500 asks for $5, which the list does not hold.
  CreditManager::SetDenom(500);
  panel->SetBetDenomAmount();
  EXPECT_EQ(image.SpriteName(), "25c") << "no image of that name keeps the current one";
}

TEST_F(GameInterfaceTest, AStoredDenominationTheChooserDoesNotOfferGivesWayToTheDefault) {
  EXPECT_EQ(CreditManager::Denom(), 25) << "an offered one stays";
  for (const int stored : {10, 0, -25, 7}) {
    SCOPED_TRACE(stored);
    // Written past SetDenom, straight into the settings, the way a damaged value would be found at
    // start.
    engine::StoredSettings::SetInt(CreditManager::DenomKey, stored);
    GameInterface::CheckBetDenom();
    EXPECT_EQ(CreditManager::Denom(), CreditManager::DefaultDenom());
    // A positive count shows that the balance can be divided by the denomination now in use.
    EXPECT_GT(CreditManager::DenominatedCredits(), 0);
  }
}

TEST_F(GameInterfaceTest, TheHooksEnableWhatEachStateAllows) {
  panel->IdleStateBegins();
  EXPECT_TRUE(panel->dealBtn->Object().ActiveSelf());
  EXPECT_TRUE(panel->dealBtn->interactable);
  EXPECT_FALSE(panel->drawBtn->Object().ActiveSelf());
  EXPECT_FALSE(panel->jamBtn->Object().ActiveSelf());
  EXPECT_TRUE(panel->betBtns[1]->Button()->interactable);

  // Gives the win counter something for IdleStateEnds to clear.
  panel->winCounter->SetValue(30);
  panel->IdleStateEnds();
  EXPECT_FALSE(panel->dealBtn->interactable);
  EXPECT_FALSE(panel->optionsBtn->interactable);
  EXPECT_FALSE(panel->speedBtn->Btn->interactable);
  EXPECT_FALSE(panel->betBtns[0]->Button()->interactable);
  EXPECT_EQ(panel->winCounter->CurrentValue, 0);
  // The counter hides by turning transparent, so the check reads the alpha and not the object's
  // active flag.
  EXPECT_FLOAT_EQ(panel->winCounter->canvasGrp->alpha, 0.0f);

  // The hooks follow in the order of a round, since each builds on what the one before left shown
  // or enabled.
  panel->DealStateBegins();
  EXPECT_TRUE(panel->jamBtn->Object().ActiveSelf());
  panel->HoldStateBegins();
  EXPECT_FALSE(panel->dealBtn->Object().ActiveSelf());
  EXPECT_TRUE(panel->drawBtn->Object().ActiveSelf());
  EXPECT_TRUE(panel->drawBtn->interactable);
  EXPECT_FALSE(panel->jamBtn->Object().ActiveSelf());
  panel->HoldStateEnds();
  // Leaving hold disables the draw button without hiding it.
  EXPECT_FALSE(panel->drawBtn->interactable);
}

}  // namespace
