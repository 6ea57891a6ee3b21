#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/content.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "shell/game.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class LoadingTip;

// The full-screen loading screen on the coordinator's long-lived object: it covers the app while
// the start-up steps run (with their progress bar) and while a game scene loads (with that game's
// artwork and, for most games, a tip). Only the first hide removes the start-up logo. Main thread.
class LoadingInterface : public engine::Component {
public:
  // The artwork of one game: a packaged-content key of a sprite.
  struct GameLoadScreenMapping {
    ::Game Game = ::Game::SinglePlay;
    std::string Asset;
  };

  // The start-up progress bar.
  struct LoadingBar {
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Text* statusText = nullptr;
    engine::Image* fillImage = nullptr;
    engine::Color defaultColor{1, 1, 1, 1};

    // Fills to currStep / numSteps (capped at full) with no status text, and shows the bar.
    void ShowLoadingState(const std::string& message, std::int32_t currStep, std::int32_t numSteps);
    void HideLoadingState();
  };

  static constexpr float ShowFadeSeconds = 0.3f;
  static constexpr float FirstHideFadeSeconds = 0.2f;
  static constexpr float HideFadeSeconds = 0.5f;
  static constexpr float HideDelaySeconds = 0.8f;

  // Scene configuration.
  std::vector<GameLoadScreenMapping> LoadScreens;
  std::string FallBackLoadingScreen;
  engine::Image* loadScreenImg = nullptr;
  engine::CanvasGroup* loadGrp = nullptr;
  LoadingTip* tooltip = nullptr;
  engine::SceneObject* startupLogoGrp = nullptr;
  engine::Animator* loadingAnimator = nullptr;
  LoadingBar loadingBar;

  // The games whose load screen shows no tip.
  static const std::vector<::Game>& TooltipBlacklistGames();

  // Blocks input, shows the game's artwork and fades the screen in; ends when the fade has.
  engine::Routine ShowLoadScreen(::Game game);
  // Fades the screen out (a first load at once and quickly, later ones after a pause); once the
  // fade ends input passes again and Loading::LoadScreenComplete runs. The bar hides at once.
  void HideLoadingScreen(bool firstLoad);
  void ShowLoadingState(const std::string& message, std::int32_t currStep, std::int32_t numSteps);
  // Shows or hides the tip; a shown tip picks a new one.
  void SetTooltip(bool active);

  virtual engine::Routine LoadGlass(::Game game);
  // Loads the artwork unless it is the one already shown.
  virtual engine::Routine SetGameScreen(std::string reference);

  // The key of the artwork now loaded; empty before the first.
  const std::string& CurrentScreenKey() const { return currentScreenKey_; }
  // The artwork loads so far, for tests that check an artwork is not loaded twice.
  int ScreenLoads() const { return screenLoads_; }

protected:
  // Releases the current handle unless it holds reference; loads reference into it, shows it on
  // image and waits one frame.
  engine::Routine LoadSpriteInto(std::string reference, engine::LoadHandle& handle, std::string& key,
                                 engine::Image* image);

private:
  engine::LoadHandle _currentScreenLoadOperationHandle;
  std::string currentScreenKey_;
  int screenLoads_ = 0;
  engine::Tween fade_;
};

// The variant with an animated banner and a sheen mask over each game's artwork.
class TovasqueLoadingInterface : public LoadingInterface {
public:
  std::vector<GameLoadScreenMapping> sheenMasks;
  engine::Image* sheenMaskImage = nullptr;
  engine::RectTransform* animatedBanner = nullptr;
  engine::RectTransform* bannerTopParent = nullptr;

  engine::Routine LoadGlass(::Game game) override;
  engine::Routine SetGameScreen(std::string reference) override;
  virtual engine::Routine SetMaskScreen(std::string reference);

private:
  engine::LoadHandle _currentMaskOperationHandle;
  std::string currentMaskKey_;
};
