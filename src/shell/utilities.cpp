/*
 * Turns encoded picture bytes into textures and textures into sprites; a null texture yields a
 * null sprite.
 */
#include "shell/utilities.h"

#include "engine/image_codec.h"

std::shared_ptr<engine::Sprite> Utilities::CreateSpriteFromTexture(std::shared_ptr<const engine::Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = texture->name;
  sprite->size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
  // Moved last, because the name and size above are still read through this pointer.
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<engine::Texture> Utilities::CreateTextureFromByteArray(std::span<const std::uint8_t> bytes) {
  return engine::ImageCodec::Decode(bytes);
}
