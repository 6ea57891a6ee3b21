/*
 * Follows links from raw text to their effect: parsing, routing to bonuses, contests and menus,
 * what analytics receives, and the moment links begin to be accepted. Most tests call
 * OnDeepLinkReceived directly and need no registration; one runs Register and sends links through
 * the platform's launch-link source. Effects are read from shared state: queued bonus ids,
 * credits, session origin, recorded clicks and the menus' active item. Menu and contest routes are
 * coroutines, so those tests step frames before they look. The last test stands apart and reads
 * the sibling apps' configuration files.
 */
#include "lobby/deep_link_manager.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/award_messages.h"
#include "economy/bonus_reward_manager.h"
#include "economy/economy_test_fixture.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "lobby/keno_game_menu.h"
#include "lobby/poker_game_menu.h"
#include "platform/launch_link.h"
#include "shell/app_config.h"
#include "shell/coroutiner.h"
#include "shell/engine_config.h"
#include "shell/loading.h"
#include "startup/loading_coordinator.h"

namespace {

using Pieces = std::vector<std::string>;

class DeepLinkTest : public EconomyTest {
protected:
  // The base fixture comes first because this one builds on the economy and analytics it provides.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    Loading::ResetForTests();
    EngineConfig::ResetForTests();
    DeepLinkManager::ResetForTests();
    BonusRewardManager::ResetForTests();
    platform::LaunchLink::ResetForTests();
    GameMenu::ResetForTests();
    // Changes one field of a copy and configures the app with it, so the other settings stay as
    // the base fixture left them.
    AppConfig config = AppConstants::Config();
    config.deepLinkScheme = "tresmontepoker";
    AppConstants::Configure(config);
    // Records award titles instead of opening dialogs. The lambda captures the fixture, so
    // TearDown must reset the opener before the fixture is gone.
    AwardMessages::SetOpenerForTests(
        [this](const std::string& title, const std::string&, std::function<void()>) { shown.push_back(title); });
  }
  void TearDown() override {
    DeepLinkManager::ResetForTests();
    AwardMessages::ResetForTests();
    engine::Engine::Reset();
    Loading::ResetForTests();
    GameMenu::ResetForTests();
    platform::LaunchLink::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  // The links analytics recorded, in order. The at() throws if a click event lacks its url, which
  // fails the test instead of hiding it.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> urls;
    for (const auto& event : Analytics()->events)
      if (event.name == "LogDeepLinkClick") urls.push_back(event.parameters.at("url"));
    return urls;
  }

  std::vector<std::string> shown;
};

TEST_F(DeepLinkTest, TheLinkGrammar) {
  struct Case {
    const char* link;
    std::optional<Pieces> pieces;
  };
  // The scheme matches in any case and trailing slashes are dropped. Two slashes inside the path,
  // or a third right after the separator, leave an empty piece and reject the link. "app:" and
  // ":/" lack the full separator, while the last two rows fail on a non-ASCII letter and a
  // newline.
  const std::vector<Case> cases = {
      {"tresmontepoker://bonus/spring", Pieces{"bonus", "spring"}},
      {"TresmontePoker://contest", Pieces{"contest"}},
      {"tresmontepoker://poker/GLM/JacksBetter//", Pieces{"poker", "GLM", "JacksBetter"}},
      {"tresmontepoker://a//b", std::nullopt},
      {"tresmontepoker://", std::nullopt},
      {"tresmontepoker:///bonus", std::nullopt},
      {"tresmontepoker:", std::nullopt},
      {"app:", std::nullopt},
      {"", std::nullopt},
      {"tresmontepoker:/bonus/x", std::nullopt},
      {"othergame://bonus/spring", std::nullopt},
      {"tresmontepoker://bonus/spr\xC3\xAFng", std::nullopt},
      {"tresmontepoker://bonus/a\nb", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeepLinkManager::ParseLink(c.link), c.pieces) << c.link;
  // The prefix is 23 characters (14 of scheme, 3 of separator, 6 of "bonus/"), so this link is
  // exactly MaxLinkLength long and passes; one more character is refused.
  const std::string longest = "tresmontepoker://bonus/" + std::string(DeepLinkManager::MaxLinkLength - 23, 'x');
  EXPECT_TRUE(DeepLinkManager::ParseLink(longest));
  EXPECT_FALSE(DeepLinkManager::ParseLink(longest + "x"));
}

TEST_F(DeepLinkTest, ALinkWithoutTheSchemeSeparatorIsIgnoredAndLogged) {
  const engine::LogCapture log;
  DeepLinkManager::OnDeepLinkReceived("app:");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without \"://\""));
  // Organic is the origin a session has before any link. It must survive a refused link, because
  // parsing comes before the origin is set.
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::Organic);
  EXPECT_TRUE(Clicks().empty());
}

TEST_F(DeepLinkTest, AnEmptyPieceIgnoresTheWholeLink) {
  // The type alone would fit the bonus rule, so the empty queue shows that the link was dropped
  // whole and not read as a bonus with an empty id.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://bonus//spring");
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::Organic);
  EXPECT_TRUE(Clicks().empty());
  EXPECT_TRUE(BonusRewardManager::QueuedBonusIds().empty());
}

TEST_F(DeepLinkTest, ABonusLinkVerifiesItsRewardAndIsReportedWhole) {
  // The reward must be known before the link arrives; an unknown id would be queued instead of
  // paid.
  RemoteConfigManager::SetActivatedValues(
      {{BonusRewardManager::RemoteKey, R"({"rewards": [{"id": "spring", "coins": 75, "expiry": 4000000000}]})"}});
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://bonus/spring/");
  EXPECT_EQ(CreditManager::Credits(), 75);
  EXPECT_EQ(shown, std::vector<std::string>{"Bonus Awarded!"});
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::DeepLink);
  // The trailing slash, dropped for routing, is still there in the report.
  EXPECT_EQ(Clicks(), std::vector<std::string>{"tresmontepoker://bonus/spring/"});
}

TEST_F(DeepLinkTest, TypesAreMatchedByTheFirstRuleThatFits) {
  // Contains both "poker" and "bonus". The id shows up in the queue since no configuration has
  // been given that knows it.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://pokerbonus/early");
  EXPECT_EQ(BonusRewardManager::QueuedBonusIds(), std::vector<std::string>{"early"}) << "the bonus rule comes first";

  int contests = 0;
  DeepLinkManager::SetContestDialogOpener([&contests] { ++contests; });
  // Only the first opens the dialog: the second contains "coin", the third has a second piece and
  // so leaves the contest rule, and the last fits no rule.
  for (const char* link : {"tresmontepoker://contest", "tresmontepoker://coincontest", "tresmontepoker://contest/x",
                           "tresmontepoker://whatever/x"})
    DeepLinkManager::OnDeepLinkReceived(link);
  // The contest opener is called from a coroutine, so the count stays 0 until frames pass.
  Frames(3);
  EXPECT_EQ(contests, 1);
  EXPECT_EQ(Clicks().size(), 5u) << "every parsed link is reported, whatever its type";
}

TEST_F(DeepLinkTest, ACampaignLinkWithoutItsCampaignLogsAnErrorAndIsStillReported) {
  const engine::LogCapture log;
  // Two pieces only: 7 is the id and the campaign piece is absent. With nothing to redact, the
  // link is reported as it came.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://emailCampaign/7");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No email campaign id provided"));
  EXPECT_EQ(Clicks(), std::vector<std::string>{"tresmontepoker://emailCampaign/7"});
}

TEST_F(DeepLinkTest, ACampaignLinkIsReportedWithoutTheAddressItCarries) {
  // {"UserID":"ann@example.com","CampaignID":"spring"}
  const std::string encoded = "eyJVc2VySUQiOiJhbm5AZXhhbXBsZS5jb20iLCJDYW1wYWlnbklEIjoic3ByaW5nIn0=";
  const engine::LogCapture log;
  // The trailing slash is on purpose: the reported link is rebuilt from the pieces, so it ends at
  // "redacted".
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://emailCampaign/7/" + encoded + "/");
  EXPECT_EQ(Clicks(), std::vector<std::string>{"tresmontepoker://emailCampaign/7/redacted"});
  // Looks through the whole log, not just the "Received" line, so a message added on any step of
  // this route is covered, in encoded or readable form.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(encoded), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("ann@"), std::string::npos) << entry.message;
  }
}

TEST_F(DeepLinkTest, LinksAreTakenOnlyOnceTheAppAndRemoteConfigurationAreReady) {
  platform::LaunchLink::SetLaunchUrl("tresmontepoker://bonus/launch");
  // Starts a routine that stays waiting: neither remote configuration nor the app is initialised
  // yet.
  Coroutiner::StartCoroutine(DeepLinkManager::Register());
  Frames(2);
  // A link sent before registration is not kept for later, and "early" is indeed missing from the
  // queue below.
  EXPECT_FALSE(platform::LaunchLink::Activate("tresmontepoker://bonus/early")) << "nobody listens yet";
  // An empty set of values still makes configuration ready, but no reward is known, so both later
  // ids end up queued.
  RemoteConfigManager::SetActivatedValues({});
  LoadingCoordinator::CompleteLoad();
  Frames(2);
  ASSERT_TRUE(DeepLinkManager::IsRegistered());
  EXPECT_TRUE(platform::LaunchLink::Activate("tresmontepoker://bonus/later"));
  // The launch link was set before anything else and is handled during registration, hence its
  // place ahead of "later".
  EXPECT_EQ(BonusRewardManager::QueuedBonusIds(), (std::vector<std::string>{"launch", "later"}));

  // Ids not yet known are verified again after each fetch.
  RemoteConfigManager::SetActivatedValues(
      {{BonusRewardManager::RemoteKey, R"({"rewards": [{"id": "later", "coins": 5, "expiry": 4000000000}]})"}});
  RemoteConfigManager::OnConfigFetched().Raise();
  // The fetch retries the whole queue: "later" now has a reward, pays 5 and leaves, while "launch"
  // is still unknown and stays.
  EXPECT_EQ(CreditManager::Credits(), 5);
  EXPECT_EQ(BonusRewardManager::QueuedBonusIds(), std::vector<std::string>{"launch"});
}

// A poker menu with two tabs and three family buttons.
class DeepLinkMenuTest : public DeepLinkTest {
protected:
  PokerGameMenu& MakePokerMenu() {
    engine::SceneObject& object = engine::CreateObject("Menu");
    auto& menu = object.AddComponent<PokerGameMenu>();
    menu.gameGroups = {{Game::SinglePlay, {Paytable::JacksBetter}},
                       {Game::GLM, {Paytable::JacksBetter, Paytable::DoubleDoubleBonus}}};
    // Button order matters to the tests: index 0 is JacksBetter, 1 DoubleDoubleBonus and 2
    // DeucesWild, and the last belongs to neither tab.
    for (Paytable::FamilyType family : {Paytable::JacksBetter, Paytable::DoubleDoubleBonus, Paytable::DeucesWild}) {
      menu.games.push_back(&engine::CreateObject("Family").AddComponent<PokerGameMenuItem>());
      menu.games.back()->familyType = family;
    }
    return menu;
  }
};

TEST_F(DeepLinkMenuTest, APokerLinkPressesItsGameThenItsFamily) {
  PokerGameMenu& menu = MakePokerMenu();
  std::vector<Game> tabs;
  const engine::Subscription watch =
      PokerGameMenu::OnGameGroupChanged().Subscribe([&tabs](const GameMenuGroup& tab) { tabs.push_back(tab.game); });

  // GLM is the second tab and the link names no family, so the default one is pressed, which that
  // tab offers.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://poker/GLM");
  Frames(4);
  EXPECT_EQ(tabs, std::vector<Game>{Game::GLM});
  EXPECT_EQ(menu.ActiveGameItem, menu.games[1]) << "DoubleDoubleBonus by default";

  // Cleared so that the check below sees only what the next two links press.
  menu.ActiveGameItem = nullptr;
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://poker/GLM/DeucesWild");
  // This one ends before any press, so the second GLM entry in tabs comes from the DeucesWild link
  // alone.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://poker/NoSuchGame/JacksBetter");
  Frames(4);
  EXPECT_EQ(tabs, (std::vector<Game>{Game::GLM, Game::GLM})) << "an unknown game presses nothing";
  EXPECT_EQ(menu.ActiveGameItem, nullptr) << "the tab does not offer that family";
}

TEST_F(DeepLinkMenuTest, AKenoLinkPressesItsGameWhenTheKenoMenuHasIt) {
  auto& menu = engine::CreateObject("Menu").AddComponent<KenoGameMenu>();
  auto& item = engine::CreateObject("Entry").AddComponent<KenoGameMenuItem>();
  item.game = Game::GLM;
  menu.games.push_back(&item);
  // The menu holds only a GLM entry, so this game is not found and nothing becomes active.
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://keno/SinglePlay");
  Frames(3);
  EXPECT_EQ(menu.ActiveGameItem, nullptr);
  DeepLinkManager::OnDeepLinkReceived("tresmontepoker://keno/GLM");
  Frames(3);
  EXPECT_EQ(menu.ActiveGameItem, &item);
}

// Uses no fixture, as it only loads files. A shared scheme would let one app's links pass
// another's scheme check. A failed insert reveals the repeat, and the message names the app that
// came second.
TEST(DeepLinkSchemeTest, EverySiblingAppHasASchemeOfItsOwn) {
  std::set<std::string> schemes;
  for (const char* app : {"Poker", "Spin", "VL", "GLM", "Keno", "Ombrisk", "Corlith", "Brasswell"}) {
    std::string error;
    const std::optional<AppConfig> config = LoadAppConfig(AppConfigPath(app), error);
    ASSERT_TRUE(config) << app << ": " << error;
    EXPECT_TRUE(schemes.insert(config->deepLinkScheme).second) << app << " shares its scheme";
    EXPECT_FALSE(config->emailCampaignsRemoteKey.empty()) << app;
  }
}

}  // namespace
