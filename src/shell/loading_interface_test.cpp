/*
 * Checks the loading screen on the LoadingTest fixture by stepping frames until a routine or fade
 * ends. The tests cover the progress bar, the timing of both kinds of hide, the choice and reuse
 * of artwork, the tip blacklist and the banner variant. Show runs the whole show routine, fade
 * included, so the checks after it see a settled screen. The banner test builds its own objects
 * and calls LoadGlass directly, without a fade.
 */
#include "shell/loading_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween.h"
#include "startup/loading_test_fixture.h"

namespace {

class LoadingInterfaceTest : public LoadingTest {
protected:
  // Runs the show routine on the screen to its end.
  void Show(Game game) {
    // Set by the coroutine after its wait; StepUntil must see it true before this local goes out
    // of scope.
    bool done = false;
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine frame, while captures would die with the temporary lambda.
    screen->StartRoutine([](LoadingInterface* s, Game g, bool* finished) -> engine::Routine {
      co_await s->ShowLoadScreen(g);
      *finished = true;
    }(screen, game, &done));
    // A fatal assertion leaves only this helper, so the calling test carries on with its own
    // checks.
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }
  std::string ShownArtwork() const { return artwork->sprite ? artwork->sprite->name : ""; }
};

TEST_F(LoadingInterfaceTest, TheBarShowsTheStepOverTheCountWithoutItsName) {
  auto& bar = screen->loadingBar;
  // Old text proves that the call clears the status line rather than finding it empty.
  bar.statusText->SetText("old");
  LoadingCoordinator::ShowLoadingState("crash reporter", 12, 23);
  EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 12.0f / 23.0f);
  EXPECT_EQ(bar.statusText->text, "");
  EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1.0f);
  EXPECT_TRUE(bar.canvasGroup->blocksRaycasts);

  // 25 / 23 is about 1.09, so the full bar shows that the fill amount is capped at 1.
  LoadingCoordinator::ShowLoadingState("tail", 25, 23);
  EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 1.0f) << "full from step 23 on";

  bar.HideLoadingState();
  EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 0.0f);
  EXPECT_FALSE(bar.canvasGroup->interactable);
  EXPECT_FALSE(bar.canvasGroup->blocksRaycasts);
}

TEST_F(LoadingInterfaceTest, AFirstHideIsQuickAndALaterOnePausesAndTheLoadEndsOnlyWithTheFade) {
  struct Case {
    bool firstLoad;
    float delay;
    float fade;
  };
  // Counts load ends through the event raised with false, which LoadScreenComplete sends when the
  // fade finishes.
  int completions = 0;
  const auto subscription = Loading::OnLoadStateChange().Subscribe([&](bool loading) {
    if (!loading) ++completions;
  });
  // The first hide must come first: the later case then also shows that the logo stays away.
  for (const Case c : {Case{true, 0.0f, 0.2f}, Case{false, 0.8f, 0.5f}}) {
    SCOPED_TRACE(c.firstLoad ? "first" : "later");
    // Puts the screen back to fully shown, since the previous case left it transparent and open to
    // input.
    group->alpha = 1;
    group->blocksRaycasts = true;
    completions = 0;
    LoadingCoordinator::ShowLoadingState("step", 5, 23);
    screen->HideLoadingScreen(c.firstLoad);
    EXPECT_FLOAT_EQ(screen->loadingBar.canvasGroup->alpha, 0.0f) << "the bar hides at once";
    const double start = engine::Time::Now();
    double fading = -1;
    ASSERT_TRUE(StepUntil([&] {
      // Notes the first frame in which alpha has visibly dropped, which measures the delay; the
      // margin below 1 ignores rounding.
      if (fading < 0 && group->alpha < 0.999f) fading = engine::Time::Now() - start;
      if (completions == 0) {
        EXPECT_GT(group->alpha, 0.0f) << "the load ends when the fade does, not before";
      }
      return completions > 0;
    }));
    const double ended = engine::Time::Now() - start;
    EXPECT_EQ(completions, 1);
    // Time is seen only in whole frames, so the limits allow one and a half: about 0 s and 0.2 s
    // for the first hide, 0.8 s and 1.3 s for the later one.
    EXPECT_NEAR(fading, c.delay, kFrame * 1.5);
    EXPECT_NEAR(ended, c.delay + c.fade, kFrame * 1.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(logo->ActiveSelf()) << "the first hide removed the logo for good";
  }
}

TEST_F(LoadingInterfaceTest, EachGameShowsItsArtworkAndAGameWithoutOneTheFallback) {
  Show(Game::SinglePlay);
  EXPECT_EQ(ShownArtwork(), "Art_SinglePlay");
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  // Tamberly has no artwork of its own here, so the fallback is a second load after SinglePlay's.
  Show(Game::Tamberly);
  EXPECT_EQ(ShownArtwork(), "Art_Fallback");
  EXPECT_EQ(screen->ScreenLoads(), 2);
}

TEST_F(LoadingInterfaceTest, TheSameGameTwiceKeepsItsArtworkLoaded) {
  Show(Game::SinglePlay);
  const int open = engine::Content::OpenHandles();
  Show(Game::SinglePlay);
  // The second show finds the same key under a valid handle and returns before the load count
  // rises.
  EXPECT_EQ(screen->ScreenLoads(), 1);
  EXPECT_EQ(ShownArtwork(), "Art_SinglePlay");
  Show(Game::Trevane);
  // One handle is released and one opened, so the total must match the count taken with the first
  // artwork.
  EXPECT_EQ(engine::Content::OpenHandles(), open) << "the old artwork is released for the new";
}

TEST_F(LoadingInterfaceTest, BlacklistedGamesHideTheTipAndOthersPickOne) {
  // On a phone ChangeTip writes an empty line, and the search among the tips below would fail.
  engine::Screen::SetSize(1536, 2048);  // a tablet, where tips show
  Show(Game::Corlith);
  EXPECT_FALSE(tip->Object().ActiveSelf());
  Show(Game::Trevane);
  ASSERT_TRUE(tip->Object().ActiveSelf());
  EXPECT_NE(std::find(tip->tips.begin(), tip->tips.end(), tip->tip->text), tip->tips.end());
  // Going back to a blacklisted game shows that a visible tip is hidden again, not merely left
  // off.
  Show(Game::SinglePlay);
  EXPECT_FALSE(tip->Object().ActiveSelf());
}

TEST_F(LoadingInterfaceTest, TheBannerVariantShowsAGamesSheenMaskOnlyWhereItHasOne) {
  engine::SceneObject& root = engine::CreateObject("Tovasque");
  engine::UiRect(root);
  auto& variant = root.AddComponent<TovasqueLoadingInterface>();
  engine::SceneObject& mask = engine::AddUiChild(root, "Mask");
  variant.sheenMaskImage = &mask.AddComponent<engine::Image>();
  engine::SceneObject& top = engine::AddUiChild(root, "Top");
  variant.bannerTopParent = &engine::UiRect(top);
  engine::SceneObject& banner = engine::AddUiChild(root, "Banner");
  variant.animatedBanner = &engine::UiRect(banner);
  // Starts away from zero so that the later position check proves the banner was moved.
  variant.animatedBanner->SetAnchoredPosition({40, 40});
  variant.loadScreenImg = &engine::AddUiChild(root, "Art").AddComponent<engine::Image>();
  variant.sheenMasks = {{Game::SinglePlay, "Art_SinglePlay"}};
  // LoadScreens stays empty, so both games take the fallback artwork and only the mask differs
  // between them.
  variant.FallBackLoadingScreen = "Art_Fallback";

  const auto run = [&](Game game) {
    bool done = false;
    variant.StartRoutine([](TovasqueLoadingInterface* s, Game g, bool* finished) -> engine::Routine {
      co_await s->LoadGlass(g);
      *finished = true;
    }(&variant, game, &done));
    ASSERT_TRUE(StepUntil([&] { return done; }));
  };
  run(Game::SinglePlay);
  EXPECT_TRUE(mask.ActiveSelf());
  ASSERT_NE(variant.sheenMaskImage->sprite, nullptr);
  EXPECT_EQ(variant.sheenMaskImage->sprite->name, "Art_SinglePlay");
  EXPECT_EQ(banner.Parent(), &top);
  EXPECT_EQ(variant.animatedBanner->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(variant.loadScreenImg->sprite->name, "Art_Fallback");
  // Trevane has no mask entry, so the mask object shown for SinglePlay must be switched off.
  run(Game::Trevane);
  EXPECT_FALSE(mask.ActiveSelf());
}

}  // namespace
