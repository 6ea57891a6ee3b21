#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "poker/round/game_audio.h"
#include "shell/audio_source_pool.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Alternates two sprites on its image to flash a won multiplier. Open to subclasses: a subclass
// can keep its flash from starting by itself by overriding OnEnable.
class GLMMultiplierFlash : public engine::Component {
public:
  engine::Image* multiplierImage = nullptr;
  SpritePtr mainSprite;
  SpritePtr _alternativeSprite;
  engine::RoutineHandle _flashRoutine;

  // Shared by every flash: each one flashes with the last durations set.
  static inline float _flashTimeOne = 1.0f;
  static inline float _flashTimeTwo = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetVariables(SpritePtr sprite, SpritePtr alternative, float newFlashTimeOne, float newFlashTimeTwo);
  void StartFlash();
  void StopFlash();

private:
  engine::Routine Flash();
  void Show(const SpritePtr& sprite);
};

// The family's sounds: the multiplier's roll-up and landing.
class GLMAudio : public AudioControllerOf<GLMAudio, GameAudio> {
public:
  AudioClipRef bonusMultiplierRollup, bonusMultiplierLanding, bonusCardLandingSound;

  // Plays the roll-up clip and returns its length; callBack (when set) runs two thirds in.
  float PlayBonusMultiplierRollupWrapper(std::function<void()> callBack);
  void PlayMultiplierLand();

private:
  engine::Routine PlayBonusMultiplierRollup(std::function<void()> callBack, float length);
};

// Owns the round multiplier of a Glintmark screen: creates it over a card of the main hand,
// rolls it through its faces, lands it on the logo and resets it. One per screen.
class GLMManager : public engine::Component {
public:
  static constexpr std::array<float, 2> FlashTimes{0.5f, 0.5f};
  // The faces in index order.
  static constexpr std::array<int, 6> kFaceValues{2, 3, 4, 5, 8, 10};

  static GLMManager* Instance() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }

  int Multiplier = 1;
  bool IsAnimating = false;
  int chosenCardIndex = 0;

  // Scene data, not owned.
  engine::SceneObject* multiplierObject = nullptr;
  std::vector<SpritePtr> multiplierSprites;
  std::vector<SpritePtr> multiplierSpritesWithXGreen;
  std::vector<SpritePtr> multiplierSpritesWithXPink;
  std::vector<engine::RectTransform*> multiplierPositions;
  engine::Image* multiplierImageInHand = nullptr;
  SpritePtr multiplicationSymbol;
  engine::SceneObject* multiplierPlaceHolder = nullptr;
  engine::Image* multiplierImageInLogo = nullptr;
  engine::SceneObject* multiplierFlash = nullptr;
  engine::RectTransform* multiplierEndPoint = nullptr;
  engine::RectTransform* multiplierHidePoint = nullptr;
  GLMMultiplierFlash* _flashScript = nullptr;

  ~GLMManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int SetMultiplierCard();
  void OnChosenCardDealt(int index);
  void GaffMultiplier(int index, int value);
  void OnDraw();

  virtual void ResetMultiplier();
  virtual void CreateMultiplier(int value, int index);
  virtual void RollupMultiplier(int multiplier);
  virtual void OnRollupMultiplierEnd(int multiplierIndex);
  virtual int GetFrameIndexFromTarget(int targetNum) const;
  virtual void MoveMultiplier(int multiplierIndex);
  virtual int ConvertMultiplierToIndex(int multiplierValue) const;

  void EnableFlash(int multiplierIndex, bool state);
  void UpdateMultiplierSprite(int index);
  void CompleteMultiplierObjectSequence();
  float GetMultiplierMoveDuration(int cardIndex) const;
  engine::Routine CompleteMultiplierSequence(int multiplierIndex, float delay);
  engine::Routine HideMultiplierObject();
  void PlaceMultiplierHidePosition();

  // Seconds the faces roll for a roll-up clip of that length: all but the last second, never
  // less than nothing.
  static float RollDuration(float clipLength);

protected:
  // Shows the multiplier over the card at index (stays where it is for an index without a place).
  void ShowMultiplierAt(int index);
  // Moves the face over the card to the logo, where the place-holder shows face.
  void MoveMultiplierShowing(SpritePtr face);

private:
  static inline GLMManager* instance_ = nullptr;
  static SpritePtr FaceAt(int index, const std::vector<SpritePtr>& faces);
  void ShowInHand(const SpritePtr& sprite);
};

// The same manager on the several-hand screens.
class GLMMultiHandManager : public GLMManager {};
