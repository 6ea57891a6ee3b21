#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
struct Sprite;
}

namespace scenes {

// Keeps an overlay control over a control of the game's canvas, which the game's layout places:
// the same centre (and, unless it keeps its own size, the same size) in screen pixels.
class OverlayPlace : public engine::Component {
public:
  const engine::RectTransform* target = nullptr;
  bool keepOwnSize = false;
  // From the target's centre, in the overlay's units.
  engine::Vector2 offset{};

  void LateUpdate() override;
};

// A tutorial button's picture: the dimmed one while the button takes no press.
class ButtonLook : public engine::Component {
public:
  const engine::Button* button = nullptr;
  engine::Image* image = nullptr;
  std::shared_ptr<const engine::Sprite> live, dead;

  void LateUpdate() override;
};

// The tutorials' arrow, pointing down at what lies under it, up at what lies over it, or right.
enum class ArrowPoint { Down, Up, Right };
inline constexpr engine::Vector2 kArrowSize{36.0f, 44.0f};
// The arrow's picture on object, which it stretches over; it takes no touches. Answers its size.
engine::Vector2 AddArrowPicture(engine::SceneObject& object, ArrowPoint point = ArrowPoint::Down);
// The overlay buttons' look: the picture named normal, and its dimmed form while not pressable.
void AddButtonLook(engine::Button& button, const std::string& normal, const std::string& disabled);

// An overlay control kept over target; without a target it stays where its own layout puts it.
engine::SceneObject& AddOverlayChild(engine::SceneObject& parent, const std::string& name,
                                     const engine::SceneObject* target);
// The tutorials' pointer: a hidden arrow pointing down at target.
engine::SceneObject& AddOverlayPointer(engine::SceneObject& parent, const std::string& name,
                                       const engine::SceneObject* target, engine::Vector2 offset);
// A labelled button of the tutorials' overlay, kept over target.
engine::Button& AddOverlayButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                 const engine::SceneObject* target);

}  // namespace scenes
