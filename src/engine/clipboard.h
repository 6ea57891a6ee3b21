#pragma once

#include <functional>
#include <string>

namespace engine {

// The system clipboard, through the backend that the window installs. Without one (headless,
// tests) a copy goes nowhere but is still kept as LastCopied. Main thread only.
class Clipboard {
public:
  using Backend = std::function<void(const std::string& text)>;

  static void SetText(const std::string& text);
  static const std::string& LastCopied();
  // None removes the backend.
  static void Install(Backend backend);
  static void ResetForTests();
};

}  // namespace engine
