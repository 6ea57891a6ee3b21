/*
 * Tests the shell's small components on a fresh canvas for each test, through the shared fixture
 * SmallComponentsTest. Platform features run as one parameterised suite over four actions, while
 * picture animation has a fixture of its own that builds a twelve-picture loop. The remaining
 * tests drive a component directly, by raising the event or click it listens to, and read the
 * result from the neighbouring image, animator or dialog.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/ui_test_fixture.h"
#include "shell/animate_image.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"
#include "shell/game_logo.h"
#include "shell/loading.h"
#include "shell/platform_dependent_feature.h"
#include "shell/play_animator_when_loading.h"
#include "shell/scene_notes.h"

namespace {

using engine::SceneObject;
using Platform = PlatformDependentFeature::Platform;

// Gives every test its own canvas; Child adds a 10 by 10 panel to it. The base SetUp has to run
// first, since MakeCanvas relies on the fixture it prepares.
class SmallComponentsTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = &MakeCanvas();
  }
  SceneObject& Child(const std::string& name) { return Panel(*canvas_, name, {0, 0, 10, 10}); }
  SceneObject* canvas_ = nullptr;
};

// The parameter picks one of four features: destroy object, destroy component, disable object,
// disable component. All four must give the same pair of answers, so the tests below are written
// once.
class PlatformFeatureTest : public SmallComponentsTest, public ::testing::WithParamInterface<int> {
protected:
  // Runs case GetParam() on a fresh host; answers whether the feature's target stands, and
  // whether the feature component stays.
  std::pair<bool, bool> Run(std::vector<Platform> platforms) {
    SceneObject& host = Child("Feature");
    SceneObject& target = Child("Target");
    auto& behaviour = target.AddComponent<engine::Image>();
    // The host stays inactive while the feature is added, so the feature does not act before its
    // target and platform list are filled in.
    host.SetActive(false);
    PlatformDependentFeature* feature = nullptr;
    switch (GetParam()) {
      case 0: {
        auto& f = host.AddComponent<DestroyObjectWhenPlatformInvalid>();
        f.target = &target;
        feature = &f;
        break;
      }
      case 1: {
        auto& f = host.AddComponent<DestroyComponentWhenPlatformInvalid>();
        f.behaviour = &behaviour;
        feature = &f;
        break;
      }
      case 2: {
        auto& f = host.AddComponent<DisableObjectWhenPlatformInvalid>();
        f.target = &target;
        feature = &f;
        break;
      }
      // Reached with parameter 3, the last value the suite generates.
      default: {
        auto& f = host.AddComponent<DisableComponentWhenPlatformInvalid>();
        f.target = &behaviour;
        feature = &f;
        break;
      }
    }
    feature->featureEnabledPlatforms = std::move(platforms);
    // Activation is what makes the feature compare its list with the platform; its effect is read
    // straight after, without stepping a frame.
    host.SetActive(true);
    // Read before the frame ends, while destroyed things are still there to ask.
    const bool stands = target.ActiveSelf() && !target.IsDestroyed() && !behaviour.IsDestroyed() && behaviour.Enabled();
    return {stands, !feature->IsDestroyed()};
  }
};

// On a platform that is not listed the target goes but the feature component itself stays.
TEST_P(PlatformFeatureTest, ListingOnlyIosTakesTheFeatureAwayInThisAndroidBuild) {
  const auto [stands, featureKept] = Run({Platform::Ios});
  EXPECT_FALSE(stands);
  EXPECT_TRUE(featureKept);
}

// On a listed platform the roles swap: the target is untouched, and the feature, having nothing
// left to do, removes itself.
TEST_P(PlatformFeatureTest, ListingAndroidRemovesTheComponentAndKeepsTheFeature) {
  const auto [stands, featureKept] = Run({Platform::Ios, Platform::Android});
  EXPECT_TRUE(stands);
  EXPECT_FALSE(featureKept);
}

// Range excludes its end, so the parameters are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(EachAction, PlatformFeatureTest, ::testing::Range(0, 4));

TEST_F(SmallComponentsTest, PlatformFeatureWithoutATargetDoesNothing) {
  SceneObject& host = Child("Feature");
  host.SetActive(false);
  // The target is left null here, and the host must still be there after a whole frame: the
  // feature does not fall back to destroying its own object.
  host.AddComponent<DestroyObjectWhenPlatformInvalid>().featureEnabledPlatforms = {Platform::Amazon};
  host.SetActive(true);
  Frames(1);
  EXPECT_FALSE(host.IsDestroyed());
}

TEST_F(SmallComponentsTest, GameLogoShowsTheGamesPictureAndHidesForAGameWithoutOne) {
  SceneObject& object = Child("Logo");
  auto& image = object.AddComponent<engine::Image>();
  auto& logo = object.AddComponent<GameLogo>();
  // Only two games get a picture, which leaves VL as the game without one.
  logo.GameLogoSprites = {{Game::SinglePlay, engine::Sprite::Named("logo_single")},
                          {Game::Spin, engine::Sprite::Named("logo_spin")}};
  logo.SetGameLogo(Game::Spin);
  EXPECT_EQ(image.SpriteName(), "logo_spin");
  EXPECT_TRUE(image.Enabled());
  // A missing entry must clear the previous sprite as well as disable the image, or the Spin logo
  // would linger.
  logo.SetGameLogo(Game::VL);
  EXPECT_EQ(image.sprite, nullptr);
  EXPECT_FALSE(image.Enabled());
  // Going back to a listed game has to enable the image again after the VL case disabled it.
  logo.SetGameLogo(Game::SinglePlay);
  EXPECT_TRUE(image.Enabled());

  SceneObject& bare = Child("NoImage");
  bare.AddComponent<GameLogo>().SetGameLogo(Game::Spin);  // nothing to show it on
}

// Builds an animated image with pictures p0 to p11. The tests count frames of 1/60 s, and the
// twelve pictures take 0.5 s, so each one lasts 1/24 s or 2.5 frames.
class AnimateImageTest : public SmallComponentsTest {
protected:
  AnimateImage& Make(int delay) {
    SceneObject& object = Child("Animated");
    object.AddComponent<engine::Image>();
    auto& animated = object.AddComponent<AnimateImage>();
    for (int i = 0; i < 12; ++i) animated.animatedImages.push_back(engine::Sprite::Named("p" + std::to_string(i)));
    animated.delay = delay;
    // The clock of the animation starts in this frame, so the frame counts in the tests are
    // measured from here.
    Frames(1);  // starts
    return animated;
  }
  static std::string Shown(const AnimateImage& animated) {
    return animated.Object().GetComponent<engine::Image>()->SpriteName();
  }
};

// The picture follows from elapsed time modulo the 0.5 s loop. After 15 frames, 0.25 s times 24
// gives p6; 30 frames wrap to p0; 8 frames more are 0.133 s, which gives 3.2 and so p3.
TEST_F(AnimateImageTest, ShowsThePictureOfTheTimeSinceItStarted) {
  const AnimateImage& animated = Make(0);
  EXPECT_EQ(Shown(animated), "p0");
  Frames(15);  // 0.25 s
  EXPECT_EQ(Shown(animated), "p6");
  Frames(15);  // 0.5 s: round again
  EXPECT_EQ(Shown(animated), "p0");
  Frames(8);
  EXPECT_EQ(Shown(animated), "p3");
}

// The delay stretches one round to 0.5 + 2 = 2.5 s, or 150 frames, with the extra time spent on
// p11.
TEST_F(AnimateImageTest, WithADelayTheLastPictureStaysUntilTheLoopStartsAgain) {
  const AnimateImage& animated = Make(2);
  // 29 frames are 0.483 s, and times 24 that is 11.6, so p11 is already showing.
  Frames(29);
  EXPECT_EQ(Shown(animated), "p11");
  // This makes 149 frames, one short of the wrap.
  Frames(2 * 60);  // the wrap waits 2 s on the last picture
  EXPECT_EQ(Shown(animated), "p11");
  // Now at 152 frames, 2 past the wrap: 0.033 s times 24 is 0.8, still p0. Fifteen frames later it
  // is 17 past, which gives 6.8 and so p6.
  Frames(3);
  EXPECT_EQ(Shown(animated), "p0");
  Frames(15);
  EXPECT_EQ(Shown(animated), "p6");
}

// An empty picture list must leave the image's own sprite alone, which is why the sprite is given
// a recognisable name first.
TEST_F(AnimateImageTest, WithoutPicturesItShowsNothing) {
  SceneObject& object = Child("Empty");
  object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("scene");
  object.AddComponent<AnimateImage>();
  Frames(10);
  EXPECT_EQ(object.GetComponent<engine::Image>()->SpriteName(), "scene");
}

TEST_F(SmallComponentsTest, LoadingAnimatorRunsOnlyWhileAScreenLoads) {
  SceneObject& object = Child("Spinner");
  auto& animator = object.AddComponent<engine::Animator>();
  auto& follower = object.AddComponent<PlayAnimatorWhenLoading>();
  // No frame is stepped between these calls, so the follower must react inside Raise itself.
  Loading::OnLoadStateChange().Raise(true);
  EXPECT_TRUE(animator.Enabled());
  Loading::OnLoadStateChange().Raise(false);
  EXPECT_FALSE(animator.Enabled());
  // A disabled follower ignores the event: the animator keeps the false left by the previous raise
  // although loading has started again.
  follower.SetEnabled(false);
  Loading::OnLoadStateChange().Raise(true);
  EXPECT_FALSE(animator.Enabled());
}

TEST_F(SmallComponentsTest, SceneNotesRemoveThemselves) {
  SceneObject& object = Child("Notes");
  object.AddComponent<SceneNotes>();
  Frames(1);
  EXPECT_EQ(object.GetComponent<SceneNotes>(), nullptr);
}

// Replaces Close with a counter, so the dialog survives being closed and can be asked how often
// that happened.
class CountingDialog : public Dialog {
public:
  void Close() override { ++closes; }
  int closes = 0;
};

// Stands in for a button that opens a real dialog: it hands the given dialog to
// SetPlacementOverride and counts the calls. The dialog pointer must be set before a click,
// because it is dereferenced unchecked.
class OpenCountingDialog : public OpenDialogButton {
public:
  void OpenDialogOfType() override {
    ++opened;
    SetPlacementOverride(*dialog);
  }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenCountingDialog>(); }
  Dialog* dialog = nullptr;
  int opened = 0;
};

TEST_F(SmallComponentsTest, DialogButtonsOpenAndCloseTheirDialogs) {
  SceneObject& dialogObject = Child("Dialog");
  auto& dialog = dialogObject.AddComponent<CountingDialog>();
  dialog.SetPlacementName("Lobby");

  SceneObject& openObject = Child("Open");
  auto& openButton = openObject.AddComponent<engine::Button>();
  auto& open = openObject.AddComponent<OpenCountingDialog>();
  open.dialog = &dialog;
  openButton.onClick.Raise();
  EXPECT_EQ(open.opened, 1);
  EXPECT_EQ(dialog.PlacementName(), "Lobby");  // no override: the dialog's own placement
  // The override is read at click time, so changing it between two clicks affects the second.
  open.placementOverride = "Masthead";
  openButton.onClick.Raise();
  EXPECT_EQ(dialog.PlacementName(), "Masthead");

  SceneObject& closeObject = Child("Close");
  auto& closeButton = closeObject.AddComponent<engine::Button>();
  auto& close = closeObject.AddComponent<CloseDialogButton>();
  // A click without a dialog must pass quietly; the count of 1 at the end comes from the second
  // click alone.
  closeButton.onClick.Raise();  // no dialog set
  close.dialogToClose = &dialog;
  closeButton.onClick.Raise();
  EXPECT_EQ(dialog.closes, 1);
}

}  // namespace
