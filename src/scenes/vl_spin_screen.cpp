#include "scenes/vl_spin_screen.h"

#include "engine/scene_object.h"
#include "lobby/game.h"
#include "poker/core/game_type_config.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/reels/vl_spin_audio.h"
#include "poker/games/reels/vl_spin_bonus_controller.h"
#include "poker/games/reels/vl_spin_hand.h"
#include "scenes/screen_widgets.h"
#include "scenes/spin_screen.h"
#include "scenes/varnel_screens.h"

namespace scenes {
namespace {

using engine::SceneObject;

void AddVLSpinController(const PokerScreenParts& parts, const PokerFamily& base) {
  if (base.addExtras) base.addExtras(parts);
  SceneObject& object = parts.game.AddChild("VLSpinController");
  object.AddComponent<VLSpinMultiplierMapping>();
  object.AddComponent<VLSpinBonusController>();
}

PokerFamily MakeVLSpinFamily() {
  const PokerFamily base = ReelFamily({});
  PokerFamily family = base;
  family.sceneBase = GameName(Game::VLSpin);
  family.addAudio = [](SceneObject& o) -> GameAudio& {
    auto& audio = o.AddComponent<VLSpinAudio>();
    FillSpinAudio(audio);
    audio.MultiplierLow = Clip("bet_2");
    audio.MultiplierMid = Clip("bet_4");
    audio.MultiplierHigh = Clip("glm_multiplier_land");
    return audio;
  };
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<VLSpinDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& {
    // The queue first, so the hand finds it when it is created.
    o.AddComponent<VLMultiplierQueue>();
    return o.AddComponent<VLSpinHand>();
  };
  family.addPaytables = [](SceneObject& holder, const BetLimits* limits) { return VarnelGameTypes(holder, limits, false); };
  family.addExtras = [base](const PokerScreenParts& parts) { AddVLSpinController(parts, base); };
  return family;
}

}  // namespace

const PokerFamily& VLSpinPokerFamily() {
  static const PokerFamily family = MakeVLSpinFamily();
  return family;
}

std::vector<PokerScreen> VLSpinScreens() {
  const PokerFamily& family = VLSpinPokerFamily();
  return {{Game::VLSpin, 3, family.sceneBase, &family}};
}

}  // namespace scenes
