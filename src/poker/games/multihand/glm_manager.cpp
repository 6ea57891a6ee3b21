/*
 * Runs a round multiplier from its creation over a card to its display at the logo, with the flash
 * and sounds that go with it. CreateMultiplier sets the value, a tween rolls the faces, and after
 * a delay OnRollupMultiplierEnd lands the result. From there the path splits: with a flash object
 * the logo changes and flashes in place, otherwise the face travels from the card to the logo.
 * Both paths meet in CompleteMultiplierObjectSequence, which clears IsAnimating and hides the
 * object over the card. ResetMultiplier puts the display back to the plain symbol and the value to
 * 1.
 */
#include "poker/games/multihand/glm_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "poker/games/multihand/glm_multiplier_weights.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/round/card_input_area.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "poker/round/swipeable_cards.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

// --- flash ---------------------------------------------------------------------------------

void GLMMultiplierFlash::Awake() { multiplierImage = Object().GetComponent<engine::Image>(); }

void GLMMultiplierFlash::OnEnable() { StartFlash(); }

void GLMMultiplierFlash::OnDisable() { StopFlash(); }

void GLMMultiplierFlash::SetVariables(SpritePtr sprite, SpritePtr alternative, float newFlashTimeOne,
                                      float newFlashTimeTwo) {
  mainSprite = std::move(sprite);
  _alternativeSprite = std::move(alternative);
  _flashTimeOne = newFlashTimeOne;
  _flashTimeTwo = newFlashTimeTwo;
}

void GLMMultiplierFlash::StartFlash() {
  // Stopping the earlier run first keeps two chains from switching the same image.
  _flashRoutine.Stop();
  _flashRoutine = StartRoutine(Flash(), "Flash");
}

void GLMMultiplierFlash::StopFlash() {
  _flashRoutine.Stop();
  _flashRoutine = {};
  // The stop may come while the alternative is showing, so the main sprite is put back.
  Show(mainSprite);
}

engine::Routine GLMMultiplierFlash::Flash() {
  // One run per routine, each starting the next, so a stop between runs ends it cleanly.
  Show(mainSprite);
  // The shared times are read as each wait begins, so new values also reach a flash that is
  // already running.
  co_await engine::Seconds(_flashTimeOne);
  Show(_alternativeSprite);
  co_await engine::Seconds(_flashTimeTwo);
  _flashRoutine = StartRoutine(Flash(), "Flash");
}

void GLMMultiplierFlash::Show(const SpritePtr& sprite) {
  if (multiplierImage) multiplierImage->sprite = sprite;
}

// --- audio ---------------------------------------------------------------------------------

float GLMAudio::PlayBonusMultiplierRollupWrapper(std::function<void()> callBack) {
  // Without a clip the length is 0, so the callback has no wait and the caller gets a zero
  // duration.
  const float length = bonusMultiplierRollup ? bonusMultiplierRollup->length : 0.0f;
  StartRoutine(PlayBonusMultiplierRollup(std::move(callBack), length), "BonusMultiplierRollup");
  return length;
}

engine::Routine GLMAudio::PlayBonusMultiplierRollup(std::function<void()> callBack, float length) {
  AudioSourcePool::PlayClip(bonusMultiplierRollup);
  // Two thirds of the clip: a 3 s clip runs the callback after 2 s.
  co_await engine::Seconds(length - length / 3.0f);
  if (callBack) callBack();
}

void GLMAudio::PlayMultiplierLand() { AudioSourcePool::PlayClip(bonusMultiplierLanding); }

// --- manager -------------------------------------------------------------------------------

GLMManager::~GLMManager() {
  if (instance_ == this) instance_ = nullptr;
}

// Its tweens call back into it, so they go with it.
void GLMManager::OnDestroy() { engine::TweenManager::Kill(this); }

void GLMManager::Awake() {
  instance_ = this;
  if (multiplierFlash) _flashScript = multiplierFlash->GetComponent<GLMMultiplierFlash>();
}

void GLMManager::Start() {
  PlaceMultiplierHidePosition();
  ResetMultiplier();
}

int GLMManager::SetMultiplierCard() {
  // Kept because GetMultiplierMoveDuration later times the flight from this card's slot.
  chosenCardIndex = engine::Random::Range(0, 5);
  return chosenCardIndex;
}

void GLMManager::OnChosenCardDealt(int index) {
  const GLMPick* pick = GLMPick::_instance();
  // A picked value above 1 takes precedence; with no pick, or a pick of 1 or less, the value is
  // drawn from the weights.
  if (pick && pick->PickedMultiplier() > 1) {
    CreateMultiplier(pick->PickedMultiplier(), index);
    return;
  }
  CreateMultiplier(GLMMultiplierWeights::ReturnMultiplier(), index);
}

void GLMManager::GaffMultiplier(int index, int value) { CreateMultiplier(value, index); }

void GLMManager::OnDraw() {
  // Hides the display only; Multiplier keeps its value for the rest of the round.
  if (multiplierObject) multiplierObject->SetActive(false);
}

void GLMManager::ResetMultiplier() {
  Multiplier = 1;
  if (multiplierImageInLogo) multiplierImageInLogo->sprite = multiplicationSymbol;
  if (multiplierFlash) {
    // Index -1 switches the flash off and the place-holder on without loading new faces.
    EnableFlash(-1, false);
    return;
  }
  if (multiplierImageInLogo) {
    // MoveMultiplierShowing slides the logo away to the hide point, so it has to be brought back
    // to its local origin.
    if (engine::RectTransform* rect = multiplierImageInLogo->Object().Rect()) rect->SetLocalPosition({});
    multiplierImageInLogo->sprite = multiplicationSymbol;
    ShowInHand(multiplicationSymbol);
  }
  if (multiplierPlaceHolder)
    if (auto* image = multiplierPlaceHolder->GetComponent<engine::Image>()) image->sprite = multiplicationSymbol;
}

void GLMManager::CreateMultiplier(int value, int index) {
  Multiplier = 1;
  // A value of 1 or less means no multiplier: nothing is shown or rolled, and Multiplier stays at
  // 1.
  if (value <= 1) return;
  IsAnimating = true;
  Multiplier = value;
  ShowMultiplierAt(index);
  RollupMultiplier(Multiplier);
}

void GLMManager::ShowMultiplierAt(int index) {
  if (!multiplierObject) return;
  engine::RectTransform* rect = multiplierObject->Rect();
  if (rect && index >= 0 && index < static_cast<int>(multiplierPositions.size()) &&
      multiplierPositions[static_cast<std::size_t>(index)])
    rect->SetPosition(multiplierPositions[static_cast<std::size_t>(index)]->Position());
  multiplierObject->SetActive(true);
}

// A 4 s clip rolls for 3 s; a clip under 1 s, or none, gives 0 rather than a negative duration.
float GLMManager::RollDuration(float clipLength) { return std::max(0.0f, clipLength - 1.0f); }

void GLMManager::RollupMultiplier(int multiplier) {
  const int index = ConvertMultiplierToIndex(multiplier);
  GLMAudio* audio = AudioController::Get<GLMAudio>();
  const float length = audio ? audio->PlayBonusMultiplierRollupWrapper(nullptr) : 0.0f;
  // The counter is shared by the tween's callbacks, which run after this function has returned, so
  // it can't be a plain local.
  auto frame = std::make_shared<int>(0);
  engine::Tweens::To([frame] { return *frame; }, [frame](int value) { *frame = value; }, 10, RollDuration(length))
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(this)
      .OnStart([this, frame] { UpdateMultiplierSprite(GetFrameIndexFromTarget(*frame)); })
      .OnUpdate([this, frame] { UpdateMultiplierSprite(GetFrameIndexFromTarget(*frame)); })
      .OnComplete([this, index] {
        // The counter ends at 10, which with six faces would leave index 10 % 6 = 4 showing, so
        // the real result is set explicitly.
        UpdateMultiplierSprite(index);
        // The 1 s delay makes up the second RollDuration took off, so for clips longer than that
        // the landing comes about when the clip ends.
        StartRoutine(CompleteMultiplierSequence(index, 1.0f), "CompleteMultiplierSequence");
      });
}

engine::Routine GLMManager::CompleteMultiplierSequence(int multiplierIndex, float delay) {
  co_await engine::Seconds(delay);
  OnRollupMultiplierEnd(multiplierIndex);
}

int GLMManager::GetFrameIndexFromTarget(int targetNum) const {
  const int faces = static_cast<int>(multiplierSprites.size());
  // Wraps the counter round the faces: with six, frame 7 shows index 1. An empty list gives 0,
  // avoiding a division by zero.
  return faces > 0 ? targetNum % faces : 0;
}

// The index is the value's place in kFaceValues, so 5 gives 3. The sprite lists must follow the
// same order. An unlisted value is logged and gets index 0.
int GLMManager::ConvertMultiplierToIndex(int multiplierValue) const {
  const auto* found = std::find(kFaceValues.begin(), kFaceValues.end(), multiplierValue);
  if (found != kFaceValues.end()) return static_cast<int>(found - kFaceValues.begin());
  LogManager::LogError("No index for multiplier: " + std::to_string(multiplierValue));
  return 0;
}

void GLMManager::OnRollupMultiplierEnd(int multiplierIndex) {
  UpdateMultiplierSprite(multiplierIndex);
  if (GLMAudio* audio = AudioController::Get<GLMAudio>()) audio->PlayMultiplierLand();
  if (!multiplierFlash) {
    MoveMultiplier(multiplierIndex);
    return;
  }
  EnableFlash(multiplierIndex, true);
  if (multiplierImageInLogo) multiplierImageInLogo->sprite = FaceAt(multiplierIndex, multiplierSpritesWithXGreen);
  CompleteMultiplierObjectSequence();
}

void GLMManager::MoveMultiplier(int multiplierIndex) { MoveMultiplierShowing(FaceAt(multiplierIndex, multiplierSprites)); }

void GLMManager::MoveMultiplierShowing(SpritePtr face) {
  // Runs when the flight ends, or at once when there is nothing to fly or nowhere to go, so
  // IsAnimating is cleared either way. It holds its own copy of face because the tween outlasts
  // this call.
  const auto arrive = [this, face] {
    if (multiplierPlaceHolder) {
      if (auto* image = multiplierPlaceHolder->GetComponent<engine::Image>()) image->sprite = face;
      multiplierPlaceHolder->SetActive(true);
    }
    CompleteMultiplierObjectSequence();
    engine::RectTransform* logo = multiplierImageInLogo ? multiplierImageInLogo->Object().Rect() : nullptr;
    if (logo && multiplierHidePoint) engine::Tweens::Move(*logo, multiplierHidePoint->Position(), 0.8f).SetTarget(this);
  };
  engine::RectTransform* inHand = multiplierImageInHand ? multiplierImageInHand->Object().Rect() : nullptr;
  if (!inHand || !multiplierEndPoint) {
    arrive();
    return;
  }
  engine::Tweens::Move(*inHand, multiplierEndPoint->Position(),
                       GetMultiplierMoveDuration(chosenCardIndex))
      .SetTarget(this)
      .OnComplete(arrive);
}

void GLMManager::CompleteMultiplierObjectSequence() {
  IsAnimating = false;
  StartRoutine(HideMultiplierObject(), "HideMultiplierObject");
}

// Time grows with the horizontal distance, so cards further from the end point take longer: 600
// units give 0.3 s. If the hand, card slot or end point is missing, the result is 0.
float GLMManager::GetMultiplierMoveDuration(int cardIndex) const {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer || dealer->hands.empty() || !dealer->hands.front() || !multiplierEndPoint) return 0.0f;
  const HandInterface* display = dealer->hands.front()->Interface;
  if (!display || !display->swipeableCardsArea) return 0.0f;
  const auto& slots = display->swipeableCardsArea->cards;
  if (cardIndex < 0 || cardIndex >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(cardIndex)])
    return 0.0f;
  const engine::RectTransform* card = slots[static_cast<std::size_t>(cardIndex)]->Object().Rect();
  if (!card) return 0.0f;
  const float cardX = card->Position().x;
  return std::fabs(cardX - multiplierEndPoint->Position().x) * 0.0005f;
}

engine::Routine GLMManager::HideMultiplierObject() {
  // The face over the card stays up for three more frames after the logo side has been updated.
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
  if (multiplierObject) multiplierObject->SetActive(false);
  // Undoes the flight's displacement for the next round, after the object has been hidden.
  if (engine::RectTransform* rect = multiplierImageInHand ? multiplierImageInHand->Object().Rect() : nullptr)
    rect->SetLocalPosition({});
}

void GLMManager::EnableFlash(int multiplierIndex, bool state) {
  // The place-holder and the flash are alternatives, so one is switched off as the other comes on.
  if (multiplierPlaceHolder) multiplierPlaceHolder->SetActive(!state);
  if (!multiplierFlash) return;
  if (!_flashScript) _flashScript = multiplierFlash->GetComponent<GLMMultiplierFlash>();
  multiplierFlash->SetActive(state);
  if (multiplierIndex == -1 || !_flashScript) return;
  _flashScript->SetVariables(FaceAt(multiplierIndex, multiplierSpritesWithXGreen),
                             FaceAt(multiplierIndex, multiplierSpritesWithXPink), FlashTimes.front(),
                             FlashTimes.back());
  // Activating the object may already have started a flash with the old sprites through OnEnable;
  // starting again replaces it with the new ones.
  _flashScript->StartFlash();
}

void GLMManager::UpdateMultiplierSprite(int index) { ShowInHand(FaceAt(index, multiplierSprites)); }

void GLMManager::PlaceMultiplierHidePosition() {
  if (!multiplierHidePoint) return;
  // The canvas is in screen space, so a screen point is its own world point.
  engine::Vector3 position = multiplierHidePoint->Position();
  position.x = -250.0f;
  multiplierHidePoint->SetPosition(position);
}

// An index outside the list gives a null sprite instead of an out-of-bounds read, which also
// covers sprite lists left empty or shorter than kFaceValues.
SpritePtr GLMManager::FaceAt(int index, const std::vector<SpritePtr>& faces) {
  if (index < 0 || index >= static_cast<int>(faces.size())) return nullptr;
  return faces[static_cast<std::size_t>(index)];
}

void GLMManager::ShowInHand(const SpritePtr& sprite) {
  if (multiplierImageInHand) multiplierImageInHand->sprite = sprite;
}
