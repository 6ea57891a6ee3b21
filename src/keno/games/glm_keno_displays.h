#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "poker/games/multihand/glm_manager.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A Glintmark keno multiplier display: showing it leaves the face still; the game starts the
// flash. Hiding it still stops the flash on the main face.
class KenoGLMMultiplierFlash : public GLMMultiplierFlash {
public:
  void OnEnable() override {}
  // The main face now.
  void UpdateSprite();
};

namespace GLMKeno {

// A decorative image that alternates between its own picture and another, speed seconds each.
class ImageFlash : public engine::Component {
public:
  std::shared_ptr<const engine::Sprite> altImage;
  float speed = 0.5f;
  std::shared_ptr<const engine::Sprite> mainImage;
  engine::Image* image = nullptr;

  void Start() override;

private:
  engine::Routine Flash();
};

}  // namespace GLMKeno

// The Glintmark keno screen's two sounds of the bonus spin.
class KenoFourCardGLMAudio : public AudioControllerOf<KenoFourCardGLMAudio, KenoGameAudio> {
public:
  AudioClipRef glmRoll, glmBonus;

  void PlayGLMRoll() { AudioSourcePool::PlayClip(glmRoll); }
  void PlayGLMBonus() { AudioSourcePool::PlayClip(glmBonus); }
};

// The Glintmark pay list: a card's pays show the win before the multiplier, the multiplier and
// the total.
class GLMKenoPaytableBoard : public EightCardKenoPaytableBoard {
public:
  using EightCardKenoPaytableBoard::UpdateOverviewBoard;
  void UpdateOverviewBoard(const KenoCard& card) override;
};
