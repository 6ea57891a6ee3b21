/*
 * Builds the two basic pieces of the interface, a label and a labelled button, as children of a
 * given parent; the button uses the label builder for its caption.
 */
#include "scenes/ui_parts.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace scenes {

engine::Text& AddLabel(engine::SceneObject& parent, const std::string& name, const std::string& text, int size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::Stretch(object);
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  // A label covers its whole parent, so on a button it would otherwise lie in the way of the
  // clicks.
  label.raycastTarget = false;
  return label;
}

engine::Button& AddTextButton(engine::SceneObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  auto& element = object.AddComponent<engine::LayoutElement>();
  // The size is given twice: the preferred size serves a parent with a layout group, the size
  // delta one without.
  element.preferredWidth = size.x;
  element.preferredHeight = size.y;
  engine::UiRect(object).SetSizeDelta(size);
  object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("button_normal");
  auto& button = object.AddComponent<engine::Button>();
  AddLabel(object, "Label", text, 30);
  return button;
}

}  // namespace scenes
