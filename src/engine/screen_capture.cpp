/*
 * Holds one reader for the process: Install replaces it, and Read calls it or returns null when it
 * is empty.
 */
#include "engine/screen_capture.h"

#include "engine/sprite.h"

namespace engine {
namespace {

ScreenCapture::Reader& Installed() {
  static ScreenCapture::Reader reader;
  return reader;
}

}  // namespace

std::shared_ptr<Texture> ScreenCapture::Read() { return Installed() ? Installed()() : nullptr; }

void ScreenCapture::Install(Reader reader) { Installed() = std::move(reader); }

}  // namespace engine
