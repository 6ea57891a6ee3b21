#pragma once

#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/games/multihand/glm_colours.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/hand_interface.h"
#include "poker/round/side_cat_controller.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class State;

// A pay row that shows its pay times the round's multiplier total.
class DGLMSideCat : public GLMSideCat {
public:
  void UpdateMultiplier(std::int32_t bet, int multiplier);
  std::unique_ptr<Component> Clone() const override { return CloneAs<DGLMSideCat>(); }
};

// Keeps the double game's pay rows on the current multiplier total.
class DGLMSideCatController : public SideCatController {
public:
  void OnEnable() override;
  void OnDisable() override;
  void OnMultiplierChanged(int multi);

private:
  engine::Subscription multiplierChanged_;
};

// The bonus-bet prompt of the double game, with the box that shows what the last game paid.
class DGLMBetNag : public GLMBetNag {
public:
  engine::SceneObject* lastGamePaid = nullptr;
  engine::Image* lastGamePaidMultiplier = nullptr;
  // The one-hand layout's bonus box.
  engine::SceneObject* singleBonusBox = nullptr;
  bool SingleHand = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBetChanged() override;
  void StateBegins(State* state);
  void SetLastGamePaid();

private:
  void HideSingleBonusBox();
  engine::Subscription stateBegins_;
};

// The last round's deal and draw multipliers, faded in and out as a whole.
class DGLMRoundMultiplierInfo : public engine::Component {
public:
  engine::Text* dealLabel = nullptr;
  engine::Text* drawLabel = nullptr;
  engine::CanvasGroup* _fadeGroup = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(int dealMultiplier, int drawMultiplier);
  void Hide();

private:
  engine::Subscription betChanged_;
};

// The double game's hand display.
class DGLMHandInterface : public HandInterface {};
