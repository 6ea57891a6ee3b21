/*
 * Builds overlay controls and keeps them in step with the controls they belong to. The Add
 * functions only attach the components; from then on the two LateUpdate methods read the target's
 * place and the button's state again each frame, so a moved layout or a disabled button needs no
 * further call.
 */
#include "scenes/overlay_place.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "scenes/screen_widgets.h"

namespace scenes {

void ButtonLook::LateUpdate() {
  if (button && image) image->sprite = button->interactable ? live : dead;
}

engine::Vector2 AddArrowPicture(engine::SceneObject& object, ArrowPoint point) {
  auto& image = object.AddComponent<engine::Image>();
  const bool right = point == ArrowPoint::Right;
  image.sprite = FolderSprite("tutorial", right ? "arrow_right" : point == ArrowPoint::Up ? "arrow_up" : "arrow_down");
  image.preserveAspect = true;
  image.raycastTarget = false;
  // Pointing right swaps the sides, so 36 by 44 becomes 44 by 36.
  return right ? engine::Vector2{kArrowSize.y, kArrowSize.x} : kArrowSize;
}

void AddButtonLook(engine::Button& button, const std::string& normal, const std::string& disabled) {
  auto& look = button.Object().AddComponent<ButtonLook>();
  look.button = &button;
  // The image must already be on the button; if there is none, LateUpdate changes nothing.
  look.image = button.Object().GetComponent<engine::Image>();
  look.live = UiSprite(normal);
  look.dead = UiSprite(disabled);
}

void OverlayPlace::LateUpdate() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect || !target) return;
  const engine::Rectangle world = target->WorldRect();
  const engine::RectTransform* parent = rect->ParentRect();
  // Screen pixels per overlay unit. A parent 400 units wide that covers 800 pixels gives 2, so a
  // target 100 pixels wide needs a size of 50. A parent without a width counts as 1.
  const float scale = parent && parent->Width() > 0.0f ? parent->WorldRect().width / parent->Width() : 1.0f;
  if (scale <= 0.0f) return;
  if (!keepOwnSize) rect->SetSizeDelta({world.width / scale, world.height / scale});
  const engine::Vector2 centre = world.Center();
  rect->SetPosition({centre.x + offset.x * scale, centre.y + offset.y * scale, 0.0f});
}

engine::SceneObject& AddOverlayChild(engine::SceneObject& parent, const std::string& name,
                                     const engine::SceneObject* target) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  if (target) object.AddComponent<OverlayPlace>().target = target->Rect();
  return object;
}

engine::SceneObject& AddOverlayPointer(engine::SceneObject& parent, const std::string& name,
                                       const engine::SceneObject* target, engine::Vector2 offset) {
  engine::SceneObject& pointer = AddOverlayChild(parent, name, target);
  engine::UiRect(pointer).SetSizeDelta(AddArrowPicture(pointer));
  if (auto* place = pointer.GetComponent<OverlayPlace>()) {
    // Otherwise LateUpdate would stretch the arrow to the target's size.
    place->keepOwnSize = true;
    place->offset = offset;
  }
  pointer.SetActive(false);
  return pointer;
}

engine::Button& AddOverlayButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                 const engine::SceneObject* target) {
  engine::SceneObject& object = AddOverlayChild(parent, name, target);
  // Added before AddButtonLook, which looks for it.
  object.AddComponent<engine::Image>().sprite = UiSprite("button_deal_normal");
  auto& button = object.AddComponent<engine::Button>();
  AddButtonLook(button, "button_deal_normal", "button_deal_disabled");
  AddLabel(object, "Label", label, 24);
  return button;
}

}  // namespace scenes
