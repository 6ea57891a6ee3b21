/*
 * Drives the game menus through a real engine loop and checks what the player would see: tab and
 * entry order, the selected tab, pictures, the hint and jackpot markers. The fixture clears the
 * engine and the static state of the services around each test, because menus, remote values and
 * the default game are shared through them. Many tests build the menu on an inactive object, fill
 * in its fields and only then activate it, so that it is enabled with its data in place. Frames
 * are then stepped to let the deferred work run.
 */
#include "lobby/game_menu.h"
#include "lobby/game_menu_parts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/progressive_manager.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/stored_settings.h"
#include "lobby/bingo_displays.h"
#include "lobby/default_game_handler.h"
#include "lobby/game_management.h"
#include "lobby/keno_game_menu.h"
#include "lobby/poker_game_menu.h"
#include "platform/share_sheet.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"

namespace {

class GameMenuTest : public ::testing::Test {
protected:
  // Settings are switched to memory so that a test neither reads nor leaves stored values.
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    Reset();
  }
  void TearDown() override {
    engine::Engine::Reset();
    Reset();
  }
  // Runs before and after each test, since these are process-wide statics that resetting the
  // engine does not cover.
  static void Reset() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    DefaultGameHandler::ResetForTests();
    GameMenu::ResetForTests();
    platform::ShareSheet::ResetForTests();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02f);
  }
  // Init comes after the values are activated, because it has to find the new order there.
  static void SetOrder(const std::string& json) {
    RemoteConfigManager::SetActivatedValues({{DefaultGameHandler::kGameOrderKey, json}});
    DefaultGameHandler::Init();
  }
  static std::vector<std::string> ChildNames(const engine::SceneObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
    return names;
  }
};

// Entries are taken in the menu's own order and moved one by one, so a later move shifts earlier
// ones. From A B C D E, D goes to place 1, giving A D B C E; then E goes to place 0, giving E A D
// B C, with D now at 2.
TEST_F(GameMenuTest, KenoEntriesMoveInTheirOwnOrderToTheirGamesPlaces) {
  engine::SceneObject& list = engine::CreateObject("List");
  engine::SceneObject& object = engine::CreateObject("Menu");
  object.SetActive(false);
  auto& menu = object.AddComponent<KenoGameMenu>();
  menu.GameInfoButton = &object.AddChild("GameInfo");
  const std::vector<std::pair<std::string, Game>> entries = {{"A", Game::FourCardKenoNew},
                                                             {"B", Game::FourCardAmbrel},
                                                             {"C", Game::FourCardGorrow},
                                                             {"D", Game::EightCardKeno},
                                                             {"E", Game::Ondrith}};
  // The entries live under a separate list object, and it is that object's child order the menu
  // changes.
  for (const auto& [name, game] : entries) {
    auto& item = list.AddChild(name).AddComponent<KenoGameMenuItem>();
    item.game = game;
    menu.games.push_back(&item);
  }
  int reordered = 0;
  const engine::Subscription watch = KenoGameMenu::OnGamesReOrdered().Subscribe([&](const GameMenuGroup*) { ++reordered; });
  object.SetActive(true);
  Frames(2);
  // The menu is already active here but no order has been loaded, so it must neither move entries
  // nor raise the event.
  EXPECT_EQ(reordered, 0) << "waits for the game order";
  SetOrder(R"(["Ondrith","EightCard"])");
  Frames(2);
  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"E", "A", "D", "B", "C"}));
  // One event for the whole reorder, not one for each entry moved.
  EXPECT_EQ(reordered, 1);
  EXPECT_EQ(menu.GetLastPlayedLog(), "None");
  EXPECT_EQ(menu.GetMaximumNumberOfActiveGameButtons(), 5);
}

TEST_F(GameMenuTest, TheMenuStartsClosedThenOpensAndSaysItIsLoaded) {
  std::vector<bool> states;
  int loaded = 0;
  const engine::Subscription state = GameMenu::OnStateChanged().Subscribe([&](bool open) { states.push_back(open); });
  const engine::Subscription done = GameMenu::OnMenuLoaded().Subscribe([&] { ++loaded; });
  engine::SceneObject& object = engine::CreateObject("Menu");
  engine::SceneObject& container = object.AddChild("Container");
  auto& menu = object.AddComponent<GameMenu>();
  menu.container = &container;
  Frames(2);
  // The listener was subscribed before the menu was created, so it also sees the initial closed
  // state.
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(menu.IsOpen());
  menu.Close();
  // Closing takes effect at once, without another frame.
  EXPECT_FALSE(container.ActiveSelf());
}

TEST_F(GameMenuTest, PokerTabsOfTheGameOrderComeFirstAndTheDefaultGamesTabIsSelected) {
  SetOrder(R"(["Corlith","GLM"])");
  engine::SceneObject& row = engine::CreateObject("Tabs");
  engine::SceneObject& object = engine::CreateObject("Menu");
  object.SetActive(false);
  auto& menu = object.AddComponent<PokerGameMenu>();
  for (Game game : {Game::SinglePlay, Game::GLM, Game::VL, Game::Corlith}) {
    GameMenuGroup group{game};
    group.tab = &row.AddChild(std::string(GameName(game)));
    menu.gameGroups.push_back(group);
  }
  menu.SetGameGroupOrder();
  // Listed games lead in the listed order; SinglePlay and VL are not listed and keep their order
  // after them.
  EXPECT_EQ(ChildNames(row), (std::vector<std::string>{"Corlith", "GLM", "SinglePlay", "VL"}));
  // A stored game opens only where its screen is built.
  engine::SceneManager::Instance().RegisterBuilder(GameManagement::GetGameLoadInfo(Game::VL)->sceneName,
                                                   [](engine::Scene&) {});
  DefaultGameHandler::ChangeUsersDefaultGame(Game::VL);
  object.SetActive(true);
  Frames(2);
  // The index counts in gameGroups, not in the sorted row: VL was added third, so it is 2,
  // although its tab now stands last, at 3.
  EXPECT_EQ(menu.activeGameTab, 2);
  // Opening the menu on the stored game's tab must not replace the stored choice.
  EXPECT_EQ(DefaultGameHandler::DefaultGame(), Game::VL);
  EXPECT_EQ(menu.GetLastPlayedLog(), "No Game Found");
  // The draw screens' 22 schedules are the most any tab offers.
  EXPECT_EQ(menu.GetMaximumNumberOfActiveGameButtons(), 22);
}

TEST_F(GameMenuTest, TheBingoPictureShowsWhenTheMenuStartsOnTheBingoTabAndFollowsTheTabsAfter) {
  engine::SceneObject& picture = engine::CreateObject("BingoPicture");
  auto& image = picture.AddComponent<engine::Image>();
  picture.AddComponent<Bellquist::BellquistImageEnabler>();
  engine::SceneObject& object = engine::CreateObject("Menu");
  object.SetActive(false);
  auto& menu = object.AddComponent<PokerGameMenu>();
  for (Game game : {Game::SinglePlay, Game::Bellquist}) {
    GameMenuGroup group{game};
    group.tab = &object.AddChild(std::string(GameName(game)));
    menu.gameGroups.push_back(group);
  }
  engine::SceneManager::Instance().RegisterBuilder(GameManagement::GetGameLoadInfo(Game::Bellquist)->sceneName,
                                                   [](engine::Scene&) {});
  DefaultGameHandler::ChangeUsersDefaultGame(Game::Bellquist);
  // Lets the picture's component start and hide its image while the menu is still inactive, so
  // that the later change can only come from the menu.
  Frames(1);
  EXPECT_FALSE(image.Enabled()) << "hidden until a tab asks for it";
  object.SetActive(true);
  Frames(2);
  ASSERT_EQ(menu.activeGameTab, 1);
  EXPECT_TRUE(image.Enabled()) << "the menu started on the bingo game's tab";
  // Both directions are pressed, since the picture must go when another tab is chosen and return
  // with its own.
  menu.GameGroupButtonPressed(0);
  EXPECT_FALSE(image.Enabled());
  menu.GameGroupButtonPressed(1);
  EXPECT_TRUE(image.Enabled());
}

TEST_F(GameMenuTest, MenuCompanionsFollowTheMenuAndTheHintGoesAtItsFirstOpening) {
  engine::SceneObject& object = engine::CreateObject("Menu");
  object.SetActive(false);
  auto& menu = object.AddComponent<GameMenu>();
  menu.container = &object.AddChild("Container");
  engine::SceneObject& extra = engine::CreateObject("MenuOnly");
  extra.AddComponent<ObjectHideOnMenuClose>().objToHide = &extra.AddChild("Shown");
  engine::CreateObject("Hint").AddComponent<MoreGamesIndicator>();
  // A frame with the menu still inactive shows that the hint does not vanish by itself; without
  // this check its absence later would prove little.
  Frames(1);
  ASSERT_NE(engine::SceneManager::Instance().FindObject("Hint"), nullptr);
  object.SetActive(true);
  Frames(2);
  EXPECT_TRUE(extra.Child(0).ActiveSelf());
  // Searched by name because the object has been destroyed, and a reference kept from before would
  // dangle.
  EXPECT_EQ(engine::SceneManager::Instance().FindObject("Hint"), nullptr);
  menu.Close();
  EXPECT_FALSE(extra.Child(0).ActiveSelf());

  AppConfig config = AppConstants::Config();
  config.attributionLink = "https://get.example/install";
  AppConstants::Configure(config);
  menu.FacebookInvitePressed();
  // The cast is to a reference, so it throws and fails the test if some other share sheet is
  // current.
  const auto& shared = dynamic_cast<platform::RecordingShareSheet&>(platform::ShareSheet::Current()).shared;
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].text, "Hey! Come play " + AppConstants::AppName() +
                                " with me! It's totally fun & FREE! https://get.example/install");
}

TEST_F(GameMenuTest, TheSelectedTabDrawsAboveTheOthersAndTheLogoFollowsTheTab) {
  engine::SceneObject& row = engine::CreateObject("Tabs");
  engine::SceneObject& object = engine::CreateObject("Menu");
  object.SetActive(false);
  auto& menu = object.AddComponent<PokerGameMenu>();
  std::vector<engine::Canvas*> canvases;
  for (Game game : {Game::SinglePlay, Game::GLM, Game::VL}) {
    GameMenuGroup group{game};
    group.tab = &row.AddChild(std::string(GameName(game)));
    group.button = &group.tab->AddComponent<engine::Button>();
    canvases.push_back(&group.tab->AddComponent<engine::Canvas>());
    group.tab->AddComponent<SortOrderGameMenuGroup>();
    menu.gameGroups.push_back(group);
  }
  // The menu's object stays inactive in this test, so the tab is activated by a direct call.
  menu.GameGroupActivated(1);
  // The sorting orders are read after a frame, which gives the tabs' components time to apply
  // them: 26 for the selected tab and 25 for its neighbours.
  Frames(1);
  EXPECT_EQ(canvases[0]->sortingOrder, 25);
  EXPECT_EQ(canvases[1]->sortingOrder, 26);
  EXPECT_EQ(canvases[2]->sortingOrder, 25);

  engine::SceneObject& logoObject = engine::CreateObject("Logo");
  auto& image = logoObject.AddComponent<engine::Image>();
  auto& logo = logoObject.AddComponent<GameMenuGroupLogoImage>();
  const auto glmLogo = std::make_shared<engine::Sprite>();
  // Only GLM gets a logo, so the same list serves both the shown and the hidden case.
  logo.gameGroups = {{Game::GLM, glmLogo}};
  Frames(1);
  EXPECT_FALSE(image.Enabled()) << "hidden until a tab is chosen";
  // Raised by hand with the menu's own groups, so the logo is tested without a tab press.
  PokerGameMenu::OnGameGroupChanged().Raise(menu.gameGroups[1]);
  EXPECT_TRUE(image.Enabled());
  EXPECT_EQ(image.sprite, glmLogo);
  PokerGameMenu::OnGameGroupChanged().Raise(menu.gameGroups[2]);
  EXPECT_FALSE(image.Enabled()) << "a game without a logo hides it";
}

TEST_F(GameMenuTest, AKenoEntryHidesTheJackpotMarkerOfAGameWithoutJackpots) {
  // Progressives have to be on in general; otherwise the marker could be hidden for that reason
  // and not because of the game.
  ASSERT_TRUE(ProgressiveManager::Enabled());
  engine::SceneObject& entry = engine::CreateObject("Entry");
  entry.SetActive(false);
  auto& item = entry.AddComponent<KenoGameMenuItem>();
  item.game = Game::EightCardKeno;
  item.progressivesDisplay = &entry.AddChild("Marker");
  // No frame is stepped afterwards, so the marker has to be hidden during activation itself.
  entry.SetActive(true);
  EXPECT_FALSE(item.progressivesDisplay->ActiveSelf());
}

}  // namespace
