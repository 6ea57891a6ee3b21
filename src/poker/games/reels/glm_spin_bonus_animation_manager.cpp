/*
 * Runs the bonus sequence from OnBonusStart to OnBonusEnd, along with the image flashes it uses.
 * PlayBonusAnimation marks the animation as running, puts a multiplier object on the main reel and
 * starts LogoMultiplierAnimation, which cycles the logo images until the roll-up clip calls back,
 * steps to the won multiplier and, after a pause, raises OnBonusEnd. That event comes back to
 * OnAnimationEnd, which removes the reel object and clears _animating. The static handlers reach
 * the scene through instance_.
 */
#include "poker/games/reels/glm_spin_bonus_animation_manager.h"

#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/games/reels/glm_spin_audio.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "shell/audio_controller.h"

namespace {

constexpr engine::Color kGreyedOut{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kFirstTimeBetweenImages = 0.1f;
constexpr float kBonusShownSeconds = 3.0f;
constexpr float kStatFlashSeconds = 0.5f;

GLMSpinAudio* Audio() { return AudioController::Get<GLMSpinAudio>(); }

}  // namespace

// --- flashes -------------------------------------------------------------------------------

std::unique_ptr<engine::Component> GLMSpinMultiplierFlash::Clone() const {
  auto copy = CloneAs<GLMSpinMultiplierFlash>();
  static_cast<GLMSpinMultiplierFlash&>(*copy)._flashRoutine = {};
  return copy;
}

void GLMSpinMultiplierFlash::Awake() { _multiplierImage = Object().GetComponent<engine::Image>(); }

void GLMSpinMultiplierFlash::OnDisable() { StopFlash(); }

// With _reverse set, the alternative picture is held for the first time and the main one for the
// second. Flash reads these fields at each step, so a flash already running takes them over
// without a restart.
void GLMSpinMultiplierFlash::SetVariables(std::shared_ptr<const engine::Sprite> sprite,
                                          std::shared_ptr<const engine::Sprite> alternative, float newFlashTimeOne,
                                          float newFlashTimeTwo) {
  mainSprite = std::move(sprite);
  alternativeSprite = std::move(alternative);
  _flashTimeOne = newFlashTimeOne;
  _flashTimeTwo = newFlashTimeTwo;
  _reverse = true;
}

void GLMSpinMultiplierFlash::StartFlash() { _flashRoutine = StartRoutine(Flash(), "Flash"); }

// Also reached through OnDisable, whether or not a flash was started; showing the main picture
// last undoes whichever picture the flash had reached.
void GLMSpinMultiplierFlash::StopFlash() {
  _flashRoutine.Stop();
  _flashRoutine = {};
  Show(mainSprite);
}

engine::Routine GLMSpinMultiplierFlash::Flash() {
  for (;;) {
    Show(_reverse ? alternativeSprite : mainSprite);
    co_await engine::Seconds(_flashTimeOne);
    Show(_reverse ? mainSprite : alternativeSprite);
    co_await engine::Seconds(_flashTimeTwo);
  }
}

void GLMSpinMultiplierFlash::Show(const std::shared_ptr<const engine::Sprite>& sprite) {
  // A null picture keeps the current one, as when SetPreviousGameStats has no alternative for an
  // index.
  if (_multiplierImage && sprite) _multiplierImage->sprite = sprite;
}

std::unique_ptr<engine::Component> FlashObject::Clone() const {
  auto copy = CloneAs<FlashObject>();
  static_cast<FlashObject&>(*copy).flashRoutine = {};
  return copy;
}

void FlashObject::OnEnable() { flashRoutine = StartRoutine(Blink(), "Blink"); }

// Blink never returns by itself, so it has to be stopped here.
void FlashObject::OnDisable() { flashRoutine.Stop(); }

engine::Routine FlashObject::Blink() {
  for (;;) {
    if (blackImage) blackImage->SetEnabled(true);
    co_await engine::Seconds(0.5f);
    if (blackImage) blackImage->SetEnabled(false);
    co_await engine::Seconds(0.5f);
  }
}

// --- manager -------------------------------------------------------------------------------

void GLMSpinBonusAnimationManager::ResetForTests() {
  instance_ = nullptr;
  _animating = false;
  _mainBonusBackgroundReelIndex = 0;
}

void GLMSpinBonusAnimationManager::Awake() { instance_ = this; }

void GLMSpinBonusAnimationManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void GLMSpinBonusAnimationManager::OnEnable() {
  bonusStart_ = GLMSpinBonusManager::OnBonusStart.Subscribe([] { PlayBonusAnimation(); });
  bonusEnd_ = GLMSpinBonusManager::OnBonusEnd.Subscribe([] { OnAnimationEnd(); });
}

void GLMSpinBonusAnimationManager::OnDisable() {
  bonusStart_.Reset();
  bonusEnd_.Reset();
}

void GLMSpinBonusAnimationManager::PlayBonusAnimation() {
  GLMSpinBonusAnimationManager* self = instance_;
  // The return comes before _animating is set, because without a sequence no OnBonusEnd would
  // follow from here to clear it.
  if (!self || !GLMSpinBonusManager::BonusActive()) return;
  _animating = true;
  self->ResetMultiplierFlash();
  self->PlayLogoAnimation(true);
  self->StartRoutine(self->LogoMultiplierAnimation(0, kFirstTimeBetweenImages), "LogoMultiplierAnimation");
  // The index was recorded when the picture of the masked main card was fetched.
  self->CreateMultiplierOnReel(_mainBonusBackgroundReelIndex);
}

void GLMSpinBonusAnimationManager::OnAnimationEnd() {
  if (GLMSpinBonusAnimationManager* self = instance_; self && self->_reelMultiplierObject) {
    self->_reelMultiplierObject->Destroy();
    // Cleared so that Highlight and ReelMultiplierObject no longer reach the destroyed object.
    self->_reelMultiplierObject = nullptr;
  }
  // Outside the instance check, so a wait on IsAnimating is released even when the manager has
  // gone.
  _animating = false;
}

void GLMSpinBonusAnimationManager::EnterDealState() {
  if (gameStats) gameStats->SetActive(false);
}

void GLMSpinBonusAnimationManager::EnterRollUpState() {
  PlayLogoAnimation(false);
  SetPreviousGameStats(true);
}

void GLMSpinBonusAnimationManager::PlayLogoAnimation(bool state) {
  if (logoAnimation) logoAnimation->SetActive(state);
  if (logo) logo->SetActive(!state);
}

void GLMSpinBonusAnimationManager::SetPreviousGameStats(bool state) {
  // Without a bonus the roll-up leaves the stats as EnterDealState left them, hidden.
  if (!GLMSpinBonusManager::BonusActive()) return;
  if (gameStats) gameStats->SetActive(state);
  const auto index = static_cast<std::size_t>(GLMSpinBonusManager::ReturnCurrentMultiplierAsIndex());
  if (!multiplierStat || index >= _multiplierSprites.size()) return;
  multiplierStat->sprite = _multiplierSprites[index];
  if (auto* flash = multiplierStat->Object().GetComponent<GLMSpinMultiplierFlash>()) {
    flash->SetEnabled(true);
    flash->SetVariables(_multiplierSprites[index],
                        index < _alternativeMultiplierSprites.size() ? _alternativeMultiplierSprites[index] : nullptr,
                        kStatFlashSeconds, kStatFlashSeconds);
  }
}

void GLMSpinBonusAnimationManager::ResetMultiplierFlash() {
  // Disabling runs StopFlash, which puts the main picture back before the next stepping.
  for (engine::Image* image : _multiplierImages)
    if (auto* flash = image ? image->Object().GetComponent<GLMSpinMultiplierFlash>() : nullptr) flash->SetEnabled(false);
}

void GLMSpinBonusAnimationManager::GreyOutAllMultiplierImages() {
  for (engine::Image* image : _multiplierImages)
    if (image) image->color = kGreyedOut;
}

void GLMSpinBonusAnimationManager::CreateMultiplierOnReel(int reelIndex) {
  if (!multiplierTemplate || reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= multiplierSpawnPositions.size())
    return;
  _reelMultiplierObject = &engine::Instantiate(*multiplierTemplate, multiplierSpawnPositions[static_cast<std::size_t>(reelIndex)]);
  _reelMultiplierObject->SetActive(true);
}

float GLMSpinBonusAnimationManager::ReturnWaitTime(int multiplier) const {
  const GLMSpinAudio* audio = Audio();
  const float landing = audio && audio->bonusCardLandingSound ? audio->bonusCardLandingSound->length : 0.0f;
  // The caller passes the number of steps: a landing clip of 1.2 seconds and 4 steps give 0.15
  // seconds a step, 0.6 in total. Zero steps must not reach the division.
  return multiplier > 0 ? landing * 0.5f / static_cast<float>(multiplier) : 0.0f;
}

void GLMSpinBonusAnimationManager::Highlight(std::size_t index) {
  // Greying all of them first leaves a single image lit; an index past the list leaves none.
  GreyOutAllMultiplierImages();
  engine::Image* image = index < _multiplierImages.size() ? _multiplierImages[index] : nullptr;
  if (!image) return;
  image->color = engine::Color::White();
  if (engine::Image* onReel = _reelMultiplierObject ? _reelMultiplierObject->GetComponent<engine::Image>() : nullptr)
    onReel->sprite = image->sprite;
}

engine::Routine GLMSpinBonusAnimationManager::LogoMultiplierAnimation(int /*iterations*/, float timeBetweenImages) {
  // Shared with the callback, which runs in another routine and may outlive this one's frame.
  auto audioPlaying = std::make_shared<bool>(true);
  // The index doubles as the number of landing steps, because the logo's images start at 2:
  // multiplier 5 has index 4, and steps 0 to 3 end on the fourth image, the one for 5.
  const int upper = GLMSpinBonusManager::ReturnCurrentMultiplierAsIndex();
  // Without audio the flag drops at once and the images are cycled a single time.
  if (GLMSpinAudio* audio = Audio())
    audio->PlayBonusMultiplierRollupWrapper([audioPlaying] { *audioPlaying = false; });
  else
    *audioPlaying = false;
  float wait = timeBetweenImages;
  // The clip's end is looked at between passes only: a pass always completes.
  do {
    for (std::size_t i = 0; i < _multiplierImages.size(); ++i) {
      co_await engine::Seconds(wait);
      Highlight(i);
    }
    // Each pass is a tenth slower than the last: 0.1, 0.11, then 0.121 seconds per image.
    wait += wait / 10.0f;
  } while (*audioPlaying);
  for (int i = 0; i < upper; ++i) {
    co_await engine::Seconds(ReturnWaitTime(upper));
    Highlight(static_cast<std::size_t>(i));
    // Only the image the stepping ends on gets its flash enabled.
    if (i == upper - 1 && static_cast<std::size_t>(i) < _multiplierImages.size() && _multiplierImages[static_cast<std::size_t>(i)])
      if (auto* flash = _multiplierImages[static_cast<std::size_t>(i)]->Object().GetComponent<GLMSpinMultiplierFlash>())
        flash->SetEnabled(true);
  }
  if (GLMSpinAudio* audio = Audio()) audio->PlayMultiplierLand();
  co_await DisplayBonusForSeconds(kBonusShownSeconds, [] { GLMSpinBonusManager::OnBonusEnd.Raise(); });
}

engine::Routine GLMSpinBonusAnimationManager::DisplayBonusForSeconds(float seconds, std::function<void()> callBack) {
  co_await engine::Seconds(seconds);
  if (callBack) callBack();
}
