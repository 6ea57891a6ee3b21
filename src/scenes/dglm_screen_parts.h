#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine
class DGLMBetNag;
class DGLMBonusManager;

namespace scenes {

struct PokerScreenParts;

// The double game's displays that follow the multiplier total: the pay rows beside the other
// hands (one column set per game type), the last-game box in the bonus prompt's strip, the round
// summary in the draw hint's place and, on the one-hand screen, the logo's deal and draw faces
// and the bonus box.
void AddDoubleGlintmarkDisplays(const PokerScreenParts& parts, DGLMBonusManager& manager, DGLMBetNag& nag,
                                const std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>& sprite);

}  // namespace scenes
