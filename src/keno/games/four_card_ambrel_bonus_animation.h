#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine
class AmbrelSpriteNumbers;

// The door that closes over the four-card board at the start and the end of the scarab bonus:
// at the start after the large multiplier, at the end over the bonus win. Instance while enabled.
class FourCardAmbrelBonusAnimation : public engine::Component {
public:
  using Action = std::function<void()>;
  enum class PanelState { Start = 0, EndWin = 1, EndLoss = 2 };
  static constexpr float CloseDuration = 1.0f;
  static constexpr float ClosedDuration = 3.0f;
  static constexpr float LargeMultiplierScaleTime = 0.6f;
  static constexpr float LargeMultiplierDisplayTime = 1.5f;
  static constexpr float TimeShowingEndOfBonusRound = 5.0f;
  static constexpr float OpenPosition = -1080.0f;

  static FourCardAmbrelBonusAnimation* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Scene data: the door, its three artworks, the win on it and the large multiplier.
  engine::Image* bonusPanel = nullptr;
  engine::SceneObject* startSprite = nullptr;
  engine::SceneObject* finalWinSprite = nullptr;
  engine::SceneObject* finalNoWinSprite = nullptr;
  AmbrelSpriteNumbers* spriteNumbers = nullptr;
  // The glowing multiplier above the door, and the plain one on its start artwork.
  engine::Image* largeMultiplier = nullptr;
  engine::Image* startMulti = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The multiplier shows, the door closes (onClosed), stays closed, then opens (onOpened).
  void StartBonus(int multiplier, Action onClosed, Action onOpened);
  // The win or no-win artwork and the win close over the board (onClosed), then the door opens
  // (onOpened). The door is switched off whenever it has opened.
  void EndBonus(std::int64_t bonusWin, Action onClosed, Action onOpened);
  void OpenBonusPanels(Action action, float delay, bool silent);
  void CloseBonusPanel(Action action, float delay);
  void SetPanelSprites(PanelState state);
  void SetStartSprites() { SetPanelSprites(PanelState::Start); }
  void SetFinalSprites(std::int64_t win);
  void EnableBonusPanel(bool on);
  // The large multiplier grows in with its sound; callBack runs once it has shown its time.
  void ShowActiveMultiplierDisplay(std::shared_ptr<const engine::Sprite> sprite, Action callBack);
  void HideActiveMultiplierDisplay();
  // The bonus win on the door; none for a win of 0 or less.
  void DisplayWinnings(std::int64_t win);
  void HideWinnings();
  // Game time; stops with the component.
  void WaitThenCallBack(float seconds, Action callBack);

private:
  static inline FourCardAmbrelBonusAnimation* instance_ = nullptr;
};
