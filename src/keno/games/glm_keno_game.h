#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/games/eight_card_keno_game.h"

namespace engine {
class Sprite;
}
class KenoGLMMultiplierFlash;

// The Glintmark keno game: one of each game's twenty numbers is the multiplier ball; when it is
// drawn a multiplier of 1 to 5 comes from fixed odds, and one above 1 holds the draw for a bonus
// spin of faces before every display flashes it. The multiplier scales every card's win.
class GLMKenoGame : public EightCardKenoGame {
public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  // r of 1 to 64 and the multiplier it gives.
  static constexpr int kRollFaces = 64;

  static GLMKenoGame* Instance() { return dynamic_cast<GLMKenoGame*>(KenoGame::Instance()); }

  bool GetBonus = false;
  // Forced by the developer panel for the next multiplier ball; 0 = none.
  int DebugMultiplier = 0;
  // Faces 2x to 5x; index = multiplier - 2.
  std::vector<SpritePtr> multiplierSpritesWithXGreen;
  std::vector<SpritePtr> multiplierSpritesWithXPink;
  engine::SceneObject* multiplierPlaceholder = nullptr;
  engine::SceneObject* multiplierFlash = nullptr;
  std::array<engine::SceneObject*, 4> multiplierFlashCards{};
  int rollSpinAmount = 10;
  float timeBetweenRolls = 0.5f;
  static inline std::array<float, 2> FlashTimes{0.5f, 0.5f};

  // Takes each display's flash component, then starts as the multi-card game does.
  void Start() override;
  // The placeholder up, the twenty numbers drawn, then the multiplier ball among them and the
  // multiplier it brings, shown when that ball is.
  void StartDraw() override;
  void OnDraw(int number) override;
  // The multiplier of this game's multiplier ball, decided at the draw start.
  int DecidedWinnings(const KenoCard& card) const override;

  // The forced multiplier when one is set (used up), else the odds of MultiplierForRoll.
  int GetMultiplier();
  // 1 for 1 to 55, 2 for 56 to 58, 3 for 59 to 61, 4 for 62 and 63, 5 for 64; any other value is
  // logged and gives 1.
  static int MultiplierForRoll(int roll);
  // A face index other than previous (-1: any), uniform over the others; 0 with fewer than two.
  static int NextRollFace(int previous, int faces);
  // Index -1 shows the placeholder only (state off) or the displays without a face.
  void EnableFlash(int multiplierIndex, bool state);
  engine::Routine BonusSpin();

  KenoGLMMultiplierFlash* MainFlash() const { return _flashScript; }

private:
  std::vector<KenoGLMMultiplierFlash*> Flashes() const;

  int ballMultiplier_ = 1;
  KenoGLMMultiplierFlash* _flashScript = nullptr;
  std::array<KenoGLMMultiplierFlash*, 4> _flashScriptCards{};
};

// The Glintmark draw: after the multiplier ball, the bonus spin runs before the next number.
class KenoGLMBallDrawController : public KenoBallDrawController {
public:
  engine::Routine DrawChosenLoop() override;
};
