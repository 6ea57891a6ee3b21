#pragma once

#include <memory>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/pointer_events.h"
#include "engine/routine.h"
#include "engine/sprite.h"

class State;

// The keno start button: a click plays one game, a hold of holdTime switches autoplay on, and
// while autoplaying a click (or the full-screen stop button) switches it off. Created unusable;
// the control panel makes it usable by the round's rules. With handleLongPress the pointer
// events reach it directly, so a hold works while the button itself is not yet usable. Its
// picture always says whether it can be pressed.
class ZevaZavatButton : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
  // A click that starts a game.
  engine::Event<> OnPressed;
  // Autoplay switched on (true) or off.
  engine::Event<bool> OnAutoPlay;
  // A click while the button cannot be pressed (never the release a hold swallows).
  engine::Event<> OnRefusedPress;
  bool isAutoplaying = false;
  bool interactable = false;
  bool isPressed = false;
  float timeSincePointerDown = 0.0f;
  bool blockClick = false;
  engine::Button* btn = nullptr;
  std::shared_ptr<const engine::Sprite> startBtnSprite, notInteractable, stopBtnSprite;
  bool handleLongPress = true;
  float holdTime = 1.0f;
  engine::SceneObject* holdToAutoLabel = nullptr;
  engine::Button* bigTransparentStopButton = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void SetAutoplaying(bool autoplaying);
  // Stays usable while autoplaying.
  void SetInteractable(bool usable);
  void SetAutoPlayLabelActive(bool active);
  bool IsLabelActive() const;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void Click();

private:
  void ButtonHeld();
  void OnStateBegins(State* state);
  void ShowSprite(const std::shared_ptr<const engine::Sprite>& sprite);
  // The stop look while autoplaying, else the start look when usable and the disabled look when not.
  void ShowUsableLook();
  engine::Routine Flash();

  engine::Image* image_ = nullptr;
  engine::Subscription click_, stopClick_, stateBegins_;
};
