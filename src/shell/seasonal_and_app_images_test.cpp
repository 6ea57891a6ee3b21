/*
 * Checks components that adapt an object's picture, colour or text to the active season, the
 * running app or the app's version. The fixture resets the seasonal and app state around each test
 * and provides a canvas. A test then chooses a season or an app, builds small objects with a
 * recognisable scene look and compares them after activation or a frame. What must stay untouched
 * is checked along with what must change.
 */
#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "lobby/seasonal_image.h"
#include "poker/round/seasonal_controller.h"
#include "poker/round/seasonal_test_fixture.h"
#include "shell/app_constants.h"
#include "shell/app_specific_image.h"
#include "shell/app_version_text.h"

namespace {

using engine::SceneObject;

// Unlike both white and the Halloween green, so a colour left alone can be told from one that was
// set.
const engine::Color kSceneColour{0.2f, 0.3f, 0.4f, 0.5f};
// Halloween's colour of the offer dialog's price text.
const engine::Color kHalloweenGreen{0.14f, 1.0f, 0.0f, 1.0f};

class ShellImagesTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Season and app configuration outlive a single test, so they are reset both here and in
    // TearDown.
    seasonal_test::Reset();
    AppConstants::ResetForTests();
    canvas_ = &MakeCanvas();
  }
  void TearDown() override {
    seasonal_test::Reset();
    AppConstants::ResetForTests();
    UiTest::TearDown();
  }
  // Points at parts of objects that live under the test's canvas.
  struct Seasonal {
    engine::Image* image;
    SceneObject* linked;
  };
  Seasonal MakeSeasonalImage(bool disableIfNoImage) {
    SceneObject& object = Panel(*canvas_, "Seasonal", {0, 0, 100, 100});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = engine::Sprite::Named("scene_button");
    image.color = kSceneColour;
    SceneObject& linked = Panel(*canvas_, "Plain", {0, 0, 100, 100});
    // Starts switched off, so finding it active later proves that the fallback switched it on.
    linked.SetActive(false);
    auto& seasonal = object.AddComponent<SeasonalImage>();
    seasonal.disableIfNoImage = disableIfNoImage;
    // The null entry checks that an empty slot in the list does no harm.
    seasonal.linkedObjects = {&linked, nullptr};
    // Gives the component a frame to act, so callers receive the finished result.
    Frames(1);
    return {&image, &linked};
  }
  // Everything but the app keeps the configuration's defaults.
  static void RunApp(AppType app) {
    AppConfig config;
    config.app = app;
    AppConstants::Configure(config);
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(ShellImagesTest, SeasonalImageWithoutASeasonFallsBackOnlyWhenAskedTo) {
  // A controller exists here but has no season, unlike the test further down that starts none.
  seasonal_test::StartSeasonalController("None");
  const Seasonal fallback = MakeSeasonalImage(true);
  EXPECT_FALSE(fallback.image->Enabled());
  EXPECT_TRUE(fallback.linked->ActiveSelf());

  // The same situation without the flag: the scene's picture stays and the linked object remains
  // off.
  const Seasonal kept = MakeSeasonalImage(false);
  EXPECT_TRUE(kept.image->Enabled());
  EXPECT_EQ(kept.image->SpriteName(), "scene_button");
  EXPECT_FALSE(kept.linked->ActiveSelf());
}

TEST_F(ShellImagesTest, SeasonalImageTakesTheSeasonsPictureInItsOwnColours) {
  seasonal_test::StartSeason("Halloween", {"Button"});
  const Seasonal themed = MakeSeasonalImage(true);
  EXPECT_EQ(themed.image->SpriteName(), "Halloween/Button");
  // The scene's tint has to give way to white, or it would discolour the season's picture.
  EXPECT_EQ(themed.image->color, engine::Color::White());
  EXPECT_TRUE(themed.image->Enabled());
  EXPECT_FALSE(themed.linked->ActiveSelf());
}

TEST_F(ShellImagesTest, ASeasonWithoutThePictureFallsBackTheSameWay) {
  // The season is active but offers only a card back, not the button this image needs, so the flag
  // leads to the same fallback as having no season.
  seasonal_test::StartSeason("Christmas", {"CardBack"});
  const Seasonal fallback = MakeSeasonalImage(true);
  EXPECT_FALSE(fallback.image->Enabled());
  EXPECT_TRUE(fallback.linked->ActiveSelf());
}

TEST_F(ShellImagesTest, WithoutASeasonalControllerTheSceneLookStays) {
  // The flag is set, yet without a controller the image must be neither disabled nor recoloured.
  const Seasonal kept = MakeSeasonalImage(true);
  EXPECT_TRUE(kept.image->Enabled());
  EXPECT_EQ(kept.image->color, kSceneColour);
}

TEST_F(ShellImagesTest, SeasonalColoursTintImagesAndTextsThatHaveARow) {
  seasonal_test::StartSeason("Halloween", {"CardBack"});
  // Puts the same asset on an image and on a text, so both components are held to the same rule.
  auto make = [this](SeasonalAsset asset) {
    SceneObject& imageObject = Panel(*canvas_, "ColourImage", {0, 0, 10, 10});
    auto& image = imageObject.AddComponent<engine::Image>();
    image.color = kSceneColour;
    imageObject.AddComponent<SeasonalColourImage>().seasonalAsset = asset;
    SceneObject& textObject = Panel(*canvas_, "ColourText", {0, 0, 10, 10});
    auto& text = textObject.AddComponent<engine::Text>();
    text.color = kSceneColour;
    textObject.AddComponent<SeasonalColourText>().seasonalAsset = asset;
    return std::pair{&image, &text};
  };
  const auto [tintedImage, tintedText] = make(SeasonalAsset::OfferDialogPriceTextColor);
  // The season has a picture for the card back but no colour for it, so these two must keep the
  // scene's colour.
  const auto [plainImage, plainText] = make(SeasonalAsset::CardBack);
  Frames(1);
  EXPECT_EQ(tintedImage->color, kHalloweenGreen);
  EXPECT_EQ(tintedText->color, kHalloweenGreen);
  EXPECT_EQ(plainImage->color, kSceneColour);
  EXPECT_EQ(plainText->color, kSceneColour);
}

TEST_F(ShellImagesTest, SeasonalColoursCountOnlyWhileTheirSeasonIsActive) {
  // Halloween without pictures of its own is no season.
  seasonal_test::StartSeason("Halloween", {});
  SceneObject& imageObject = Panel(*canvas_, "ColourImage", {0, 0, 10, 10});
  auto& image = imageObject.AddComponent<engine::Image>();
  image.color = kSceneColour;
  // The same asset turns green in the test above; the empty picture list is what makes the
  // difference.
  imageObject.AddComponent<SeasonalColourImage>().seasonalAsset = SeasonalAsset::OfferDialogPriceTextColor;
  Frames(1);
  EXPECT_EQ(image.color, kSceneColour);
}

TEST_F(ShellImagesTest, AppSpecificImageRemovesItsObjectInAnAppWithoutAnEntry) {
  RunApp(AppType::Keno);
  auto make = [this](std::vector<AppSpecificImage::AppImageMap> map) -> SceneObject& {
    SceneObject& object = Panel(*canvas_, "AppImage", {0, 0, 10, 10});
    // Kept inactive until the map is filled, because the component acts as soon as its object is
    // switched on. No frame is run before the checks.
    object.SetActive(false);
    object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("scene");
    object.AddComponent<AppSpecificImage>().Map = std::move(map);
    object.SetActive(true);
    return object;
  };
  SceneObject& elsewhere = make({{AppType::Poker, engine::Sprite::Named("poker")}});
  EXPECT_FALSE(elsewhere.ActiveSelf());

  // Keno appears twice and the first entry must win; the Poker entry before it must be passed
  // over.
  SceneObject& here = make({{AppType::Poker, engine::Sprite::Named("poker")},
                            {AppType::Keno, engine::Sprite::Named("keno")},
                            {AppType::Keno, engine::Sprite::Named("second_keno")}});
  EXPECT_TRUE(here.ActiveSelf());
  EXPECT_EQ(here.GetComponent<engine::Image>()->SpriteName(), "keno");
}

TEST_F(ShellImagesTest, AppSpriteOverrideAppliesOnlyTheRunningAppsEntry) {
  RunApp(AppType::Spin);
  SceneObject& matched = Panel(*canvas_, "Override", {0, 0, 10, 10});
  matched.AddComponent<engine::Image>().sprite = engine::Sprite::Named("scene");
  // The running app's entry comes second, so taking the first one would show the wrong sprite and
  // scale.
  matched.AddComponent<AppSpecificSpriteOverride>().appSprites = {
      {AppType::Poker, engine::Sprite::Named("poker"), {3, 3}},
      {AppType::Spin, engine::Sprite::Named("spin"), {2, 0.5f}}};
  SceneObject& unmatched = Panel(*canvas_, "Unmatched", {0, 0, 10, 10});
  unmatched.AddComponent<engine::Image>().sprite = engine::Sprite::Named("scene");
  unmatched.AddComponent<AppSpecificSpriteOverride>().appSprites = {{AppType::Poker, engine::Sprite::Named("poker")}};
  Frames(1);
  EXPECT_EQ(matched.GetComponent<engine::Image>()->SpriteName(), "spin");
  // The entry gives only x and y; z becomes 0.
  EXPECT_EQ(matched.Rect()->LocalScale(), (engine::Vector3{2, 0.5f, 0}));
  EXPECT_EQ(unmatched.GetComponent<engine::Image>()->SpriteName(), "scene");
  // Without an entry for the running app, the scale must stay at one along with the scene's
  // sprite.
  EXPECT_EQ(unmatched.Rect()->LocalScale(), engine::Vector3::One());
}

TEST_F(ShellImagesTest, VersionTextReadsVFollowedByTheVersion) {
  EXPECT_EQ(AppVersionText::Label("4.12.0"), "V4.12.0");
  SceneObject& object = Panel(*canvas_, "Version", {0, 0, 10, 10});
  auto& text = object.AddComponent<engine::Text>();
  object.AddComponent<AppVersionText>();
  Frames(1);
  // Compared with the app's own version number, so the check holds when that number changes.
  EXPECT_EQ(text.text, "V" + std::string(ApplicationInfo::VersionNumber()));
}

}  // namespace
