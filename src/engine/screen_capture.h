#pragma once

#include <functional>
#include <memory>

namespace engine {

struct Texture;

// Reads what the screen shows into RGBA pixels (rows from the top, alpha opaque), through the
// reader that the window installs. Without one (headless) there is nothing to read. Main thread
// only.
class ScreenCapture {
public:
  using Reader = std::function<std::shared_ptr<Texture>()>;

  // None without a reader or when the reading fails.
  static std::shared_ptr<Texture> Read();
  // None removes the reader.
  static void Install(Reader reader);
};

}  // namespace engine
