#pragma once

#include <memory>

#include "engine/event.h"
#include "keno/engine/multi_ombrisk_game_interface.h"

namespace engine {
struct Sprite;
}

// The extra-ball title's panel: the star screen's, with the erase button's picture following the
// view (one card or all), and the board cleared of the last game as each draw starts.
class OmbriskOndrithGameInterface : public MultiOmbriskGameInterface {
public:
  // Scene data.
  std::shared_ptr<const engine::Sprite> eraseSprite, eraseAllSprite;

  void OnEnable() override;
  void OnDisable() override;
  void OnPickStateBegins() override;
  void OnDrawStateBegins() override;

private:
  void ShowErase(const std::shared_ptr<const engine::Sprite>& sprite) const;
  engine::Subscription singleView_, overview_;
};
