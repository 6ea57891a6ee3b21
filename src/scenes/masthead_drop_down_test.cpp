/*
 * Checks the lobby's top bar and its drop-down by loading a scene made with AddMasthead and
 * AddMastheadDropDown, pressing buttons by object name and reading the effects. Visibility is
 * driven by raising GameMenu's state event, stores and dialogs are looked up in DialogSystem, and
 * the balance is compared with CreditManager. The bar is kept in a static instance that outlives
 * its scene, so each test starts and ends with a reset of the shared state. Frames are stepped
 * wherever a dialog has to open or the balance has to roll.
 */
#include "scenes/masthead_drop_down.h"

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/daily_bonus_controller.h"
#include "economy/predictive_purchase.h"
#include "economy/purchase_dialog.h"
#include "economy/vip_displays.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/game_menu.h"
#include "lobby/game_menu_dropdown_menu_controller.h"
#include "lobby/masthead_controller.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "lobby/terms_of_service_dialog.h"
#include "lobby/welcome_notification_controller.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"

namespace {

// The top bar with its drop-down, in a scene loaded as the screens are.
class MastheadDropDownTest : public engine::EngineTest {
protected:
  // Configuration goes in before the scene is loaded, because the bar and its entries take their
  // visibility from it. Only the game information feature is named, so achievements and
  // announcements are expected to be off.
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
    AppConfig config;
    config.achievementsEnabled = false;
    AppConstants::Configure(config);
    RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["game_info_dialog"])"}});
    engine::SceneManager::Instance().RegisterBuilder("TopBar", [](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.CreateObject("Canvas");
      engine::UiRect(canvas);
      MastheadController& masthead = scenes::AddMasthead(canvas);
      scenes::AddMastheadDropDown(masthead.Object(), masthead);
    });
    engine::SceneManager::Instance().Load("TopBar");
    Step();
    Step();
    // Read after the two frames in which the scene is built and its components start; the asserts
    // stop a test here instead of at a null pointer later.
    masthead = MastheadController::Instance();
    ASSERT_NE(masthead, nullptr);
    dropDown = GameMenuDropdownMenuController::Instance();
    ASSERT_NE(dropDown, nullptr);
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<ReviewPrePromptDialog>();
  }
  void TearDown() override {
    Reset();
    EngineTest::TearDown();
  }
  static void Reset() {
    MastheadController::ResetForTests();
    GameMenuDropdownMenuController::ResetInstance();
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    CreditManager::ResetForTests();
    AppConstants::ResetForTests();
    DailyBonusController::ResetForTests();
    PredictivePurchaseManager::ResetForTests();
    WelcomeNotificationController::ResetForTests();
  }
  // Raises the click event directly, so neither the bar's alpha nor its interactable flag can hold
  // a press back. Tests can use the buttons without opening the menu first.
  void Press(const char* name) const {
    engine::SceneObject* object = masthead->Object().FindInSubtree(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Raise();
  }
  // Looks at the object's own active flag and not at its parents', so an entry can count as shown
  // while the drop-down around it is closed.
  bool Shown(const char* name) const {
    engine::SceneObject* object = masthead->Object().FindInSubtree(name);
    return object && object->ActiveSelf();
  }
  float BarAlpha() const { return masthead->GetComponent<engine::CanvasGroup>()->alpha; }

  MastheadController* masthead = nullptr;
  GameMenuDropdownMenuController* dropDown = nullptr;
};

TEST_F(MastheadDropDownTest, TheBarShowsOnlyWhileTheMenuIsOpenAndClosingTheMenuClosesTheDropDown) {
  // No state event has been raised yet, so this is how the bar looks straight after its scene has
  // loaded.
  EXPECT_EQ(BarAlpha(), 0.0f) << "hidden before the menu first opens";
  GameMenu::OnStateChanged().Raise(true);
  EXPECT_EQ(BarAlpha(), 1.0f);
  EXPECT_TRUE(masthead->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  Press("MastheadMenuButton");
  EXPECT_TRUE(dropDown->IsOpen());
  // The drop-down is still open at this point, so closing the menu has to close it as well as hide
  // the bar.
  GameMenu::OnStateChanged().Raise(false);
  EXPECT_FALSE(dropDown->IsOpen());
  EXPECT_EQ(BarAlpha(), 0.0f);
  EXPECT_FALSE(masthead->GetComponent<engine::CanvasGroup>()->interactable);
}

TEST_F(MastheadDropDownTest, TheBarOutlivesTheSceneThatBuiltItAndTheScenesLoadedAfter) {
  engine::SceneManager::Instance().RegisterBuilder("NextScreen", [](engine::Scene& scene) { scene.CreateObject("Next"); });
  // Loading twice shows that the bar outlives not just the scene that built it but also a later
  // change of scene.
  for (int load = 0; load < 2; ++load) {
    engine::SceneManager::Instance().Load("NextScreen");
    Step();
    Step();
  }
  EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("TopBar"), nullptr);
  // The pointer is compared, not merely checked for null: it must be the same bar and not a
  // rebuilt one. Raising the event then shows that it still listens.
  ASSERT_EQ(MastheadController::Instance(), masthead);
  EXPECT_TRUE(masthead->Object().ActiveInHierarchy());
  GameMenu::OnStateChanged().Raise(true);
  EXPECT_EQ(BarAlpha(), 1.0f);
}

TEST_F(MastheadDropDownTest, TheMenuButtonTogglesTheDropDownAndItsEntriesFollowTheConfiguration) {
  EXPECT_FALSE(dropDown->IsOpen());
  Press("MastheadMenuButton");
  EXPECT_TRUE(dropDown->IsOpen());
  Press("MastheadMenuButton");
  EXPECT_FALSE(dropDown->IsOpen()) << "pressed twice, closed";
  // The drop-down has just been closed, so these checks read which entries the configuration left
  // switched on, not what is on screen.
  for (const char* entry : {"OptionsEntry", "HelpEntry", "AboutEntry", "GameInfoEntry", "BuyEntry", "RateEntry"})
    EXPECT_TRUE(Shown(entry)) << entry;
  EXPECT_FALSE(Shown("AchievementsEntry")) << "the app configuration has no achievements";
  EXPECT_FALSE(Shown("AnnouncementsEntry")) << "the announcements feature is off";
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  EXPECT_TRUE(Shown("AdminEntry"));
#else
  EXPECT_EQ(masthead->Object().FindInSubtree("AdminEntry"), nullptr);
#endif
}

TEST_F(MastheadDropDownTest, AnEntryThatOpensADialogClosesTheDropDownButGameInformationKeepsItOpen) {
  Press("MastheadMenuButton");
  Step();
  Press("RateEntry");
  EXPECT_FALSE(dropDown->IsOpen());
  // The drop-down closes within the press itself, while the dialog needs some frames before it can
  // be found.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_NE(DialogSystem::Find<ReviewPrePromptDialog>(), nullptr);
  // Opened afresh, because the rate entry closed it; otherwise the last check would prove nothing
  // about the game information entry.
  Press("MastheadMenuButton");
  Press("GameInfoEntry");
  EXPECT_TRUE(dropDown->IsOpen());
}

TEST_F(MastheadDropDownTest, BuyAndTheHourlyBonusOpenTheStandardStoreEvenWithPersonalisedOffersNamed) {
  DialogSystem::RegisterDefaultTemplate<PurchaseDialog>();
  DialogSystem::RegisterDefaultTemplate<PredictivePurchaseDialog>();
  // A named offer is what could lead to the personalised dialog. Both dialogs have templates, so
  // finding only the standard one reflects a choice and not a missing template.
  PredictivePurchaseManager::SetOfferIds({"coins_499"});
  MastheadController& bar = *masthead;
  // The second of each pair is the placement name the store must report, which is how the two ways
  // into the same dialog are told apart.
  const std::pair<std::function<void()>, const char*> presses[] = {
      {[&bar] { bar.BuyPressed(); }, "MastheadController"},
      {[&bar] { bar.HourlyBonusPressed(); }, "HourlyBonusPressed"}};
  for (const auto& [press, placement] : presses) {
    press();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(DialogSystem::Find<PredictivePurchaseDialog>(), nullptr) << placement;
    PurchaseDialog* store = DialogSystem::Find<PurchaseDialog>();
    ASSERT_NE(store, nullptr) << placement;
    EXPECT_EQ(store->PlacementName(), placement);
    // The store is closed before the next press, so the second round cannot find the dialog the
    // first one opened.
    DialogSystem::CloseAll();
    Step();
  }
}

TEST_F(MastheadDropDownTest, TheTermsOpenUnlessThisAppsVersionIsTheAcceptedOneAndTheWelcomeStartsItsSequence) {
  DialogSystem::RegisterDefaultTemplate<TermsOfServiceDialog>();
  // The row with nothing accepted has to come first, since the later rows write the setting and it
  // is not cleared between them. Only the last version keeps the terms closed; any other stored
  // one, such as "01-15-2019", opens them just as a missing one does.
  const std::pair<const char*, bool> cases[] = {{nullptr, true}, {"01-15-2019", true}, {"09-29-2020", false}};
  for (const auto& [accepted, opens] : cases) {
    if (accepted) engine::StoredSettings::SetString("TosCurrentVersion", accepted);
    masthead->OpenTos();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(DialogSystem::Find<TermsOfServiceDialog>() != nullptr, opens) << (accepted ? accepted : "none accepted");
    DialogSystem::CloseAll();
    Step();
  }
  masthead->OpenWelcome();
  // The count was reset in SetUp, so 1 means that OpenWelcome started the sequence exactly once.
  EXPECT_EQ(WelcomeNotificationController::OpenCount(), 1);
}

TEST_F(MastheadDropDownTest, TheBarsStoreAndHourlyBonusButtonsOpenTheStoreAndItsVipButtonOnlyWhileVipRuns) {
  DialogSystem::RegisterDefaultTemplate<PurchaseDialog>();
  DialogSystem::RegisterDefaultTemplate<VIPExplanationDialog>();
  ASSERT_NE(masthead->storeBtn, nullptr);
  EXPECT_EQ(&masthead->storeBtn->Object(), masthead->Object().FindInSubtree("MastheadBuyButton"));
  // Same placements as when the controller is called directly, but reached through the buttons,
  // which also proves that their bindings are wired to the right methods.
  const std::pair<const char*, const char*> presses[] = {{"MastheadBuyButton", "MastheadController"},
                                                          {"MastheadHourlyBonusButton", "HourlyBonusPressed"}};
  for (const auto& [button, placement] : presses) {
    Press(button);
    for (int i = 0; i < 5; ++i) Step();
    PurchaseDialog* store = DialogSystem::Find<PurchaseDialog>();
    ASSERT_NE(store, nullptr) << button;
    EXPECT_EQ(store->PlacementName(), placement);
    DialogSystem::CloseAll();
    Step();
  }
  // AddMasthead builds this button on every call, so not finding it means it was taken out of the
  // bar when the programme turned out to be off.
  EXPECT_EQ(masthead->Object().FindInSubtree("MastheadVIPButton"), nullptr) << "the VIP programme is off";

  // A bar built while the programme runs keeps the button, which explains the programme.
  AppConfig config;
  // The programme needs both the app's own setting and the remote feature, so the two are switched
  // on before the second bar is built.
  config.vipEnabled = true;
  AppConstants::Configure(config);
  RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["vip_system"])"}});
  engine::SceneManager::Instance().Load("TopBar", engine::LoadMode::Additive);
  for (int i = 0; i < 3; ++i) Step();
  // Fetched again because the first bar has already lost its button; the checks below need the bar
  // from the second load.
  masthead = MastheadController::Instance();
  ASSERT_NE(masthead->Object().FindInSubtree("MastheadVIPButton"), nullptr);
  Press("MastheadVIPButton");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_NE(DialogSystem::Find<VIPExplanationDialog>(), nullptr);
}

TEST_F(MastheadDropDownTest, TheBalanceCountsToEachChangeEvenWhileTheBarIsHidden) {
  // The menu's state event is never raised here, so the bar stays at alpha 0 while the counter
  // works.
  CreditManager::AddCoins(2500);
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(masthead->creditCounter->CurrentValue, CreditManager::Credits());
  // The label shows plain digits without grouping, unlike the message banner's "5,000".
  EXPECT_EQ(masthead->Object().FindInSubtree("MastheadCreditsText")->GetComponent<engine::Text>()->text,
            std::to_string(CreditManager::Credits()));
}

TEST_F(MastheadDropDownTest, WhileTheDailyBonusShowsTheBalanceWaitsAndCatchesUpWhenTheBonusCompletes) {
  // Taken before the bonus starts, as the value the counter has to keep while the credits move on
  // by 700.
  const std::int64_t before = masthead->creditCounter->CurrentValue;
  auto& bonus = engine::CreateObject("DailyBonus").AddComponent<DailyBonusController>();
  bonus.AwardBonus(0, nullptr);
  ASSERT_TRUE(bonus.IsActive());
  CreditManager::AddCoins(700);
  for (int i = 0; i < 60; ++i) Step();
  // Sixty frames are enough for the counter to reach a new balance when no bonus is showing, so an
  // unchanged value means that it is waiting and not just slow.
  EXPECT_EQ(masthead->creditCounter->CurrentValue, before) << "the bonus screen rolls the balance up itself";
  // The bonus screen gone, as at its end.
  bonus.Object().Destroy();
  Step();
  // The event makes the counter catch up, with no further change to the credits. The result is
  // compared with the full balance, so it holds whatever the bonus itself may have added.
  DailyBonusController::OnDailyBonusComplete().Raise();
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(masthead->creditCounter->CurrentValue, CreditManager::Credits());
}

}  // namespace
