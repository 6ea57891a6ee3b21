#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace engine {
class SceneObject;
}

namespace scenes {

// Small parts of the game screens' layouts, from the content folder's pictures and sounds.
std::shared_ptr<const engine::Sprite> UiSpriteNamed(const std::string& name);
std::shared_ptr<const engine::AudioClip> SoundNamed(const std::string& name);
// The denomination pictures under the names the denomination buttons look them up by.
std::vector<std::shared_ptr<const engine::Sprite>> DenominationSprites();
// A text that takes no pointer hits.
engine::Text& AddTextTo(engine::SceneObject& object, std::string text, int size,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A child text stretched over its parent.
engine::Text& AddStretchedLabel(engine::SceneObject& parent, const std::string& name, std::string text, int size);
// A sliced button of a layout row with a "Label" text.
engine::Button& AddRowButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                             const std::string& sprite, float width, float height = 96.0f);

}  // namespace scenes
