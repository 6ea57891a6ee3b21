#include "scenes/overlay_place.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "scenes/screen_widgets.h"

namespace scenes {

void OverlayPlace::LateUpdate() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect || !target) return;
  const engine::Rectangle world = target->WorldRect();
  const engine::RectTransform* parent = rect->ParentRect();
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

engine::SceneObject& AddOverlayMarker(engine::SceneObject& parent, const std::string& name,
                                      const engine::SceneObject* target, engine::Vector2 offset,
                                      engine::Vector2 size, engine::Color colour) {
  engine::SceneObject& marker = AddOverlayChild(parent, name, target);
  engine::UiRect(marker).SetSizeDelta(size);
  if (auto* place = marker.GetComponent<OverlayPlace>()) {
    place->keepOwnSize = true;
    place->offset = offset;
  }
  auto& image = marker.AddComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = false;
  marker.SetActive(false);
  return marker;
}

engine::SceneObject& AddOverlayPointer(engine::SceneObject& parent, const std::string& name,
                                       const engine::SceneObject* target, engine::Vector2 offset) {
  return AddOverlayMarker(parent, name, target, offset, {36.0f, 36.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
}

engine::Button& AddOverlayButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                 const engine::SceneObject* target) {
  engine::SceneObject& object = AddOverlayChild(parent, name, target);
  object.AddComponent<engine::Image>().sprite = UiSprite("button_deal_normal");
  auto& button = object.AddComponent<engine::Button>();
  AddLabel(object, "Label", label, 24);
  return button;
}

}  // namespace scenes
