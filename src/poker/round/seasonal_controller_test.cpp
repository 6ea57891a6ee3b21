/*
 * Starts a SeasonalController with chosen remote values and packed picture sets, and checks the
 * season, pictures and colours it answers with. Helpers from the seasonal test fixture pack a set
 * and start the controller; one test creates the controller itself in order to watch the frames
 * before and during loading. Tests that go through several seasons reset the engine and then the
 * seasonal state between them, so that each starts with a fresh controller. The last test follows
 * the season into the lobby components that depend on it.
 */
#include "poker/round/seasonal_controller.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "lobby/disable_if_season.h"
#include "lobby/seasonal_text_to_image.h"
#include "engine/image.h"
#include "engine/text.h"
#include "poker/round/seasonal_test_fixture.h"

namespace {

// The seasonal reset sits inside the base fixture's own steps: after its set-up and before its
// tear-down.
class SeasonalControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    seasonal_test::Reset();
  }
  void TearDown() override {
    seasonal_test::Reset();
    EngineTest::TearDown();
  }
  // Reduces a lookup to the sprite's name, such as "Halloween/CardBack", with an empty string for
  // no picture, so results can be compared as text.
  static std::string Picture(const SeasonalController& controller, SeasonalAsset asset) {
    const auto sprite = controller.GetSeasonalGraphicFor(asset);
    return sprite ? sprite->name : "";
  }
};

TEST_F(SeasonalControllerTest, TheRemoteSeasonIsANameInAnyCaseAndNeedsPicturesOfItsLabel) {
  struct Case {
    const char* remote;
    const char* packedLabel;
    Season expected;
  };
  // "Easter" gets a set under its own label, which leaves the unknown name as the only reason for
  // None. In the last row the name is valid, but the pictures are packed under another label.
  const Case cases[] = {
      {"halloween", "Halloween", Season::Halloween}, {"CHRISTMAS", "Christmas", Season::Christmas},
      {"Easter", "Easter", Season::None},           {"None", "None", Season::None},
      // A season whose label carries no pictures falls back to none.
      {"Thanksgiving", "Halloween", Season::None},
  };
  for (const Case& c : cases) {
    seasonal_test::PackSeasonSet(c.packedLabel, {"CardBack"});
    const SeasonalController& controller = seasonal_test::StartSeasonalController(c.remote);
    EXPECT_EQ(controller.ActiveSeason(), c.expected) << c.remote;
    // Ends this case's controller, so the reference above must not be used beyond this line.
    engine::Engine::Reset();
    seasonal_test::Reset();
  }
}

TEST_F(SeasonalControllerTest, APictureIsTheOneNamedAfterTheAssetAndAMissingButtonTakesTheSetsButton) {
  const SeasonalController& controller = seasonal_test::StartSeason("Halloween", {"CardBack", "Button"});
  EXPECT_EQ(Picture(controller, SeasonalAsset::CardBack), "Halloween/CardBack");
  // The set has no picture for either of these two assets, so both take the plain "Button".
  EXPECT_EQ(Picture(controller, SeasonalAsset::OfferDialogButton), "Halloween/Button");
  EXPECT_EQ(Picture(controller, SeasonalAsset::ButtonAlternate), "Halloween/Button");
  // Capturing starts only now, so the error found below comes from the MiniCardBack lookup and not
  // from the button fallbacks before it.
  engine::LogCapture log;
  EXPECT_EQ(Picture(controller, SeasonalAsset::MiniCardBack), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Addressable with key MiniCardBack not found"));
}

TEST_F(SeasonalControllerTest, ColoursComeFromTheFirstRowOfTheActiveSeason) {
  // Repeats the Thanksgiving row for KenoBoardItem in the colour table; white is that season's
  // colour for the offer's price text.
  const engine::Color orange{0.99f, 0.56f, 0, 1};
  const engine::Color white{1, 1, 1, 1};
  {
    const SeasonalController& controller = seasonal_test::StartSeason("Thanksgiving", {"CardBack"});
    EXPECT_EQ(controller.GetSeasonalColorFor(SeasonalAsset::KenoBoardItem), orange);
    EXPECT_EQ(controller.GetSeasonalColorFor(SeasonalAsset::OfferDialogPriceTextColor), white);
    // The table has ContestDialog rows only for Valentines and July 4th.
    EXPECT_EQ(controller.GetSeasonalColorFor(SeasonalAsset::ContestDialog), std::nullopt);
    EXPECT_EQ(controller.SeasonalColours().size(), 9u);
  }
  engine::Engine::Reset();
  seasonal_test::Reset();
  // Christmas has no rows of its own, so each asset that other seasons colour must come back
  // empty.
  const SeasonalController& christmas = seasonal_test::StartSeason("Christmas", {"CardBack"});
  for (const SeasonalAssetColour& row : christmas.SeasonalColours())
    EXPECT_EQ(christmas.GetSeasonalColorFor(row.seasonalAsset), std::nullopt);
}

TEST_F(SeasonalControllerTest, TheGamesTakeTheSeasonOnlyWhileInGameSeasonalsAreOn) {
  EXPECT_FALSE(SeasonalController::SeasonalDisplayValid(false));  // no controller
  struct Case {
    const char* season;
    // Without a value the remote key is left unset, and the controller's default of true applies,
    // as the second case shows.
    std::optional<bool> inGame;
    bool lobby, games;
  };
  // The columns after the switch are the expected answers for the lobby and for the games. In the
  // last row both are false because there is no season at all.
  const Case cases[] = {{"Christmas", false, true, false},
                        {"Christmas", std::nullopt, true, true},
                        {"Christmas", true, true, true},
                        {"None", false, false, false}};
  for (const Case& c : cases) {
    seasonal_test::StartSeason(c.season, {"CardBack"}, c.inGame);
    EXPECT_EQ(SeasonalController::SeasonalDisplayValid(false), c.lobby) << c.season;
    EXPECT_EQ(SeasonalController::SeasonalDisplayValid(true), c.games) << c.season;
    engine::Engine::Reset();
    seasonal_test::Reset();
  }
}

TEST_F(SeasonalControllerTest, UntilRemoteConfigurationIsInitialisedEveryAnswerIsTheNoSeasonOne) {
  seasonal_test::PackSeasonSet("Halloween", {"CardBack"});
  auto& controller = engine::CreateObject("Seasonal").AddComponent<SeasonalController>();
  // A few frames give the routine time to start, which shows that it is really waiting for the
  // configuration.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(controller.IsLoading());
  EXPECT_EQ(controller.ActiveSeason(), Season::None);
  EXPECT_EQ(controller.GetSeasonalColorFor(SeasonalAsset::KenoBoardItem), std::nullopt);
  EXPECT_FALSE(SeasonalController::SeasonalDisplayValid(false));

  // Provides the configuration the routine waits for, so it can read the season in the frames that
  // follow.
  RemoteConfigManager::SetActivatedValues({{"active_season", "Halloween"}});
  int framesBeforePictures = 0;
  // Ends as soon as loading is over, and after 30 frames at the latest.
  for (int i = 0; i < 30 && controller.IsLoading(); ++i) {
    Step();
    // The season is known before its pictures are in: colours answer already.
    if (IsActive(controller.ActiveSeason()) && !controller.GetSeasonalGraphicFor(SeasonalAsset::CardBack)) {
      ++framesBeforePictures;
      EXPECT_TRUE(controller.GetSeasonalColorFor(SeasonalAsset::KenoBoardItem).has_value());
    }
  }
  // Proves that the state between season and pictures was seen at all; otherwise the colour check
  // inside the loop might never have run.
  EXPECT_GT(framesBeforePictures, 0);
  EXPECT_EQ(Picture(controller, SeasonalAsset::CardBack), "Halloween/CardBack");
}

TEST_F(SeasonalControllerTest, SeasonalObjectsAndTextsFollowTheSeason) {
  // Builds one object that hides in a season, one that shows only in a season, and a title that
  // swaps its text for a picture. The step at the end lets their components start and react to the
  // controller, which therefore has to be running already.
  auto build = [] {
    engine::SceneObject& onlyOffSeason = engine::CreateObject("OffSeason");
    onlyOffSeason.AddComponent<DisableIfSeasonActive>();
    engine::SceneObject& onlyInSeason = engine::CreateObject("InSeason");
    onlyInSeason.AddComponent<DisableIfSeasonNotActive>();
    engine::SceneObject& title = engine::CreateObject("Title");
    title.AddComponent<engine::Image>();
    title.AddComponent<engine::Text>().text = "SALE";
    title.AddComponent<SeasonalTextToImage>().seasonalAsset = SeasonalAsset::OfferDialogCoinSaleText;
    Step();
    return std::tuple{&onlyOffSeason, &onlyInSeason, &title};
  };
  seasonal_test::StartSeason("Halloween", {"OfferDialogCoinSaleText"});
  auto [offSeason, inSeason, title] = build();
  EXPECT_FALSE(offSeason->ActiveSelf());
  EXPECT_TRUE(inSeason->ActiveSelf());
  EXPECT_TRUE(title->GetComponent<engine::Image>()->Enabled());
  EXPECT_EQ(title->GetComponent<engine::Image>()->SpriteName(), "Halloween/OfferDialogCoinSaleText");
  // Image and text share one object and exactly one of them is enabled: the picture in a season,
  // the text "SALE" outside it.
  EXPECT_FALSE(title->GetComponent<engine::Text>()->Enabled());

  engine::Engine::Reset();
  seasonal_test::Reset();
  seasonal_test::StartSeasonalController("None");
  // The same three variables now take the new objects; the earlier ones ended with the engine
  // reset.
  std::tie(offSeason, inSeason, title) = build();
  EXPECT_TRUE(offSeason->ActiveSelf());
  EXPECT_FALSE(inSeason->ActiveSelf());
  EXPECT_FALSE(title->GetComponent<engine::Image>()->Enabled());
  EXPECT_TRUE(title->GetComponent<engine::Text>()->Enabled());
}

}  // namespace
