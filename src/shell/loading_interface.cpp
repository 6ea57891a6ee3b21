/*
 * Drives the loading screen: artwork, tip, progress bar and the fades in and out. ShowLoadScreen
 * blocks input, waits for LoadGlass to bring in the artwork and then fades the group in;
 * HideLoadingScreen fades it out and reports the end to Loading. Both use the one fade_ tween, so
 * each kills the earlier fade before starting its own. LoadGlass and SetGameScreen are virtual,
 * and the banner variant adds its mask and banner before calling the base versions. Both kinds of
 * sprite go through LoadSpriteInto, each with its own handle and key.
 */
#include "shell/loading_interface.h"

#include <algorithm>
#include <string>

#include "engine/audio_listener.h"
#include "engine/canvas_group.h"
#include "engine/ease.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "shell/app_audio_settings.h"
#include "shell/loading.h"
#include "shell/loading_tip.h"
#include "shell/log_manager.h"

namespace {

// The first mapping for a game wins; null means it has none. The result points into the vector, so
// it holds only while the mappings stay unchanged.
const std::string* FindAsset(const std::vector<LoadingInterface::GameLoadScreenMapping>& mappings, Game game) {
  const auto found = std::find_if(mappings.begin(), mappings.end(),
                                  [game](const LoadingInterface::GameLoadScreenMapping& m) { return m.Game == game; });
  return found == mappings.end() ? nullptr : &found->Asset;
}

void SetObjectActive(engine::Component* component, bool active) {
  if (component) component->Object().SetActive(active);
}

}  // namespace

void LoadingInterface::LoadingBar::ShowLoadingState(const std::string&, std::int32_t currStep,
                                                    std::int32_t numSteps) {
  // The step name stays off screen: the bar alone shows progress.
  if (statusText) statusText->SetText("");
  // The casts come before the division, as integers would give 0 until the last step: step 12 of
  // 23 fills about 0.52.
  if (fillImage) fillImage->SetFillAmount(static_cast<float>(currStep) / static_cast<float>(numSteps));
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
}

void LoadingInterface::LoadingBar::HideLoadingState() {
  if (statusText) statusText->SetText("");
  if (fillImage) fillImage->SetFillAmount(0);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
  }
}

const std::vector<Game>& LoadingInterface::TooltipBlacklistGames() {
  static const std::vector<Game> games{Game::Pellmire, Game::SinglePlay, Game::GLMSpin,
                                       Game::DGLM,     Game::Corlith,    Game::Penwick,
                                       Game::GLM,      Game::Bellquist,  Game::Quellmark};
  return games;
}

engine::Routine LoadingInterface::ShowLoadScreen(Game game) {
  if (loadGrp) {
    // Input is blocked while the group is still transparent, so taps can't reach the old scene
    // while the artwork loads.
    loadGrp->blocksRaycasts = true;
    loadGrp->alpha = 0;
  }
  co_await LoadGlass(game);
  if (!loadGrp) co_return;
  fade_.Kill();
  fade_ = engine::Tweens::Fade(*loadGrp, 1, ShowFadeSeconds).SetEase(engine::Ease::InQuad);
  // A named wait: its captured handle must be destroyed once, with the frame.
  engine::Until faded([fade = fade_] { return !fade.IsActive() || !fade.IsPlaying(); });
  co_await faded;
}

engine::Routine LoadingInterface::LoadGlass(Game game) {
  // The tip is hidden during the artwork load and returns afterwards, unless the game is on the
  // blacklist.
  SetTooltip(false);
  const std::string* asset = FindAsset(LoadScreens, game);
  // A game without a mapping gets the fallback. The routine takes its string by value, so it
  // doesn't depend on the mapping during the wait.
  co_await SetGameScreen(asset ? *asset : FallBackLoadingScreen);
  const auto& blacklist = TooltipBlacklistGames();
  SetTooltip(std::find(blacklist.begin(), blacklist.end(), game) == blacklist.end());
}

engine::Routine LoadingInterface::SetGameScreen(std::string reference) {
  co_await LoadSpriteInto(std::move(reference), _currentScreenLoadOperationHandle, currentScreenKey_,
                          loadScreenImg);
}

engine::Routine LoadingInterface::LoadSpriteInto(std::string reference, engine::LoadHandle& handle,
                                                 std::string& key, engine::Image* image) {
  if (handle.Valid()) {
    // The same artwork stays loaded and shown.
    if (key == reference) co_return;
    handle.Release();
  }
  // Counts sheen masks as well as artwork, since both load here; a reused sprite isn't counted.
  ++screenLoads_;
  // The key is set when the load starts, so it can name a sprite that isn't on the image yet.
  key = reference;
  handle = engine::Content::LoadAsync(reference);
  // The wait and the sprite lookup use this copy, because another load may reassign the member in
  // the meantime.
  const engine::LoadHandle loading = handle;
  engine::Until loaded([loading] { return loading.IsDone(); });
  co_await loaded;
  if (image) image->sprite = loading.As<engine::Sprite>();
  co_await engine::NextFrame();
}

void LoadingInterface::SetTooltip(bool active) {
  if (!tooltip) return;
  tooltip->Object().SetActive(active);
  // A tip under an inactive parent isn't visible, so no new text is drawn for it.
  if (tooltip->Object().ActiveInHierarchy()) tooltip->ChangeTip();
}

void LoadingInterface::HideLoadingScreen(bool firstLoad) {
  // The volume setting applies as soon as the hide is requested, before the fade.
  engine::AudioListener::SetVolume(static_cast<float>(AppAudioSettings::Volume()));
  float fadeSeconds = HideFadeSeconds;
  float delay = HideDelaySeconds;
  // A first hide takes 0.2 s in all; a later one waits 0.8 s and fades for 0.5 s, 1.3 s in all.
  if (firstLoad) {
    fadeSeconds = FirstHideFadeSeconds;
    delay = 0;
    if (startupLogoGrp) startupLogoGrp->SetActive(false);
    SetObjectActive(loadScreenImg, true);
  }
  if (loadGrp) {
    fade_.Kill();
    fade_ = engine::Tweens::Fade(*loadGrp, 0, fadeSeconds)
                .SetDelay(delay)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this, firstLoad, fadeSeconds] {
                  // Input opens before LoadScreenComplete, so the load's callback already finds
                  // the screen letting touches through.
                  loadGrp->blocksRaycasts = false;
                  Loading::LoadScreenComplete();
                  if (firstLoad && loadScreenImg) loadScreenImg->sprite = nullptr;
                  LogManager::Log("Loading Screen Hidden (after " + std::to_string(fadeSeconds) +
                                  " sec fade) Time: " + std::to_string(engine::Time::RealtimeSinceStartup()));
                });
  } else {
    // With no group there is no fade to wait for. The load must still end here, or Loading would
    // stay busy and refuse later loads.
    Loading::LoadScreenComplete();
  }
  loadingBar.HideLoadingState();
}

void LoadingInterface::ShowLoadingState(const std::string& message, std::int32_t currStep, std::int32_t numSteps) {
  loadingBar.ShowLoadingState(message, currStep, numSteps);
}

engine::Routine TovasqueLoadingInterface::LoadGlass(Game game) {
  // The mask is loaded before the base artwork, one after the other; a game without one hides the
  // mask image left from an earlier game.
  if (const std::string* mask = FindAsset(sheenMasks, game)) {
    SetObjectActive(sheenMaskImage, true);
    co_await SetMaskScreen(*mask);
  } else {
    SetObjectActive(sheenMaskImage, false);
  }
  co_await LoadingInterface::LoadGlass(game);
}

engine::Routine TovasqueLoadingInterface::SetGameScreen(std::string reference) {
  if (animatedBanner && bannerTopParent) {
    // The parent changes first because an anchored position is relative to it; zero then puts the
    // banner on its new parent's anchor.
    animatedBanner->Object().SetParent(&bannerTopParent->Object());
    animatedBanner->SetAnchoredPosition({0, 0});
  }
  SetObjectActive(loadScreenImg, true);
  co_await LoadingInterface::SetGameScreen(std::move(reference));
}

engine::Routine TovasqueLoadingInterface::SetMaskScreen(std::string reference) {
  // A separate handle and key let the mask change without releasing the artwork, and the other way
  // round.
  co_await LoadSpriteInto(std::move(reference), _currentMaskOperationHandle, currentMaskKey_, sheenMaskImage);
}
