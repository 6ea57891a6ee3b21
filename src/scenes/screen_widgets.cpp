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

std::filesystem::path AssetPath(const std::string& relative) {
  return std::filesystem::path(engine::Content::AssetDirectory()) / relative;
}

}  // namespace

std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(
      engine::Sprite{name, {}, AssetPath("sprites/ui/" + name + ".png").string()});
}

std::vector<std::shared_ptr<const engine::Sprite>> DenomSprites() {
  static constexpr std::array<int, 10> kDenoms{1, 5, 10, 25, 50, 100, 500, 1000, 2500, 10000};
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int denom : kDenoms) {
    const std::string file =
        denom < 100 ? std::to_string(denom) + "c" : std::to_string(denom / 100) + "dollar";
    sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{
        GameInterface::DenomImageName(denom), {}, AssetPath("sprites/ui/denom/" + file + ".png").string()}));
  }
  return sprites;
}

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  const std::string path = AssetPath("sounds/" + name + ".wav").string();
  return engine::AudioClip::Create(name, engine::AudioClip::WavLength(path), path);
}

engine::Text& AddText(engine::SceneObject& object, std::string text, int size, engine::TextAnchor alignment) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

engine::Text& AddLabel(engine::SceneObject& parent, const std::string& name, std::string text, int size) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  engine::Stretch(object);
  return AddText(object, std::move(text), size);
}

engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                          const std::string& sprite, float width, float height) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  image.type = engine::Image::Type::Sliced;
  engine::AddPreferredSize(object, width, height);
  auto& button = object.AddComponent<engine::Button>();
  AddLabel(object, "Label", label, 26);
  return button;
}

engine::HorizontalLayoutGroup& Row(engine::SceneObject& object, float spacing) {
  auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = spacing;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  return row;
}

engine::VerticalLayoutGroup& Column(engine::SceneObject& object, float spacing, engine::TextAnchor alignment) {
  auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = spacing;
  column.childAlignment = alignment;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  return column;
}

engine::Text& Meter(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                    const std::string& sprite, engine::Text** captionText) {
  engine::SceneObject& meter = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(meter, 220.0f, 90.0f);
  meter.AddComponent<engine::Image>().sprite = UiSprite(sprite);
  if (!caption.empty()) {
    engine::Text& captionLabel = AddLabel(meter, name + "Label", caption, 20);
    captionLabel.alignment = engine::TextAnchor::UpperCenter;
    if (captionText) *captionText = &captionLabel;
  }
  engine::Text& value = AddLabel(meter, name + "Text", "", 32);
  value.alignment = engine::TextAnchor::LowerCenter;
  return value;
}

}  // namespace scenes
