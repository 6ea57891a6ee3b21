#include "scenes/screen_widgets.h"

#include <array>
#include <filesystem>

#include "engine/content.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/round/game_interface.h"

namespace scenes {
namespace {

std::string AssetFile(const std::string& relative) {
  return (std::filesystem::path(engine::Content::AssetDirectory()) / relative).string();
}

}  // namespace

std::shared_ptr<const engine::Sprite> UiSpriteNamed(const std::string& name) {
  return std::make_shared<engine::Sprite>(engine::Sprite{name, {}, AssetFile("sprites/ui/" + name + ".png")});
}

std::shared_ptr<const engine::AudioClip> SoundNamed(const std::string& name) {
  const std::string path = AssetFile("sounds/" + name + ".wav");
  return engine::AudioClip::Create(name, engine::AudioClip::WavLength(path), path);
}

std::vector<std::shared_ptr<const engine::Sprite>> DenominationSprites() {
  static constexpr std::array<int, 10> kDenoms{1, 5, 10, 25, 50, 100, 500, 1000, 2500, 10000};
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int denom : kDenoms) {
    const std::string file = denom < 100 ? std::to_string(denom) + "c" : std::to_string(denom / 100) + "dollar";
    sprites.push_back(std::make_shared<engine::Sprite>(
        engine::Sprite{GameInterface::DenomImageName(denom), {}, AssetFile("sprites/ui/denom/" + file + ".png")}));
  }
  return sprites;
}

engine::Text& AddTextTo(engine::SceneObject& object, std::string text, int size, engine::TextAnchor alignment) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

engine::Text& AddStretchedLabel(engine::SceneObject& parent, const std::string& name, std::string text, int size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::Stretch(object);
  return AddTextTo(object, std::move(text), size);
}

engine::Button& AddRowButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                             const std::string& sprite, float width, float height) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSpriteNamed(sprite);
  image.type = engine::Image::Type::Sliced;
  engine::AddPreferredSize(object, width, height);
  auto& button = object.AddComponent<engine::Button>();
  AddStretchedLabel(object, name + "Label", label, 24);
  return button;
}

}  // namespace scenes
