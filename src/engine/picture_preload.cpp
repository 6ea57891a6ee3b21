/*
 * Holds one decoder for the whole process in a function-local static, and passes each request
 * straight to it or drops the request while none is installed.
 */
#include "engine/picture_preload.h"

#include "engine/sprite.h"

namespace engine {
namespace {

PicturePreload::Decoder& Installed() {
  static PicturePreload::Decoder decoder;
  return decoder;
}

}  // namespace

void PicturePreload::Request(const std::vector<std::shared_ptr<const Sprite>>& sprites) {
  if (Installed()) Installed()(sprites);
}

void PicturePreload::Install(Decoder decoder) { Installed() = std::move(decoder); }

}  // namespace engine
