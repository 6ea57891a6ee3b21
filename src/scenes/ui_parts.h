#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace scenes {

// A centred label that fills its parent and takes no clicks.
engine::Text& AddLabel(engine::SceneObject& parent, const std::string& name, const std::string& text, int size);
// A button of the standard look with a label, sized for layout groups.
engine::Button& AddTextButton(engine::SceneObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 size = {180, 90});

}  // namespace scenes
